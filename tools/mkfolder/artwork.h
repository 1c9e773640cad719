#pragma once

#include <QImage>
#include <QString>

namespace vimra::mkfolder {

// The splash and main-window logo, 243 x 162.
QImage logo_picture();

// The about box's artwork, 425 x 526, on black: the lower part is left dark for the
// texts the about box lays over it.
QImage about_picture();

// Template pictures of the map's icon arrays: observation point (17 x 16), general
// support mission (26 x 27) and the artillery-target template (17 x 17).
QImage observation_icon();
QImage mission_icon();
QImage target_template_icon();

// The window icon, 64 x 64.
QImage program_icon();

// Writes logo.png, about.png, imgOP.png, imgGS.png, imgTrp.png and vimra.png.
bool write_artwork(const QString& ui_dir, QString* error);

}  // namespace vimra::mkfolder
