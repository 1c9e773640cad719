#pragma once
// Where a tactical-symbol picture lives: "\data\pictures\tacger\" + folder + file, with "\zoom"
// before the file for the small picture. The folder and file come from unit records (and so
// from unit files), so only their documented forms are accepted: the folder one of the ten
// echelon folders, the file "\" + a plain name + ".gif". Nothing else can name a path, and
// nothing can reach outside the symbol folders.

#include <QString>
#include <QStringList>
#include <optional>

namespace vimra {

// The ten echelon folders of the symbol set, in the order of the symbol chooser's options.
const QStringList& symbol_folders();

bool is_symbol_folder(const QString& symbol_size);
// "\" + name + ".gif" where the name is not empty and holds no separator, drive colon, ".." or
// control character.
bool is_symbol_file(const QString& symbol_file);

// The native path of the picture, or nullopt when symbol_size or symbol_file is not in its
// documented form.
std::optional<QString> symbol_picture_path(const QString& app_path, const QString& symbol_size,
                                           const QString& symbol_file, bool small);

// A plain picture name from a list file: no separator, drive colon, ".." or control character,
// so that folder + name + ".gif" stays inside the folder. The empty name is plain.
bool is_plain_picture_name(const QString& name);

}  // namespace vimra
