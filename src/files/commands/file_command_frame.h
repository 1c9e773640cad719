#pragma once
// The steps every data-file command takes whatever its kind: the file name by mode (a named set,
// a file "Load any file..." chose, or the dialog), the warning of a saver with nothing to save,
// the capacity rule of the loaders and the load and save error messages.
//
// Named mode takes named_base + the extension with no dialog (a loader whose file is missing ends
// silently); load-any mode takes the name the dialog already holds; otherwise the dialog asks,
// proposing the kind's default name in the program folder, and a cancel ends the command
// silently.

#include "files/commands/file_kind.h"
#include "files/record_file.h"
#include "model/state.h"
#include "platform/ui/file_dialog.h"

#include <QString>
#include <optional>

namespace vimra {

// The file a loader reads, or nullopt when the command ends silently here.
std::optional<QString> file_to_load(const State& s, FileDialog& dialog, const FileKind& kind);

// A record file a loader reads whole: `file` is empty when the command ends here, silently (no
// file chosen, a named set without this kind), after the missing-file message (a name that does
// not exist, outside named mode; nothing is created) or after the kind's load error (`refused`).
struct RecordFileToLoad {
    bool refused = false;
    std::optional<RecordFileContents> file;
};
RecordFileToLoad read_record_file_to_load(const State& s, FileDialog& dialog, const FileKind& kind,
                                          int slot_length);

// The file a saver writes, or nullopt when the dialog was cancelled.
std::optional<QString> file_to_save(const State& s, FileDialog& dialog, const FileKind& kind);

// A saver with nothing to save: the kind's warning outside named mode, silence in it.
void tell_nothing_to_save(const State& s, const FileKind& kind);

// False, after the kind's warning naming how many must go, when `present` + `count` items would
// pass the kind's capacity.
bool capacity_allows(const FileKind& kind, int present, int count);

void tell_load_error(const FileKind& kind, int error_number);
// A file named in the dialog that does not exist: "Sorry, but I didn't find any file called <path>
// Continuing."
void tell_text_file_missing(const QString& path);
void tell_save_error(const FileKind& kind, int error_number);

}  // namespace vimra
