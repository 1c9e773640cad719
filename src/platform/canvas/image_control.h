#pragma once
// An image control: a picture at its Left/Top. Without stretch it takes the size of each picture
// it is given; with stretch the picture is scaled to the control's size.

#include "platform/canvas/box_control.h"

#include <QImage>

namespace vimra {

class ImageControl : public BoxControl {
public:
    static constexpr ControlKind kKind = ControlKind::Image;

    const QImage& picture() const { return picture_; }
    void set_picture(const QImage& picture);
    bool stretch() const { return stretch_; }
    void set_stretch(bool stretch);

    bool catches_mouse() const override { return true; }

protected:
    ImageControl() : BoxControl(kKind) {}
    ImageControl(const ImageControl&) = default;
    template <class>
    friend class ControlArray;

private:
    void paint(QPainter& painter) const override;

    QImage picture_;
    bool stretch_ = false;
};

}  // namespace vimra
