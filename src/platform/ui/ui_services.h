#pragma once
// The desktop services every subsystem asks the user through: message boxes, input boxes, file,
// colour and font dialogs. The program installs the Qt implementation at start; a test installs
// the scripted one, which answers in order and records every text shown.

#include <QString>
#include <cstdint>
#include <optional>

namespace vimra {

// Caption of every message box and input box.
inline const QString kProgramTitle = QStringLiteral("Vimra");

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
// Exclamation and Warning are the same icon.
enum class MsgIcon { None, Critical, Question, Exclamation, Warning = Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Yes, No };

// What a file dialog is asked to show. The filter is in the program's pipe form, description and
// pattern pairs joined by '|' ("Text (*.txt)|*.txt|All|*.*"); several patterns of one entry are
// separated by ';'. A filter without any '|' is taken as Qt's own ";;"-separated form.
struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;  // empty: the dialog's usual title
    QString initial_folder;
    QString file_name;  // the proposed name, with or without a folder
    QString filter;
    int filter_index = 1;           // counted from 1
    bool overwrite_prompt = false;  // save: ask before replacing an existing file
};

struct FileAnswer {
    QString path;          // the chosen name exactly as typed, with its folder; native separators
    int filter_index = 1;  // the filter entry in use when the user accepted, counted from 1
};

// A font with the effects the font dialog offers; colour is a 32-bit value, red in the low byte.
struct FontChoice {
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::int32_t colour = 0;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// The faces a font dialog offers: every installed one, or only those drawn at any size (outline
// faces), leaving out the bitmap faces that come in a few fixed sizes.
enum class FontFaces { All, Scalable };

class UiServices {
public:
    virtual ~UiServices() = default;

    // A modal message with the caption "Vimra". Lines of text are separated by '\n'.
    virtual MsgAnswer message_box(const QString& text, MsgButtons buttons, MsgIcon icon) = 0;

    // A modal input box with the caption "Vimra". Cancel gives the empty text, exactly like an
    // empty answer: callers never need to tell the two apart.
    virtual QString input_box(const QString& prompt, const QString& default_text) = 0;

    // The primitives behind FileDialog and ColourFontDialog; nullopt when cancelled.
    virtual std::optional<FileAnswer> choose_file(const FileRequest& request) = 0;
    virtual std::optional<std::int32_t> choose_colour(std::int32_t initial) = 0;
    virtual std::optional<FontChoice> choose_font(const FontChoice& initial, FontFaces faces) = 0;
};

// The installed services. Throws std::logic_error when none is installed, so that a forgotten
// set_ui in a test names itself instead of crashing.
UiServices& ui();

// Installs services (not owned); nullptr removes them.
void set_ui(UiServices* services);

// Installs services for the lifetime of the guard and then restores the previous ones.
class ScopedUi {
public:
    explicit ScopedUi(UiServices& services);
    ~ScopedUi();
    ScopedUi(const ScopedUi&) = delete;
    ScopedUi& operator=(const ScopedUi&) = delete;

private:
    UiServices* previous_;
};

}  // namespace vimra
