#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace vimra::mkfolder {

// Size of a toolbar picture: fits the 33 x 33 picture buttons with room for the
// pressed look.
constexpr int kToolbarIcon = 24;

// The control names of the 22 toolbar buttons, left to right; each picture is saved
// as <name>.png.
QStringList toolbar_buttons();

// The picture of one button, kToolbarIcon square, transparent ground.
QImage toolbar_picture(const QString& button);

bool write_toolbar_pictures(const QString& ui_dir, QString* error);

}  // namespace vimra::mkfolder
