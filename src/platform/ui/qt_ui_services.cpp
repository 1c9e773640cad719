#include "platform/ui/qt_ui_services.h"

#include "platform/core/colour.h"
#include "platform/ui/file_filter.h"
#include "platform/ui/font_chooser.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace vimra {

namespace {

// Null when no window of the program is active; the dialog then has no parent, but still blocks
// its caller.
QWidget* dialog_parent() { return QApplication::activeWindow(); }

QMessageBox::Icon qt_icon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MsgAnswer QtUiServices::message_box(const QString& text, MsgButtons buttons, MsgIcon icon) {
    QMessageBox box(qt_icon(icon), kProgramTitle, text, QMessageBox::NoButton, dialog_parent());
    // Under Qt's default, text that looks like HTML would be rendered as markup instead of shown
    // literally.
    box.setTextFormat(Qt::PlainText);

    struct Choice {
        QMessageBox::StandardButton button;
        MsgAnswer answer;
    };
    // Order matters: the first entry becomes the default button, the last is the fallback answer.
    // Every case must fill the list, because front() and back() need an element.
    std::vector<Choice> choices;
    switch (buttons) {
    case MsgButtons::OK: choices = {{QMessageBox::Ok, MsgAnswer::OK}}; break;
    case MsgButtons::OKCancel:
        choices = {{QMessageBox::Ok, MsgAnswer::OK}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
        break;
    case MsgButtons::YesNo:
        choices = {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
        break;
    case MsgButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, MsgAnswer::Yes},
                   {QMessageBox::No, MsgAnswer::No},
                   {QMessageBox::Cancel, MsgAnswer::Cancel}};
        break;
    }
    for (const Choice& c : choices) box.addButton(c.button);
    box.setDefaultButton(choices.front().button);  // the first button is the default
    box.exec();

    // With no clicked button this is NoButton, which matches no entry and so reaches the fallback
    // below.
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const Choice& c : choices)
        if (c.button == clicked) return c.answer;
    // Closed without a button (Escape where Qt found no escape button): the last button is the
    // safe answer (OK, Cancel or No).
    return choices.back().answer;
}

QString QtUiServices::input_box(const QString& prompt, const QString& default_text) {
    QInputDialog dialog(dialog_parent());
    dialog.setWindowTitle(kProgramTitle);
    dialog.setLabelText(prompt);
    dialog.setTextValue(default_text);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue();
}

std::optional<FileAnswer> QtUiServices::choose_file(const FileRequest& request) {
    QFileDialog dialog(dialog_parent());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
    const bool save = request.mode == FileRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile: an open dialog accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is a negative, hence the inversion: only a save request with overwrite_prompt set
    // leaves Qt's question on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwrite_prompt));
    dialog.setDefaultSuffix(QString());
    if (!request.initial_folder.isEmpty()) dialog.setDirectory(request.initial_folder);

    const QStringList filters = qt_name_filters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts from 1 and the list from 0. With three filters, 2 selects at(1),
        // while 0 or 4 is out of range and falls back to the first entry.
        const int index = request.filter_index >= 1 && request.filter_index <= filters.size()
                              ? request.filter_index
                              : 1;
        dialog.selectNameFilter(filters.at(index - 1));
    }
    // Comes after setDirectory, so that an absolute file name can still move the dialog to its own
    // folder.
    if (!request.file_name.isEmpty()) dialog.selectFile(request.file_name);

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;

    FileAnswer answer;
    answer.path = QDir::toNativeSeparators(chosen.first());
    const qsizetype used = filters.indexOf(dialog.selectedNameFilter());
    // Back to counting from 1: the second filter is found at 1 and reported as 2. With no filters
    // the lookup gives -1, and the requested index is returned unchanged.
    answer.filter_index = used >= 0 ? static_cast<int>(used) + 1 : request.filter_index;
    return answer;
}

std::optional<std::int32_t> QtUiServices::choose_colour(std::int32_t initial) {
    const QColor chosen = QColorDialog::getColor(to_qcolor(initial), dialog_parent(), QString(),
                                                 QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour, which keeps it distinct from a chosen black.
    if (!chosen.isValid()) return std::nullopt;
    return from_qcolor(chosen);
}

std::optional<FontChoice> QtUiServices::choose_font(const FontChoice& initial, FontFaces faces) {
    FontChooser dialog(initial, faces, dialog_parent());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

}  // namespace vimra
