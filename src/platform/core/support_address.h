#pragma once
// The address that messages and the about box ask the user to write to. It is a build setting
// (the CMake cache variable VIMRA_SUPPORT_ADDRESS); the default is a placeholder that reaches
// nobody.

#include <QString>

namespace vimra {

QString support_address();

}  // namespace vimra
