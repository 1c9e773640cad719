#include "files/commands/file_kind.h"

#include "files/unit_file.h"
#include "model/unit.h"
#include "platform/core/conventions.h"
#include "platform/core/support_address.h"

namespace vimra {
namespace {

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

}  // namespace

const FileKind& unit_file_kind() {
    static const FileKind kind{
        kUnitFileExtension,
        kUnitFileDefaultName,
        kUnitFileFilter,
        QStringLiteral("No units to save."),
        QStringLiteral("Too many units allready present. You must delete "),
        kMaxUnits,
        unit_load_error,
        unit_save_error,
    };
    return kind;
}

}  // namespace vimra
