#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vimra::mkfolder {

// The 30-byte record of default.dat: a text value "Jan 01 2000 00:00" (type code 8,
// length 17, little-endian), the rest zeros.
QByteArray default_datetime_record();

// The one line of vimra.prf with the default preferences, ended by CR LF.
QByteArray default_preferences();

// The force-element categories, as the file names under data/forces/<side>/.
QStringList force_categories();

// Element names of one side ("bluefor" or "opfor") and category, in file order.
QStringList force_elements(const QString& side, const QString& category);

// Writes default.dat, vimra.prf and forces/<side>/<category>.txt under the data folder.
bool write_data_files(const QString& data_dir, QString* error);

}  // namespace vimra::mkfolder
