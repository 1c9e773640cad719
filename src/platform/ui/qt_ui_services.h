#pragma once
// The UI services of the running program, on Qt's dialogs. Every dialog is modal to the active
// window and uses Qt's own (non-native) widgets, so that what the program asks for is what the
// user gets on every desktop: no extension added to a typed name, the overwrite question only
// where it was asked for.

#include "platform/ui/ui_services.h"

namespace vimra {

class QtUiServices : public UiServices {
public:
    MsgAnswer message_box(const QString& text, MsgButtons buttons, MsgIcon icon) override;
    QString input_box(const QString& prompt, const QString& default_text) override;
    std::optional<FileAnswer> choose_file(const FileRequest& request) override;
    std::optional<std::int32_t> choose_colour(std::int32_t initial) override;
    std::optional<FontChoice> choose_font(const FontChoice& initial, FontFaces faces) override;
};

}  // namespace vimra
