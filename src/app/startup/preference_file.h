#pragma once
// The preference file "\data\vimra.prf": one line of four comma-separated items ended by CR LF,
// #TRUE#,#TRUE#,#FALSE#,"jpg" with the default values.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vimra {

struct Preferences {
    bool small_units = true;
    bool zoom_labels = true;
    bool no_warnings = false;
    QString map_file_type = QStringLiteral("jpg");

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

enum class PrefReadStatus {
    Ok,
    EndedEarly,  // fewer than four items: the file is taken as incomplete, not as damaged
    Failed,      // missing or unreadable file, or an item that is not what its place needs
};

struct PrefRead {
    PrefReadStatus status = PrefReadStatus::Ok;
    Preferences prefs;  // the defaults unless status is Ok
};

// Reads the four items from the file's contents. Items are separated by commas or line ends;
// blanks around an item are ignored; a truth item is #TRUE# or #FALSE# in any letter case; the
// fourth item may be quoted and is read without its quotes. What follows the fourth item is
// ignored.
PrefRead parse_preferences(QByteArrayView content);

// Reads the file; only its beginning is looked at, so a file of any size is harmless.
PrefRead read_preference_file(const QString& path);

// The file's one line, CR LF included.
QByteArray preference_line(const Preferences& prefs);

// Replaces the file atomically; false when it cannot be written (the old file is then kept).
bool write_preference_file(const QString& path, const Preferences& prefs);

}  // namespace vimra
