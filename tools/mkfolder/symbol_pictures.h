#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace vimra::mkfolder {

// The ten echelon folders of the tactical-symbol set, named as the chooser's captions.
QStringList symbol_echelons();

// Symbol names of one echelon folder, in list order (file names without ".gif").
QStringList symbol_names(const QString& echelon);

// A tactical symbol: its own echelon mark above a flag-shaped frame; 29 x 31, or
// 15 x 16 when small. White is the mask colour, as for the unit pictures.
QImage symbol_picture(const QString& echelon, const QString& name, bool small);

// Target icon: a ring and cross hairs in green (safe) or red, on a transparent ground.
QImage target_icon(bool safe);

// Writes tacger/<echelon>/ with list.txt, the symbols and their zoom/ variants, and
// the two target icons, under the given pictures folder.
bool write_symbol_pictures(const QString& pictures_dir, QString* error);

}  // namespace vimra::mkfolder
