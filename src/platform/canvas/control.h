#pragma once
// A control placed on a picture: a lightweight record, not a widget, so that thousands of them
// move cheaply and keep fractional positions (an icon's Top of 215.5 stays 215.5). The picture
// paints the visible ones above everything drawn on its surface, in z-order, and hit-tests
// them. Every property change repaints only the control's old and new rectangles.

#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

namespace vimra {

class MapPicture;
class ControlArrayBase;

enum class ControlKind { Image, Label, Shape, Line };

// An element as an error report names it: "imgUnit(3)". Made from copies, so that it can be made
// after a handler unloaded the element.
QString control_place(const QString& array_name, int index);

class Control {
public:
    virtual ~Control();
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    // The name of the control array and the element's index in it.
    const QString& name() const;
    int index() const { return index_; }
    ControlArrayBase* array() const { return array_; }
    MapPicture* picture() const { return picture_; }
    bool design_time() const { return design_time_; }

    // Position and size in the picture's pixels, fractional.
    double left() const { return geometry_.left(); }
    double top() const { return geometry_.top(); }
    double width() const { return geometry_.width(); }
    double height() const { return geometry_.height(); }
    const QRectF& geometry() const { return geometry_; }
    // The whole pixels it covers on screen: the rounded top-left corner and the rounded size.
    QRect pixel_rect() const { return pixel_rect_; }

    bool visible() const { return visible_; }
    void set_visible(bool visible);
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    const QString& tag() const { return tag_; }
    void set_tag(const QString& tag) { tag_ = tag; }

    // Stacking among the controls of its picture.
    void bring_to_front();
    void send_to_back();

    // Manual drag: begin follows the pointer with an outline until a button is released, when
    // the control under the pointer (or the picture) receives the drop. end drops at once where
    // the pointer is; cancel ends without a drop. Both do nothing when this control is not
    // being dragged.
    void drag();
    void end_drag();
    void cancel_drag();

    // Images and labels receive the mouse; shapes and lines let it through to what is below.
    virtual bool catches_mouse() const { return false; }

protected:
    explicit Control(ControlKind kind);
    // Copies the properties (a newly loaded element takes those of its array's first element);
    // the copy belongs to no picture until its array places it.
    Control(const Control& other);

    // Subclasses set their geometry through this and report other visible changes with
    // changed(); both repaint the old and the new rectangles.
    void set_geometry(const QRectF& geometry);
    void changed();
    // The area the control's painting may touch (a thick border reaches beyond the pixel rect).
    virtual QRect paint_rect() const { return pixel_rect(); }

private:
    friend class MapPicture;
    friend class ControlArrayBase;

    virtual void paint(QPainter& painter) const = 0;
    void refresh_painted_rect();

    ControlKind kind_;
    QRectF geometry_;
    QRect pixel_rect_;  // kept with the geometry: hit tests and paints read it often
    bool visible_ = true;
    bool enabled_ = true;
    QString tag_;

    MapPicture* picture_ = nullptr;
    ControlArrayBase* array_ = nullptr;
    int index_ = 0;
    bool design_time_ = false;
    std::int64_t z_ = 0;
    QRect painted_rect_;  // what was last invalidated for this control
};

}  // namespace vimra
