#pragma once
// The force-element lists the add/edit unit dialog offers: one text file per side and kind of
// element, \data\forces\<side>\<category>.txt, holding element names separated by commas or line
// ends (a quoted name may hold commas).

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <array>

namespace vimra {

// The file names of the five element categories, in the order of the dialog's options:
// Infantry, Support, Vehicle, Armor, Artillery.
inline constexpr std::array<QLatin1String, 5> kForceCategories{QLatin1String{"inf"}, QLatin1String{"sup"},
                                                               QLatin1String{"veh"}, QLatin1String{"arm"},
                                                               QLatin1String{"art"}};

QString force_list_path(const QString& app_path, const QString& side, const QString& category);

// The names of the list, in file order. A file that is missing or cannot be read gives no names;
// the dialog goes on with an empty list. Only the first kMaxForceListBytes of a file are read.
QStringList read_force_list(const QString& path);

inline constexpr qint64 kMaxForceListBytes = 4 * 1024 * 1024;

}  // namespace vimra
