/*
 * Carries out the common steps of the data-file commands, with the texts and limits taken from the
 * FileKind row passed in. The name comes from the mode flags or the dialog, and an empty optional
 * tells the caller to stop. Loaders of record files go on to read the whole file, and each failure
 * is either told to the user here or passed over in silence. In named mode a missing file and an
 * empty save give no message, while read errors are still shown.
 */
#include "files/commands/file_command_frame.h"

#include "platform/core/regular_file.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/ui_services.h"

namespace vimra {
namespace {

void propose(const State& s, FileDialog& dialog, const FileKind& kind) {
    dialog.initial_folder = s.app_path;
    dialog.file_name = kind.default_name;
    dialog.filter = kind.filter;
    dialog.filter_index = 1;
    // Makes a cancelled dialog raise err::kCancel, which asked() turns into an empty result.
    dialog.cancel_error = true;
}

// Runs the dialog; a cancel is the command's silent end, any other error goes on up.
template <typename Show>
std::optional<QString> asked(FileDialog& dialog, Show show) {
    try {
        show();
    } catch (const RunTimeError& e) {
        if (e.number() == err::kCancel) return std::nullopt;
        throw;
    }
    return dialog.file_name;
}

}  // namespace

// Named mode is tested first, so it wins if both flags are set. It also writes the name into the
// dialog, replacing what was there.
std::optional<QString> file_to_load(const State& s, FileDialog& dialog, const FileKind& kind) {
    if (s.named_mode) {
        dialog.file_name = s.named_base + kind.extension;
        // Only a name that leads nowhere is a member the set lacks: a link loop, say, is a member
        // that is no file, and its kind tells so.
        if (regular_file_at(dialog.file_name) == RegularFile::Missing) return std::nullopt;
        return dialog.file_name;
    }
    // The name is returned unchecked; a file that does not exist is noticed only when it is read.
    if (s.load_any_mode) return dialog.file_name;
    propose(s, dialog, kind);
    return asked(dialog, [&dialog] { dialog.show_open(); });
}

RecordFileToLoad read_record_file_to_load(const State& s, FileDialog& dialog, const FileKind& kind,
                                          int slot_length) {
    const std::optional<QString> path = file_to_load(s, dialog, kind);
    if (!path) return {};
    RecordFileContents file = read_record_file(*path, slot_length);
    if (file.ok()) return {false, std::move(file)};
    // A missing file is not counted as refused: the result is the same as for a cancel, with a
    // message outside named mode. This branch must come before the general error, which would
    // report it as a failed load.
    if (file.status.error == FileError::NotFound) {
        if (!s.named_mode) tell_text_file_missing(*path);
        return {};
    }
    tell_load_error(kind, file.status.error_number());
    return {true, std::nullopt};
}

// Unlike loading, saving ignores load_any_mode. In named mode an existing file is not asked about,
// since the overwrite prompt belongs to the dialog.
std::optional<QString> file_to_save(const State& s, FileDialog& dialog, const FileKind& kind) {
    if (s.named_mode) return s.named_base + kind.extension;
    propose(s, dialog, kind);
    dialog.overwrite_prompt = true;
    return asked(dialog, [&dialog] { dialog.show_save(); });
}

void tell_nothing_to_save(const State& s, const FileKind& kind) {
    if (!s.named_mode) ui().message_box(kind.nothing_to_save, MsgButtons::OK, MsgIcon::Exclamation);
}

bool capacity_allows(const FileKind& kind, int present, int count) {
    // In 64 bits: a damaged count line may say anything up to 2^31 - 1.
    const qint64 after = qint64{present} + count;
    // Reaching the capacity exactly is allowed. With a capacity of 500, 480 present and 30 in the
    // file make 510, so the message asks for 10 to be deleted; with 20 in the file the load goes
    // on.
    if (kind.capacity == 0 || after <= kind.capacity) return true;
    ui().message_box(kind.capacity_prefix + QString::number(after - kind.capacity) +
                         QStringLiteral(" befor loading."),
                     MsgButtons::OK, MsgIcon::Exclamation);
    return false;
}

void tell_load_error(const FileKind& kind, int error_number) {
    ui().message_box(kind.load_error(error_number), MsgButtons::OK,
                     kind.load_error_warns ? MsgIcon::Exclamation : MsgIcon::None);
}

void tell_text_file_missing(const QString& path) {
    ui().message_box(QStringLiteral("Sorry, but I didn't find any file called ") + path +
                         QStringLiteral(" Continuing."),
                     MsgButtons::OK, MsgIcon::None);
}

void tell_save_error(const FileKind& kind, int error_number) {
    ui().message_box(kind.save_error(error_number), MsgButtons::OK, MsgIcon::Exclamation);
}

}  // namespace vimra
