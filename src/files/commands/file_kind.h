#pragma once
// One row per kind of data file: what its load and save commands share but for the texts and
// numbers of the kind. The commands of every kind run the same frame (file_command_frame.h) over
// their row and their format; a kind adds a row, its format and its placing on the map.

#include <QString>

namespace vimra {

struct FileKind {
    QString extension;        // with its point: ".uni"
    QString default_name;     // what the dialogs propose
    QString filter;           // the single filter of both dialogs, "uni|*.uni"
    QString nothing_to_save;  // warning of a saver that finds nothing to save
    QString capacity_prefix;  // "Too many ... allready present. You must delete "
    int capacity = 0;         // slots that may be in use after a load; 0: no limit
    // The message of a load that fails and of a save that fails, given the run-time error number.
    QString (*load_error)(int error_number) = nullptr;
    QString (*save_error)(int error_number) = nullptr;
    bool load_error_warns = true;  // the load error comes in a warning box (the units' has no icon)
};

const FileKind& unit_file_kind();       // .uni
const FileKind& label_file_kind();      // .lbl
const FileKind& arrow_file_kind();      // .arw
const FileKind& objective_file_kind();  // .obj
const FileKind& map_area_file_kind();   // .map
const FileKind& polyline_file_kind();   // .pol
const FileKind& target_file_kind();     // .trg
const FileKind& op_file_kind();         // .obp
const FileKind& gs_file_kind();         // .gsp

}  // namespace vimra
