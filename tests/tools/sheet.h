#pragma once

#include "landscape.h"

// The generator's map sheet, built once for all tests that need it.
const vimra::mkfolder::Landscape& sheet();
