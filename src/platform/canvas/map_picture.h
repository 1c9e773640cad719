#pragma once
// A picture box: one widget that paints, over the exposed rectangle only,
//   1. its background (back colour, with the background picture at 0, 0),
//   2. what its paint handler draws through the drawing surface (or, with the persistent image
//      on, that image instead: the paint handler does not run),
//   3. its controls in z-order, the visible ones only,
//   4. the outline of a control being dragged.
// Controls are records in named control arrays (see control_array.h). The picture hit-tests
// them (images and labels catch the mouse; shapes and lines let it through to what is below)
// and hands the program's mouse and drag events to the handlers of the picture or of the
// control's array. The map, the overview map and the ruler strips are all pictures.

#include "platform/canvas/control.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/drawing_surface.h"
#include "platform/canvas/mouse_events.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vimra {

class MapPicture : public QWidget {
    Q_OBJECT

public:
    explicit MapPicture(QWidget* parent = nullptr);
    ~MapPicture() override;

    // --- background ---
    std::int32_t back_colour() const { return surface_.back_colour(); }
    void set_back_colour(std::int32_t colour);
    const QImage& picture() const { return surface_.background_picture(); }
    // With auto size (the default) the picture box takes the size of a picture it is given;
    // an empty picture leaves the size as it is.
    void set_picture(const QImage& picture);
    bool auto_size() const { return auto_size_; }
    void set_auto_size(bool auto_size) { auto_size_ = auto_size; }

    // --- drawing ---
    DrawingSurface& surface() { return surface_; }
    using PaintHandler = std::function<void(DrawingSurface& surface)>;
    void set_paint_handler(PaintHandler handler) { paint_handler_ = std::move(handler); }
    // The persistent image: while on, drawing goes into a held image and a repaint only shows
    // it (the paint handler does not run). Turning it on starts the image from the background.
    bool auto_redraw() const { return surface_.persistent(); }
    void set_auto_redraw(bool on) { surface_.set_persistent(on); }
    const QImage& image() const { return surface_.persistent_image(); }

    // Repaints the visible part now: the paint handler has run when this returns.
    void refresh();
    // Repaints rect (clipped to what is visible) now.
    void request_repaint(const QRect& rect);
    // Marks rect for the next paint; many marks in one event turn into one whole repaint.
    void invalidate(const QRect& rect);
    // Paints the exposed region onto painter as a paint event does (captures, exports).
    void paint_to(QPainter& painter, const QRegion& exposed);

    // --- controls ---
    // A new control array; design_index names the element that exists from design time, if
    // any. Names are unique within a picture.
    template <class T>
    ControlArray<T>& add_array(const QString& name, std::optional<int> design_index = 0);
    // The array of that name and kind; throws std::logic_error when there is none.
    template <class T>
    ControlArray<T>& array(const QString& name) const;
    ControlArrayBase* find_array(const QString& name) const;
    // The topmost visible, enabled image or label at point (picture pixels), or nullptr.
    Control* control_at(const QPointF& point) const;
    // All controls, bottom first.
    const std::vector<Control*>& z_order() const { return z_order_; }

    // --- events of the picture itself ---
    PictureHandlers& handlers() { return handlers_; }

    // --- manual drag (begun with Control::drag) ---
    static bool drag_active();
    static Control* dragged_control();
    // The outline shown on this picture while a drag passes over it (empty when none).
    QRect drag_outline() const { return drag_outline_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class Control;
    friend class ControlArrayBase;
    friend struct DragAccess;

    enum class MouseKind { Down, Move, Up };

    ControlArrayBase& register_array(std::unique_ptr<ControlArrayBase> array);
    void attach_control(Control& control);
    void detach_control(Control& control);
    void raise_control(Control& control);
    void lower_control(Control& control);
    std::vector<Control*>::iterator z_position(const Control& control);
    void paint_controls(QPainter& painter, const QRegion& exposed) const;

    void deliver_mouse(MouseKind kind, Control* control, int button, int shift, QPointF point);
    void deliver_dbl_click(Control* control);
    void begin_drag(Control& control);
    void finish_drag(Control& control, bool drop);
    void set_drag_outline(const QRect& outline);
    void release_capture_of(const Control& control);

    DrawingSurface surface_;
    PaintHandler paint_handler_;
    bool auto_size_ = true;

    std::vector<std::unique_ptr<ControlArrayBase>> arrays_;
    std::vector<Control*> z_order_;  // sorted by z key, topmost last
    // The painted rectangles of z_order_, side by side: a repaint tests every control against
    // the exposed area, and reaching each rectangle through its control cost more than painting
    // the few hundred in view. Gathered again after any control moved, changed or restacked.
    mutable std::vector<QRect> painted_rects_;
    mutable bool painted_rects_stale_ = true;
    std::int64_t top_z_ = 0;
    std::int64_t bottom_z_ = 0;

    PictureHandlers handlers_;
    // The target of the button held down: the picture itself or a control, which keeps
    // receiving the mouse until every button is released.
    struct Capture {
        bool active = false;
        bool on_control = false;
        Control* control = nullptr;  // nullptr with on_control: the control was unloaded
    } capture_;
    QPointF last_pointer_;

    int pending_updates_ = 0;
    bool whole_update_pending_ = false;
    QRect drag_outline_;
};

template <class T>
ControlArray<T>& MapPicture::add_array(const QString& name, std::optional<int> design_index) {
    if (find_array(name)) throw std::logic_error("a control array of that name exists");
    return static_cast<ControlArray<T>&>(
        register_array(std::make_unique<ControlArray<T>>(*this, name, design_index)));
}

template <class T>
ControlArray<T>& MapPicture::array(const QString& name) const {
    auto* typed = dynamic_cast<ControlArray<T>*>(find_array(name));
    if (!typed) throw std::logic_error("no control array of that name and kind");
    return *typed;
}

}  // namespace vimra
