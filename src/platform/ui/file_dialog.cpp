/*
 * Copies the settings into a request, hands it to ui() and writes the answer back. Opening and
 * saving share show() and differ only in the mode and the overwrite question.
 */
#include "platform/ui/file_dialog.h"

#include "platform/core/run_time_error.h"

#include <QFileInfo>

namespace vimra {

bool FileDialog::show_open() { return show(FileRequest::Mode::Open); }

bool FileDialog::show_save() { return show(FileRequest::Mode::Save); }

QString FileDialog::file_title() const { return QFileInfo(file_name).fileName(); }

bool FileDialog::show(FileRequest::Mode mode) {
    FileRequest request;
    request.mode = mode;
    request.title = title;
    request.initial_folder = initial_folder;
    request.file_name = file_name;
    request.filter = filter;
    request.filter_index = filter_index;
    // An open request never asks, even if the flag is still set from an earlier save.
    request.overwrite_prompt = mode == FileRequest::Mode::Save && overwrite_prompt;

    const std::optional<FileAnswer> answer = ui().choose_file(request);
    if (!answer) {
        if (cancel_error) throw RunTimeError(err::kCancel);
        return false;
    }
    // Reached only with an answer, so a cancel keeps the previous name and filter index.
    file_name = answer->path;
    filter_index = answer->filter_index;
    return true;
}

}  // namespace vimra
