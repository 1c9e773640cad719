#include "platform/ui/scripted_ui_services.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>
#include <string>

namespace vimra {

namespace {

const char* kind_name(ScriptedUiServices::Kind k) {
    switch (k) {
    case ScriptedUiServices::Kind::Message: return "message box";
    case ScriptedUiServices::Kind::Input: return "input box";
    case ScriptedUiServices::Kind::File: return "file dialog";
    case ScriptedUiServices::Kind::Colour: return "colour dialog";
    case ScriptedUiServices::Kind::Font: return "font dialog";
    }
    return "dialog";
}

bool answer_fits(MsgAnswer a, MsgButtons b) {
    switch (b) {
    case MsgButtons::OK: return a == MsgAnswer::OK;
    case MsgButtons::OKCancel: return a == MsgAnswer::OK || a == MsgAnswer::Cancel;
    case MsgButtons::YesNo: return a == MsgAnswer::Yes || a == MsgAnswer::No;
    // With all three other answers on offer, OK is the only one to refuse.
    case MsgButtons::YesNoCancel: return a != MsgAnswer::OK;
    }
    return false;
}

}  // namespace

ScriptedUiServices& ScriptedUiServices::push(Step step) {
    script_.push_back(std::move(step));
    return *this;
}

ScriptedUiServices& ScriptedUiServices::answer(MsgAnswer a) {
    Step s(Kind::Message);
    s.answer = a;
    return push(s);
}

ScriptedUiServices& ScriptedUiServices::input(const QString& text) {
    Step s(Kind::Input);
    s.text = text;
    return push(s);
}

ScriptedUiServices& ScriptedUiServices::file(const QString& path, int filter_index) {
    Step s(Kind::File);
    s.text = path;
    s.filter_index = filter_index;
    return push(s);
}

ScriptedUiServices& ScriptedUiServices::file_cancel() {
    Step s(Kind::File);
    s.cancel = true;
    return push(s);
}

ScriptedUiServices& ScriptedUiServices::colour(std::int32_t c) {
    Step s(Kind::Colour);
    s.colour = c;
    return push(s);
}

ScriptedUiServices& ScriptedUiServices::colour_cancel() {
    Step s(Kind::Colour);
    s.cancel = true;
    return push(s);
}

ScriptedUiServices& ScriptedUiServices::font(const FontChoice& f) {
    Step s(Kind::Font);
    s.font = f;
    return push(s);
}

ScriptedUiServices& ScriptedUiServices::font_cancel() {
    Step s(Kind::Font);
    s.cancel = true;
    return push(s);
}

QStringList ScriptedUiServices::messages() const {
    QStringList out;
    for (const Record& r : records_)
        if (r.kind == Kind::Message) out << r.text;
    return out;
}

// Requires that the caller has just pushed its record: back() on an empty list is undefined, and
// an older record would put the wrong text in the error. Colour records carry no text, so their
// errors show empty quotes.
ScriptedUiServices::Step ScriptedUiServices::take(Kind kind) {
    const Record& shown = records_.back();
    const std::string what = std::string(kind_name(kind)) + " \"" + shown.text.toStdString() + "\"";
    if (script_.empty()) throw std::logic_error("scripted UI ran dry at " + what);
    // Thrown before the pop, so a step of the wrong kind stays in the script and still counts in
    // pending().
    if (script_.front().kind != kind) {
        throw std::logic_error("scripted UI expected a " + std::string(kind_name(script_.front().kind)) +
                               " but was shown " + what);
    }
    // Moved out before pop_front() destroys the element.
    Step step = std::move(script_.front());
    script_.pop_front();
    return step;
}

MsgAnswer ScriptedUiServices::message_box(const QString& text, MsgButtons buttons, MsgIcon icon) {
    Record r;
    r.kind = Kind::Message;
    r.text = text;
    r.buttons = buttons;
    r.icon = icon;
    records_.push_back(r);
    // Checked before take(), so an automatic OK leaves the queue untouched: with one Yes queued,
    // an OK-only box returns OK and the Yes still waits for the next question.
    if (auto_ok_ && buttons == MsgButtons::OK) return MsgAnswer::OK;
    const Step step = take(Kind::Message);
    // The step is already consumed at this point, so an answer that does not fit is gone from the
    // script when this throws.
    if (!answer_fits(step.answer, buttons))
        throw std::logic_error("scripted answer is not one of the buttons of message box \"" +
                               text.toStdString() + "\"");
    return step.answer;
}

QString ScriptedUiServices::input_box(const QString& prompt, const QString& default_text) {
    Record r;
    r.kind = Kind::Input;
    r.text = prompt;
    r.default_text = default_text;
    records_.push_back(r);
    // Only the step's text is used; the offered default is recorded but never returned by itself,
    // so a test that accepts it must queue that same text.
    return take(Kind::Input).text;
}

std::optional<FileAnswer> ScriptedUiServices::choose_file(const FileRequest& request) {
    Record r;
    r.kind = Kind::File;
    r.text = request.title;
    r.file = request;
    records_.push_back(r);
    const Step step = take(Kind::File);
    if (step.cancel) return std::nullopt;
    FileAnswer a;
    // With initial folder "/data", "a.txt" becomes "/data/a.txt", while "/tmp/a.txt" is kept.
    // Without an initial folder a relative name stays relative.
    const QString path = QFileInfo(step.text).isRelative() && !request.initial_folder.isEmpty()
                             ? QDir(request.initial_folder).filePath(step.text)
                             : step.text;
    a.path = QDir::toNativeSeparators(path);
    // Zero or a negative step index means the script made no choice, so a request offering filter
    // 2 gets 2 back.
    a.filter_index = step.filter_index > 0 ? step.filter_index : request.filter_index;
    return a;
}

std::optional<std::int32_t> ScriptedUiServices::choose_colour(std::int32_t initial) {
    Record r;
    r.kind = Kind::Colour;
    r.colour = initial;
    records_.push_back(r);
    const Step step = take(Kind::Colour);
    if (step.cancel) return std::nullopt;
    return step.colour;
}

std::optional<FontChoice> ScriptedUiServices::choose_font(const FontChoice& initial, FontFaces faces) {
    Record r;
    r.kind = Kind::Font;
    r.text = initial.name;
    r.font = initial;
    r.faces = faces;
    records_.push_back(r);
    const Step step = take(Kind::Font);
    if (step.cancel) return std::nullopt;
    return step.font;
}

}  // namespace vimra
