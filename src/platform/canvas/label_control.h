#pragma once
// A label control: a caption in a font, with fore and back colour, a transparent or opaque back,
// an optional single border and left, right or centred text. With auto size the label takes
// the size of its text whenever the caption, font or border change.

#include "platform/canvas/box_control.h"
#include "platform/canvas/point_font.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <cstdint>

namespace vimra {

namespace label_style {
inline constexpr int kTransparent = 0;  // back style
inline constexpr int kOpaque = 1;
inline constexpr int kNoBorder = 0;  // border style
inline constexpr int kSingleBorder = 1;
inline constexpr int kAlignLeft = 0;  // alignment
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignCentre = 2;
}  // namespace label_style

class LabelControl : public BoxControl {
public:
    static constexpr ControlKind kKind = ControlKind::Label;

    const QString& caption() const { return caption_; }
    void set_caption(const QString& caption);
    const FontSpec& font() const { return font_spec_; }
    void set_font(const FontSpec& font);
    void set_font_name(const QString& name);
    void set_font_size(double points);
    void set_font_bold(bool bold);
    void set_font_italic(bool italic);
    void set_font_underline(bool underline);
    void set_font_strikethrough(bool strikethrough);
    std::int32_t fore_colour() const { return fore_colour_; }
    void set_fore_colour(std::int32_t colour);
    std::int32_t back_colour() const { return back_colour_; }
    void set_back_colour(std::int32_t colour);
    int back_style() const { return back_style_; }
    void set_back_style(int style);
    int border_style() const { return border_style_; }
    void set_border_style(int style);
    int alignment() const { return alignment_; }
    void set_alignment(int alignment);
    bool auto_size() const { return auto_size_; }
    void set_auto_size(bool auto_size);

    bool catches_mouse() const override { return true; }

protected:
    LabelControl();
    LabelControl(const LabelControl&) = default;
    template <class>
    friend class ControlArray;

private:
    void paint(QPainter& painter) const override;
    void render(const QSize& size, const QColor& fore, const QColor& back, const QColor& frame) const;
    void look_changed();
    void text_changed();
    int frame() const;

    QString caption_;
    FontSpec font_spec_;
    QFont font_;
    // The label as last drawn: rasterising text is most of a label's cost, and a map shows
    // hundreds of labels that rarely change. Redrawn when a property or a resolved colour
    // (a system colour follows the palette) differs.
    struct Rendering {
        QImage image;
        QColor fore, back, frame;
        bool valid = false;
    };
    mutable Rendering rendering_;
    std::int32_t fore_colour_;
    std::int32_t back_colour_;
    int back_style_ = label_style::kOpaque;
    int border_style_ = label_style::kNoBorder;
    int alignment_ = label_style::kAlignLeft;
    bool auto_size_ = false;
};

}  // namespace vimra
