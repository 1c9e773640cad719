/*
 * Holds the table of data-file kinds, one function per kind, each returning a row of texts, limits
 * and error formatters that the file commands read. The unit row is written out from its own
 * constants, while the others go through kind_row, which derives the extension and filter. Each
 * row is a function-local static, built at the first call and shared afterwards, so the returned
 * references stay valid until the program ends. The error formatters are plain function pointers
 * that build their text only when an error is told.
 */
#include "files/commands/file_kind.h"

#include "files/unit_file.h"
#include "model/unit.h"
#include "platform/core/conventions.h"
#include "platform/core/support_address.h"

namespace vimra {
namespace {

// Differs from the other kinds: a single line, with no address to report to. The number goes
// through with_leading_blank, although the text before it already ends in a blank.
QString unit_load_error(int number) {
    return QStringLiteral("Error when loading files. Error number: ") + with_leading_blank(number);
}

// A failed unit save is reported (the units are then still unsaved), in the form of the load
// error with the address to report it to.
QString unit_save_error(int number) {
    return QStringLiteral("Error when saving files. Error number: ") + with_leading_blank(number) +
           QStringLiteral("\nThe file was not changed. Please report this to ") + support_address() +
           QStringLiteral(".");
}

// The load error of the other kinds: their first line, the error number, where to report it (the
// address ends the text: a full stop after it would read as part of it).
QString load_error_lines(const char* first_line, int number) {
    // Gives three lines. For arrows and error 53 they are "An error occured while loading
    // arrows.", "The error number was 53." and "Please report this to " with the address.
    return QString::fromLatin1(first_line) + QStringLiteral("\nThe error number was ") +
           QString::number(number) + QStringLiteral(".\nPlease report this to ") + support_address();
}

// The number follows the text directly, so each text passed in must end with a blank: "Error
// number " and 70 give "Error number 70 Please report this to ".
QString save_error_line(const char* text, int number) {
    return QString::fromLatin1(text) + QString::number(number) + QStringLiteral(" Please report this to ") +
           support_address();
}

// One kind's row from its texts. The default name, filter and extension follow from the
// extension ("arw" gives ".arw" and "arw|*.arw").
FileKind kind_row(const char* extension, const char* default_name, const char* nothing_to_save,
                  const char* capacity_prefix, int capacity, QString (*load_error)(int),
                  QString (*save_error)(int)) {
    const QString ext = QString::fromLatin1(extension);
    // The values are matched to the fields of FileKind by position, so a field added or moved
    // there must be followed here. load_error_warns is not given and keeps its default, true, so
    // these kinds show load errors with a warning icon.
    return FileKind{QLatin1Char('.') + ext,
                    QString::fromLatin1(default_name),
                    ext + QStringLiteral("|*.") + ext,
                    QString::fromLatin1(nothing_to_save),
                    QString::fromLatin1(capacity_prefix),
                    capacity,
                    load_error,
                    save_error};
}

}  // namespace

const FileKind& unit_file_kind() {
    // The closing false sets load_error_warns, which makes tell_load_error show the message
    // without an icon. It has to stay last, in the order of the struct.
    static const FileKind kind{
        kUnitFileExtension,
        kUnitFileDefaultName,
        kUnitFileFilter,
        QStringLiteral("No units to save."),
        QStringLiteral("Too many units allready present. You must delete "),
        kMaxUnits,
        unit_load_error,
        unit_save_error,
        false,
    };
    return kind;
}

const FileKind& label_file_kind() {
    // A capacity of 0 means no limit: capacity_allows returns before it would use the prefix,
    // which can therefore be empty.
    static const FileKind kind = kind_row(
        "lbl", "vimra label file", "No labels to save!", "", 0,
        [](int n) { return load_error_lines("An error occured while loading labels.", n); },
        [](int n) { return save_error_line("An error occured while saving labels. Error number ", n); });
    return kind;
}

const FileKind& arrow_file_kind() {
    // The prefix ends with a blank because capacity_allows appends the number and " befor
    // loading." to it. The lambdas capture nothing, which is what lets them convert to the
    // function pointers of the row.
    static const FileKind kind = kind_row(
        "arw", "vimra arrow file", "No arrows to save", "Too many arrows allready present. You must delete ",
        500, [](int n) { return load_error_lines("An error occured while loading arrows.", n); },
        [](int n) { return save_error_line("An error occured when saving arrows. Error number ", n); });
    return kind;
}

const FileKind& objective_file_kind() {
    // With 150 objectives present, a file of 50 just fits; one of 60 would make 210, and the
    // warning asks for 10 to be deleted.
    static const FileKind kind = kind_row(
        "obj", "vimra objectives file", "No objectives to save!",
        "Too many objectives allready present. You must delete ", 200,
        [](int n) { return load_error_lines("An error occured while loading objectives.", n); },
        [](int n) { return save_error_line("An error occured when saving objectives. Error number ", n); });
    return kind;
}

const FileKind& map_area_file_kind() {
    // The lowest limit of all the kinds that have a number written here: 100 areas, present and
    // loaded together.
    static const FileKind kind = kind_row(
        "map", "vimra map area file", "No map areas to save!",
        "Too many map area drawings allready present. You must delete ", 100,
        [](int n) { return load_error_lines("An error occured while loading map areas.", n); },
        [](int n) { return save_error_line("An error occured when saving map areas. Error number ", n); });
    return kind;
}

// The capacity counts polyline_cur, the index of the next free polyline (at least 1).
const FileKind& polyline_file_kind() {
    // As the index is at least 1, an empty map already counts as 1. A file of 199 polylines gives
    // 200 and is let in; one of 200 gives 201 and is turned away with a request to delete 1.
    static const FileKind kind = kind_row(
        "pol", "vimra polyline file", "No polylines to save!",
        "Too many polylines allready present. You must delete ", 200,
        [](int n) { return load_error_lines("An error occured while loading polylines.", n); },
        [](int n) { return save_error_line("An error occured when saving polylines. Error number ", n); });
    return kind;
}

// The three fire-support capacities count deleted slots too.
const FileKind& target_file_kind() {
    // For example, 300 targets in use and 150 deleted ones count as 450, which leaves room for 50
    // more, not 200.
    static const FileKind kind = kind_row(
        "trg", "vimra arty target file", "No artillery targets to save!",
        "Too many numbered targets allready present. You must delete ", 500,
        [](int n) { return load_error_lines("An error occured while loading artillery targets.", n); },
        [](int n) {
            return save_error_line("An error occured while saving artillery targets. Error number ", n);
        });
    return kind;
}

const FileKind& op_file_kind() {
    // The limit applies to observation points alone; targets and missions are counted against
    // their own rows, though all three have 500.
    static const FileKind kind = kind_row(
        "obp", "vimra OP file", "No observation points to save!",
        "Too many observation points allready present. You must delete ", 500,
        [](int n) { return load_error_lines("An error occured while loading observation points.", n); },
        [](int n) {
            return save_error_line("An error occured while saving observation points. Error number ", n);
        });
    return kind;
}

const FileKind& gs_file_kind() {
    // The texts speak of targets when there is nothing to save and of missions for the capacity
    // and save errors; all of them concern the records kept in .gsp files.
    static const FileKind kind = kind_row(
        "gsp", "vimra GS file", "No general support targets to save!",
        "Too many GS missions allready present. You must delete ", 500,
        [](int n) { return load_error_lines("An error occured while general support targets.", n); },
        [](int n) {
            return save_error_line("An error occured while saving general support missions. Error number ",
                                   n);
        });
    return kind;
}

}  // namespace vimra
