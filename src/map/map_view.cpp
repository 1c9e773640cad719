/*
 * Builds and drives the map area: the scrolled map, two rulers that slide with it, and the
 * overview with its view box. The scroll bars hold the position: panning, the keypad and the
 * overview only set bar values, and scroll_changed then moves map, ruler and view box together.
 * init_geometry sets up the sizes once the pictures are in State, layout follows the window, and
 * zoom_map changes the picture and lets the registered rescalers follow. fit_view depends on the
 * inner size stored by init_geometry or layout, so one of them must come before a zoom.
 */
#include "map/map_view.h"

#include "map/grid_painter.h"
#include "map/grid_reference.h"
#include "map/zoom_math.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/drawing_surface.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/conventions.h"

#include <QFrame>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

namespace vimra {
namespace {

// Design positions of the view's regions in the client area.
constexpr int kViewLeft = 281;
constexpr int kViewTop = 57;
constexpr int kViewDesignWidth = 715;
constexpr int kViewDesignHeight = 592;
constexpr int kScrollBarThickness = 18;
constexpr int kWidthAllowance = 299;   // view left + vertical scroll bar
constexpr int kHeightAllowance = 102;  // view top + scroll bar + status bar + two gaps
// The smallest accepted window leaves a view of 2 x 2 pixels (301 - 299 and 104 - 102), so the
// frame never gets a negative size.
constexpr int kMinInnerWidth = 301;
constexpr int kMinInnerHeight = 104;
// The view's single-line border is 2 pixels wide on each side: its client area, which the
// screenshot copies, is 4 pixels narrower and lower than the view.
constexpr int kViewBorder = 2;

// During a zoom step the new scroll values are set before the real ranges are known; the bound
// only has to hold every value a map of the supported size can need.
constexpr int kZoomScrollBound = 1 << 20;

// Halves go to the even neighbour: 128.5 becomes 128, 357.5 becomes 358.
int rounded(double v) { return static_cast<int>(round_half_even(v)); }

QFrame* bordered_frame(QWidget* parent, const char* name, int border = 1) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(border);
    return frame;
}

}  // namespace

// The widgets made here belong to their Qt parents, and client is also the parent of this object,
// so the raw pointers are not deleted by hand.
MapView::MapView(State& state, QWidget* client) : QObject(client), s_(state), client_(client) {
    // The map view and the map picture inside it.
    main_map_frame_ = bordered_frame(client, "picMainMap", kViewBorder);
    main_map_frame_->setGeometry(kViewLeft, kViewTop, kViewDesignWidth, kViewDesignHeight);
    main_map_frame_->setCursor(Qt::CrossCursor);
    // An inner widget clips the map: scrolling moves the picture to negative positions, and
    // without it the picture would cover the frame's border.
    main_map_viewport_ = new QWidget(main_map_frame_);
    main_map_viewport_->setGeometry(kViewBorder, kViewBorder, kViewDesignWidth - 2 * kViewBorder,
                                    kViewDesignHeight - 2 * kViewBorder);
    map_ = new MapPicture(main_map_viewport_);
    map_->setObjectName(QStringLiteral("picMap"));
    map_->set_back_colour(rgb(255, 255, 255));
    map_->set_paint_handler([this](DrawingSurface& surface) { paint_map(surface); });
    // The map paints every pixel it exposes (picture or back colour): nothing beneath it needs
    // painting first.
    map_->setAttribute(Qt::WA_OpaquePaintEvent);

    // Rulers: strips whose pictures are as long as the map and slide with it.
    hcoord_container_ = new QWidget(client);
    hcoord_container_->setObjectName(QStringLiteral("picHcoordContainer"));
    // The strip ends at the view's top edge (39 + 18 = 57) and starts at 283, the view's left edge
    // plus its border, where the map's first column lies.
    hcoord_container_->setGeometry(283, 39, kViewDesignWidth, 18);
    hcoord_ = new MapPicture(hcoord_container_);
    hcoord_->setObjectName(QStringLiteral("picHcoord"));
    hcoord_->set_auto_size(false);
    vcoord_container_ = new QWidget(client);
    vcoord_container_->setObjectName(QStringLiteral("picVcoordContainer"));
    vcoord_container_->setGeometry(258, 57, 23, kViewDesignHeight);
    vcoord_ = new MapPicture(vcoord_container_);
    vcoord_->setObjectName(QStringLiteral("picVcoord"));
    vcoord_->set_auto_size(false);
    for (MapPicture* ruler : {hcoord_, vcoord_}) {
        FontSpec font;
        font.name = QStringLiteral("MS Sans Serif");
        font.size = 10;
        font.bold = true;
        ruler->surface().set_font(font);
    }
    // The strips take the window's colour: a plain RGB with red in the low byte.
    const QColor window = client->palette().color(QPalette::Window);
    for (MapPicture* ruler : {hcoord_, vcoord_})
        ruler->set_back_colour(rgb(window.red(), window.green(), window.blue()));
    hcoord_->set_paint_handler([this](DrawingSurface& surface) { paint_horizontal_ruler(surface, s_); });
    vcoord_->set_paint_handler([this](DrawingSurface& surface) { paint_vertical_ruler(surface, s_); });

    // Scroll bars.
    scrl_h_ = new QScrollBar(Qt::Horizontal, client);
    scrl_h_->setObjectName(QStringLiteral("scrlHmap"));
    scrl_v_ = new QScrollBar(Qt::Vertical, client);
    scrl_v_->setObjectName(QStringLiteral("scrlVmap"));
    // Every zoom step and scroll repaints both bars; the plain style draws them far cheaper than
    // the gradients of the default one.
    scroll_bar_style_.reset(QStyleFactory::create(QStringLiteral("Windows")));
    // setStyle does not take ownership, so scroll_bar_style_ keeps the one instance both bars
    // share. If the style cannot be created, the bars keep the default one.
    for (QScrollBar* bar : {scrl_h_, scrl_v_}) {
        if (scroll_bar_style_) bar->setStyle(scroll_bar_style_.get());
        bar->setMinimum(0);
        bar->setMaximum(0);
        bar->setTracking(true);  // the map follows the thumb while it is dragged
    }
    scrl_h_->setGeometry(kViewLeft, kViewTop + kViewDesignHeight + 1, kViewDesignWidth, kScrollBarThickness);
    scrl_v_->setGeometry(kViewLeft + kViewDesignWidth + 1, kViewTop, kScrollBarThickness, kViewDesignHeight);
    // The handlers use view_box_, which is created further down, so no bar value may change before
    // the constructor has made it.
    connect(scrl_h_, &QScrollBar::valueChanged, this, [this] { scrlHmap_Change(); });
    connect(scrl_v_, &QScrollBar::valueChanged, this, [this] { scrlVmap_Change(); });

    // The overview map with its view box and the units' markers.
    overview_frame_ = bordered_frame(client, "picOverviewMapFrame");
    overview_frame_->setGeometry(2, 37, 250, 181);
    overview_ = new MapPicture(overview_frame_);
    overview_->setObjectName(QStringLiteral("picOverviewMap"));
    // Sits inside the frame's 1-pixel border, hence 248 x 179 in a frame of 250 x 181.
    overview_->move(1, 1);
    overview_->resize(248, 179);
    overview_->setCursor(Qt::CrossCursor);
    view_box_ = &overview_->add_array<ShapeControl>(QStringLiteral("shpOverviewbox"), 0);
    ShapeControl& box = (*view_box_)(0);
    box.set_border_colour(rgb(255, 0, 0));
    box.set_border_width(2);
    box.set_fill_style(fill_style::kTransparent);
    box.move(0, 0, 20, 20);
    unit_markers_ = &overview_->add_array<ShapeControl>(QStringLiteral("shpUnit"), 0);
    ShapeControl& marker = (*unit_markers_)(0);
    marker.set_visible(false);
    marker.move(0, 0, 4, 5);
    marker.set_border_colour(0);
    marker.set_fill_style(fill_style::kSolid);
    marker.set_fill_colour(rgb(51, 102, 255));
    overview_->handlers().mouse_move = [this](int b, int sh, double x, double y) {
        picOverviewMap_MouseMove(b, sh, x, y);
    };
    overview_->handlers().mouse_up = [this](int b, int sh, double x, double y) {
        picOverviewMap_MouseUp(b, sh, x, y);
    };
}

MapView::~MapView() = default;

ShapeControl& MapView::shpOverviewbox() const { return (*view_box_)(0); }
ControlArray<ShapeControl>& MapView::shpUnit() const { return *unit_markers_; }

// This is the frame's size with its border; the scroll ranges and the view box are reckoned from
// it, not from the viewport inside.
int MapView::view_width() const { return main_map_frame_->width(); }
int MapView::view_height() const { return main_map_frame_->height(); }
int MapView::map_width() const { return map_->width(); }
int MapView::map_height() const { return map_->height(); }
int MapView::overview_inner_width() const { return overview_->width(); }
int MapView::overview_inner_height() const { return overview_->height(); }

// Follows zoom_level in the state; a level other than 1 or 2 gives the 100 % picture.
const QImage& MapView::level_picture() const {
    if (s_.zoom_level == 1) return s_.pic_map025;
    if (s_.zoom_level == 2) return s_.pic_map050;
    return s_.pic_map100;
}

// Takes the 50 % image directly instead of asking level_picture(), so zoom_level and pixperkm must
// already stand for that level.
void MapView::init_geometry(int inner_width, int inner_height) {
    inner_width_ = inner_width;
    inner_height_ = inner_height;
    // The map picture takes the 50 % image and its size; the overview its picture.
    map_->set_picture(s_.pic_map050);
    map_->resize(s_.pic_map050.size());
    if (!s_.pic_overview.isNull()) {
        overview_->set_picture(s_.pic_overview);
        overview_->resize(s_.pic_overview.size());
        overview_frame_->resize(s_.pic_overview.width() + 2, s_.pic_overview.height() + 2);
    }

    const int map_w = map_width();
    const int map_h = map_height();
    // A map 2000 wide in a view of 715 gives a maximum of 1285, a page step of 358 and a single
    // step of 128. A map smaller than the view gives 0.
    scrl_v_->setMaximum(std::max(0, rounded(map_h - view_height())));
    scrl_h_->setMaximum(std::max(0, rounded(map_w - view_width())));
    scrl_v_->setPageStep(rounded(view_height() / 2.0));
    scrl_h_->setPageStep(rounded(view_width() / 2.0));
    scrl_v_->setSingleStep(rounded(scrl_v_->maximum() / 10.0));
    scrl_h_->setSingleStep(rounded(scrl_h_->maximum() / 10.0));

    ShapeControl& box = shpOverviewbox();
    box.set_width(view_box_extent(view_width(), map_w, overview_outer_width()));
    box.set_height(view_box_extent(view_height(), map_h, overview_outer_height()));
    // Map pixels per overview pixel: 2000 over 250 is 8. The 0 only avoids a division by zero;
    // center_on_overview works the ratio out anew.
    s_.overview_ratio = overview_outer_width() > 0
                            ? static_cast<float>(static_cast<double>(map_w) / overview_outer_width())
                            : 0.0f;

    hcoord_container_->resize(view_width(), hcoord_container_->height());
    vcoord_container_->resize(vcoord_container_->width(), view_height());
    hcoord_->setGeometry(0, 0, map_w, hcoord_container_->height());
    vcoord_->setGeometry(0, 0, vcoord_container_->width(), map_h);
}

void MapView::layout(int inner_width, int inner_height) {
    if (inner_height == 0) return;  // minimised
    // Returns before the inner size is stored, so a later zoom still fits the view to the last
    // usable window.
    if (inner_height < kMinInnerHeight || inner_width < kMinInnerWidth) return;
    inner_width_ = inner_width;
    inner_height_ = inner_height;

    // An inner size of 1014 x 694 gives the design view of 715 x 592.
    main_map_frame_->resize(inner_width - kWidthAllowance, inner_height - kHeightAllowance);
    // Placed from the full view before fit_view() may shrink it to a small map, so the bars stay
    // at the window's edge.
    scrl_h_->setGeometry(kViewLeft, kViewTop + view_height() + 1, view_width(), kScrollBarThickness);
    scrl_v_->setGeometry(kViewLeft + view_width() + 1, kViewTop, kScrollBarThickness, view_height());
    fit_view();

    ShapeControl& box = shpOverviewbox();
    if (map_width() > 0 && map_height() > 0) {
        // The box covers the same share of the overview as the view does of the map: 715 / (2000 /
        // 250) = 89.375.
        box.set_width(view_width() / (static_cast<double>(map_width()) / overview_outer_width()));
        box.set_height(view_height() / (static_cast<double>(map_height()) / overview_outer_height()));
    }
    // Must follow fit_view(), which settles the view size that the ruler strips copy.
    hcoord_container_->resize(view_width(), hcoord_container_->height());
    vcoord_container_->resize(vcoord_container_->width(), view_height());
}

// Shrinks the view to a map smaller than the space, restores it to the full space otherwise, and
// then sets both scroll ranges. It needs the current map size, so callers resize the picture
// first.
void MapView::fit_view() {
    auto set_view = [this](int w, int h) {
        main_map_frame_->resize(w, h);
        main_map_viewport_->resize(std::max(0, w - 2 * kViewBorder), std::max(0, h - 2 * kViewBorder));
    };
    // layout() resizes only the frame; this brings the viewport inside it to the same size, less
    // the border.
    set_view(view_width(), view_height());

    // Width step first, then the height step, each against the view as it is at that moment.
    const bool narrower = map_width() < view_width();
    if (narrower) {
        set_view(map_width(), view_height());
    } else {
        set_view(view_width(), inner_height_ - kHeightAllowance);
    }
    // The steps affect each other: for a map of 500 x 2000 in a space of 715 x 592, the width step
    // narrows the view to 500, then this step sets the width back to 715. The horizontal bar stays
    // disabled, as 500 is less than 715.
    const bool lower = map_height() < view_height();
    if (lower) {
        set_view(view_width(), map_height());
    } else {
        set_view(inner_width_ - kWidthAllowance, view_height());
    }
    // The ranges follow the view as both steps leave it: the height step may have widened the view
    // after the width step, and a range set against the narrower view would scroll the map out.
    fit_scroll_range(scrl_h_, !narrower, map_width(), view_width());
    fit_scroll_range(scrl_v_, !lower, map_height(), view_height());
}

void MapView::fit_scroll_range(QScrollBar* bar, bool fills_view, int map_extent, int view_extent) {
    // A map that does not fill the view cannot scroll: the disabled bar holds 0 as its maximum,
    // so that panning, the keypad and edge scrolling cannot push the map out of view.
    const bool scrolls = fills_view && map_extent >= view_extent;
    bar->setEnabled(scrolls);
    // Lowering the maximum pulls a larger value down with it, and the change signal moves the map:
    // at value 1285, a view grown from 715 to 900 on a map of 2000 brings it to 1100.
    bar->setMaximum(scrolls ? map_extent - view_extent : 0);
    bar->setPageStep(rounded(view_extent / 2.0));
    bar->setSingleStep(rounded(bar->maximum() / 10.0));
}

void MapView::scrlHmap_Change() { scroll_changed(true); }
void MapView::scrlVmap_Change() { scroll_changed(false); }

// The map lies at minus the scroll value: 300 puts its left edge at -300. Each ruler slides only
// along its own axis, and an empty map leaves the view box where it is.
void MapView::scroll_changed(bool horizontal) {
    ShapeControl& box = shpOverviewbox();
    if (horizontal) {
        const int left = -scrl_h_->value();
        map_->move(left, map_->y());
        hcoord_->move(left, hcoord_->y());
        if (map_width() > 0)
            box.set_left(view_box_position(left, map_width(), overview_outer_width(), overview_inner_width(),
                                           box.width()));
    } else {
        const int top = -scrl_v_->value();
        map_->move(map_->x(), top);
        vcoord_->move(vcoord_->x(), top);
        if (map_height() > 0)
            box.set_top(view_box_position(top, map_height(), overview_outer_height(), overview_inner_height(),
                                          box.height()));
    }
}

// Moves by one kilometre at the current zoom. Diagonal keys treat the bars separately, so one at
// its end does not stop the other. Other codes, 101 among them, return false and change nothing.
bool MapView::scroll_by_key(int key_code) {
    const int step = s_.pixperkm;
    auto forward = [step](QScrollBar* bar) {
        // A last step shorter than a kilometre goes right to the end: at 1250 of 1285 with step 50
        // the value becomes 1285. In the same way, back goes from 30 to 0.
        bar->setValue(bar->value() <= bar->maximum() - step ? bar->value() + step : bar->maximum());
    };
    auto back = [step](QScrollBar* bar) { bar->setValue(bar->value() < step ? 0 : bar->value() - step); };
    switch (key_code) {
    case 97:
        forward(scrl_v_);
        back(scrl_h_);
        return true;                         // keypad 1: down, then left
    case 98: forward(scrl_v_); return true;  // keypad 2: down
    case 99:
        forward(scrl_v_);
        forward(scrl_h_);
        return true;                          // keypad 3: down, then right
    case 100: back(scrl_h_); return true;     // keypad 4: left
    case 102: forward(scrl_h_); return true;  // keypad 6: right
    case 103:
        back(scrl_v_);
        back(scrl_h_);
        return true;                       // keypad 7: up, then left
    case 104: back(scrl_v_); return true;  // keypad 8: up
    case 105:
        back(scrl_v_);
        forward(scrl_h_);
        return true;  // keypad 9: up, then right
    default: return false;
    }
}

// Rescalers run in the order they were added, on every zoom_map, so whatever they capture must
// stay alive as long as the map can be zoomed.
void MapView::add_rescaler(std::function<void(int)> rescaler) { rescalers_.push_back(std::move(rescaler)); }

// A hidden image still gives the map its size, so grid, scrolling and overview keep working on the
// plain back colour. Without a picture for the level, the old size stays.
void MapView::show_level_picture() {
    const QImage& picture = level_picture();
    map_->set_picture(map_image_shown_ ? picture : QImage());
    if (!picture.isNull()) map_->resize(picture.size());
}

// Sets pixperkm from the argument, but show_level_picture() goes by zoom_level in the state, so
// the caller must have set that to the same level. Zooming also turns a hidden map image on again.
void MapView::zoom_map(int level) {
    map_image_shown_ = true;
    if (on_map_checked) on_map_checked();
    if (set_busy) set_busy(true);
    ShapeControl& box = shpOverviewbox();
    box.set_visible(false);
    // Hidden while size and position change one after the other, so no half-finished step is
    // painted.
    map_->hide();
    // With the old ranges, a new value past the old maximum would be cut off. fit_view() sets the
    // real ranges afterwards.
    scrl_h_->setMaximum(kZoomScrollBound);
    scrl_v_->setMaximum(kZoomScrollBound);

    const int prev = s_.prev_zoom_level;
    s_.pixperkm = pixperkm_for_level(level);
    // Worked out before fit_view(), while the bars and the view still describe the old zoom.
    const int new_h = zoomed_scroll_value(level, prev, scrl_h_->value(), view_width());
    const int new_v = zoomed_scroll_value(level, prev, scrl_v_->value(), view_height());
    show_level_picture();
    hcoord_->resize(map_width(), hcoord_->height());
    vcoord_->resize(vcoord_->width(), map_height());
    // Set only after the picture has its new size, because scroll_changed() places the view box by
    // the map's extent.
    scrl_h_->setValue(new_h);
    scrl_v_->setValue(new_v);
    map_->show();

    fit_view();
    // prev_zoom_level is updated only after this loop, so a rescaler can still read the level
    // being left while the map already has its new size and position.
    for (const auto& rescale : rescalers_) rescale(level);
    s_.prev_zoom_level = static_cast<std::int16_t>(level);

    // Size before position: view_box_position takes the box's new width and height.
    box.set_width(view_box_extent(view_width(), map_width(), overview_outer_width()));
    box.set_height(view_box_extent(view_height(), map_height(), overview_outer_height()));
    box.set_left(view_box_position(map_->x(), map_width(), overview_outer_width(), overview_inner_width(),
                                   box.width()));
    box.set_top(view_box_position(map_->y(), map_height(), overview_outer_height(), overview_inner_height(),
                                  box.height()));
    box.set_visible(true);
    refresh();
    if (set_busy) set_busy(false);
}

void MapView::picOverviewMap_MouseMove(int button, int /*shift*/, double x, double y) {
    const double inner_w = overview_inner_width();
    const double inner_h = overview_inner_height();
    // A drag can leave the overview, so the point is held to its edges before it is named or
    // centred on.
    x = std::clamp(x, 0.0, inner_w);
    y = std::clamp(y, 0.0, inner_h);
    if (inner_w > 0 && inner_h > 0) {
        // Scales the overview point to a map pixel: at 100 of 250 on a map 2000 wide it is 800.
        // The clamp keeps the value within the 16 bits that pixel_to_grid takes.
        const double mx = std::clamp(round_half_even(map_width() / inner_w * x), -32768.0, 32767.0);
        const double my = std::clamp(round_half_even(map_height() / inner_h * y), -32768.0, 32767.0);
        const GridText g = pixel_to_grid(s_, static_cast<std::int16_t>(mx), static_cast<std::int16_t>(my));
        if (set_status)
            set_status(1, QStringLiteral("Eastern: ") + g.east + QStringLiteral(" - Northern: ") + g.north);
    }
    if (button == 1) center_on_overview(x, y);
}

// Centres on release of whichever button, so a click without a move jumps there too.
void MapView::picOverviewMap_MouseUp(int /*button*/, int /*shift*/, double x, double y) {
    center_on_overview(x, y);
}

// Changes x and y in place, so that the view box stays inside the overview. With a box 90 wide, x
// = 10 becomes 45; at ratio 8 and a view of 715 the scroll value is floor(360 - 357.5) = 2. Both
// callers pass their own copies.
void MapView::center_on_overview(double& x, double& y) {
    if (overview_outer_width() <= 0) return;
    s_.overview_ratio = static_cast<float>(static_cast<double>(map_width()) / overview_outer_width());
    const ShapeControl& box = shpOverviewbox();
    const double a = round_half_even(box.width() / 2);
    const double b = round_half_even(box.height() / 2);
    const double inner_w = overview_inner_width();
    const double inner_h = overview_inner_height();
    if (x < a) x = a;
    else if (x > inner_w - a) x = inner_w - a;
    if (y < b) y = b;
    else if (y > inner_h - b) y = inner_h - b;

    // One ratio, taken from the widths, serves both axes, so the overview picture must have the
    // map's proportions.
    const double ratio = s_.overview_ratio;
    const double h = std::floor(x * ratio - view_width() / 2.0);
    const double v = std::floor(ratio * y - view_height() / 2.0);
    scrl_h_->setValue(static_cast<int>(std::clamp<double>(h, scrl_h_->minimum(), scrl_h_->maximum())));
    scrl_v_->setValue(static_cast<int>(std::clamp<double>(v, scrl_v_->minimum(), scrl_v_->maximum())));
}

// Scrolls against the mouse so that the map follows it: with the anchor at 200 and the mouse at
// 230, a value of 300 becomes 270 and the map moves 30 to the right. The anchor itself is not
// changed here.
void MapView::pan_map(double x, double y) {
    const int dx = rounded(s_.pan_anchor_x - x);
    const int dy = rounded(s_.pan_anchor_y - y);
    map_->hide();
    auto apply = [](QScrollBar* bar, int delta) {
        // Added in a wider type, so that a large delta cannot overflow before it is held to the
        // bar's range.
        const long long target = static_cast<long long>(bar->value()) + delta;
        if (target < bar->minimum()) bar->setValue(bar->minimum());
        else if (target > bar->maximum()) bar->setValue(bar->maximum());
        else bar->setValue(static_cast<int>(target));
    };
    apply(scrl_h_, dx);
    apply(scrl_v_, dy);
    map_->show();
}

void MapView::set_map_image_shown(bool shown) {
    map_image_shown_ = shown;
    show_level_picture();
    refresh();
}

// The overlay painter runs last, so its drawing lies over the grid, and it starts with the grid
// pen still set.
void MapView::paint_map(DrawingSurface& surface) {
    set_grid_pen(surface);
    if (s_.grid_shown) paint_grid(surface, s_, map_width(), map_height());
    if (overlay_painter_) overlay_painter_(surface);
}

void MapView::refresh() {
    // The rulers join the map's repaint, which paints everything pending in one pass.
    hcoord_->update();
    vcoord_->update();
    map_->refresh();
}

}  // namespace vimra
