#pragma once
// The test double of the UI services. A test queues the answers the user would give, in order,
// then runs the code; every message, prompt and dialog shown is recorded, so the test asserts the
// exact texts. Running dry or meeting an answer of the wrong kind throws std::logic_error naming
// what was shown, after recording it: a test never hangs on a dialog and always sees the question
// it did not expect.

#include "platform/ui/ui_services.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace vimra {

class ScriptedUiServices : public UiServices {
public:
    enum class Kind { Message, Input, File, Colour, Font };

    struct Record {
        Kind kind = Kind::Message;
        QString text;  // message text, input prompt, or file dialog title
        MsgButtons buttons = MsgButtons::OK;
        MsgIcon icon = MsgIcon::None;
        QString default_text;     // input boxes
        FileRequest file;         // file dialogs
        std::int32_t colour = 0;  // colour dialogs: the colour offered
        FontChoice font;          // font dialogs: the font offered
        // Font dialogs: the faces offered.
        FontFaces faces = FontFaces::All;
    };

    // Script, consumed in order. Each returns *this so a script reads as one chain.
    ScriptedUiServices& answer(MsgAnswer a);
    ScriptedUiServices& input(const QString& text);  // "" is also what a cancel gives
    // A chosen file; a name without a folder is taken in the dialog's initial folder.
    // filter_index 0 keeps the one offered.
    ScriptedUiServices& file(const QString& path, int filter_index = 0);
    ScriptedUiServices& file_cancel();
    ScriptedUiServices& colour(std::int32_t c);
    ScriptedUiServices& colour_cancel();
    ScriptedUiServices& font(const FontChoice& f);
    ScriptedUiServices& font_cancel();

    // While on, a message box with only an OK button answers OK by itself, without taking an
    // answer from the script (it is still recorded). Off by default.
    void set_auto_ok(bool on) { auto_ok_ = on; }

    const std::vector<Record>& records() const { return records_; }
    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    void clear_records() { records_.clear(); }
    // Answers not yet consumed.
    std::size_t pending() const { return script_.size(); }

    MsgAnswer message_box(const QString& text, MsgButtons buttons, MsgIcon icon) override;
    QString input_box(const QString& prompt, const QString& default_text) override;
    std::optional<FileAnswer> choose_file(const FileRequest& request) override;
    std::optional<std::int32_t> choose_colour(std::int32_t initial) override;
    std::optional<FontChoice> choose_font(const FontChoice& initial, FontFaces faces) override;

private:
    struct Step {
        explicit Step(Kind k) : kind(k) {}
        Kind kind;
        bool cancel = false;
        MsgAnswer answer = MsgAnswer::OK;
        QString text;
        int filter_index = 0;
        std::int32_t colour = 0;
        FontChoice font;
    };

    ScriptedUiServices& push(Step step);
    Step take(Kind kind);

    std::deque<Step> script_;
    std::vector<Record> records_;
    bool auto_ok_ = false;
};

}  // namespace vimra
