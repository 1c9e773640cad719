#pragma once
// The open/save file dialog object of a window. Its settings are plain members that the commands
// set before showing it; they stay as they were left, so the next command starts from the last
// folder, name and filter index.

#include "platform/ui/ui_services.h"

#include <QString>

namespace vimra {

class FileDialog {
public:
    QString title;  // empty: the dialog's usual title
    QString initial_folder;
    QString file_name;              // before: the proposed name; after: the chosen name with its folder
    QString filter;                 // pipe form, "Text (*.txt)|*.txt"
    int filter_index = 1;           // counted from 1; after: the entry the user had chosen
    bool overwrite_prompt = false;  // a save dialog asks before replacing an existing file
    bool cancel_error = false;      // a cancel throws RunTimeError(err::kCancel)

    // Show as an open dialog, which accepts a name that does not exist, or as a save dialog.
    // No default extension is ever added: the typed name is used exactly as typed. True when a
    // name was chosen; false on cancel (or the error above), leaving the settings unchanged.
    bool show_open();
    bool show_save();

    // The chosen name without its folder.
    QString file_title() const;

private:
    bool show(FileRequest::Mode mode);
};

}  // namespace vimra
