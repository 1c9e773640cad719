/*
 * Keeps the map's target icons, observation-point icons and range circles in step with the records
 * in State, with one index shared by a record, its icon and its circle. Placing converts a
 * record's grid reference to pixels and loads the control on first use. Deleting hides the icon
 * and tags it, and the zoom methods read that tag so that a deleted slot stays hidden. Zooming
 * works from the controls' present positions instead of converting the references again, so each
 * zoom step has to pass through here exactly once.
 */
#include "annotations/fire/fire_icons.h"

#include "annotations/fire/op_range.h"
#include "map/grid_reference.h"
#include "map/zoom_math.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/colour.h"
#include "platform/core/paths.h"
#include "platform/core/regular_file.h"

namespace vimra {
namespace {

// Zooming goes by this tag, because being hidden does not mean deleted: icons are also hidden
// while targets_shown or ops_shown is off.
const QString kDeleted = QStringLiteral("del");

bool is_deleted(const Control& c) { return c.tag() == kDeleted; }

// An icon moved so that its centre scales by the zoom factor while its size stays.
void move_centre(BoxControl& icon, bool halves) {
    const double w = icon.width();
    const double h = icon.height();
    if (halves) {
        // The centre is left + w/2, so half of it less half the width gives left/2 - w/4. With
        // left 100 and width 16 the centre goes from 108 to 54 and left becomes 46.
        icon.move(icon.left() / 2 - w / 4, icon.top() / 2 - h / 4);
    } else {
        // Twice the centre less half the width is 2 * left + w/2: left 100 and width 16 give 208,
        // which puts the centre at 216, twice 108.
        icon.move(w / 2 + 2 * icon.left(), h / 2 + 2 * icon.top());
    }
}

void centre_on(BoxControl& c, double x, double y) { c.move(x - c.width() / 2, y - c.height() / 2); }

}  // namespace

const QImage& TargetPictures::for_status(const QString& status) const {
    return status == QStringLiteral("SAFE") ? safe : unsafe;
}

QString target_picture_name(bool safe) {
    return safe ? QStringLiteral("\\data\\pictures\\trpgreen.gif")
                : QStringLiteral("\\data\\pictures\\trpred.gif");
}

std::optional<TargetPictures> read_target_pictures(const QString& app_path) {
    TargetPictures p;
    p.safe = read_regular_picture(program_path(app_path, target_picture_name(true)));
    p.unsafe = read_regular_picture(program_path(app_path, target_picture_name(false)));
    if (p.safe.isNull() || p.unsafe.isNull()) return std::nullopt;
    return p;
}

namespace {

QImage picture_or(const QString& path, QImage stand_in) {
    QImage img = read_regular_picture(path);
    return img.isNull() ? stand_in : img;
}

QImage blank_picture(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    // A QImage made from a size starts with undefined pixels, so it is filled before anything is
    // drawn on it.
    img.fill(Qt::white);
    return img;
}

}  // namespace

QImage target_template_picture(const QString& app_path) {
    QImage img = blank_picture(17, 17);
    for (int k = 0; k < 17; ++k) {
        img.setPixel(8, k, qRgb(0, 0, 0));
        img.setPixel(k, 8, qRgb(0, 0, 0));
    }
    return picture_or(program_path(app_path, QStringLiteral("\\data\\pictures\\ui\\imgTrp.png")), img);
}

QImage op_template_picture(const QString& app_path) {
    QImage img = blank_picture(17, 16);
    for (int y = 1; y < 16; ++y) {
        // Integer division widens the triangle downwards: row 1 gives 0, a single pixel, row 8
        // gives 4 and row 15 gives 8, where x runs from 0 to 16 and just fits the 17 columns.
        const int half = (y * 8) / 15;
        for (int x = 8 - half; x <= 8 + half; ++x) img.setPixel(x, y, qRgb(255, 220, 60));
        img.setPixel(8 - half, y, qRgb(0, 0, 0));
        img.setPixel(8 + half, y, qRgb(0, 0, 0));
    }
    for (int x = 0; x < 17; ++x) img.setPixel(x, 15, qRgb(0, 0, 0));
    return picture_or(program_path(app_path, QStringLiteral("\\data\\pictures\\ui\\imgOP.png")), img);
}

// Padding does not shorten: 12345 stays five digits.
QString four_digit_reference(int value) { return QString::number(value).rightJustified(4, QLatin1Char('0')); }

// The zoom loops start at 1 and so never show the templates set up here. show_op_at sets no
// picture on a new icon and no style on a new circle, so those have to come from element 0.
FireIcons::FireIcons(State& state, MapPicture& map, const QImage& target_template, const QImage& op_picture)
    : s_(state) {
    targets_ = &map.add_array<ImageControl>(QStringLiteral("imgTrp"), 0);
    ops_ = &map.add_array<ImageControl>(QStringLiteral("imgOP"), 0);
    circles_ = &map.add_array<ShapeControl>(QStringLiteral("shpOP"), 0);
    ImageControl& trp = (*targets_)(0);
    trp.set_picture(target_template);
    trp.set_visible(false);
    ImageControl& op = (*ops_)(0);
    op.set_picture(op_picture);
    op.set_visible(false);
    ShapeControl& circle = (*circles_)(0);
    circle.set_shape(shape_kind::kCircle);
    circle.set_border_colour(rgb(0, 0, 0));
    circle.set_border_width(1);
    circle.set_back_style(0);
    circle.set_fill_style(fill_style::kTransparent);
    circle.set_visible(false);
}

// The direction depends on prev_zoom_level at the moment of the call, so that field must not
// change between the two zoom methods of one step.
double FireIcons::factor(int level) const { return zoom_halves(level, s_.prev_zoom_level) ? 0.5 : 2.0; }

// --- targets ------------------------------------------------------------------------------------

ImageControl& FireIcons::target_icon(int index) {
    if (!targets_->exists(index)) return targets_->load(index);
    return (*targets_)(index);
}

void FireIcons::show_target_at(int index, const QImage& picture, double x, double y) {
    ImageControl& icon = target_icon(index);
    // The picture decides the size, so it comes before the centring.
    icon.set_picture(picture);
    centre_on(icon, x, y);
    // Clearing the tag brings a deleted slot back; with it left on, the next zoom would hide the
    // icon again.
    icon.set_tag(QString());
    icon.set_visible(true);
}

void FireIcons::place_target(int index, const TargetPictures& pictures, double offset) {
    const ArtyTarget& t = s_.arty_targets[static_cast<std::size_t>(index)];
    const PixelPoint p = grid_to_pixel(s_, four_digit_reference(t.east), four_digit_reference(t.north));
    show_target_at(index, pictures.for_status(t.status), p.x + offset, p.y + offset);
}

// Neither the record nor target_count changes, so the targets after this one keep their indexes.
void FireIcons::delete_target(int index) {
    if (!targets_->exists(index)) return;
    ImageControl& icon = (*targets_)(index);
    icon.set_visible(false);
    icon.set_tag(kDeleted);
}

// --- observation points -------------------------------------------------------------------------

void FireIcons::show_op_at(int index, double x, double y, double diameter) {
    if (!ops_->exists(index)) ops_->load(index);
    if (!circles_->exists(index)) circles_->load(index);
    ImageControl& icon = (*ops_)(index);
    ShapeControl& circle = (*circles_)(index);
    centre_on(icon, x, y);
    // The corner is worked out from the icon's centre: x 200 and diameter 50 give a left edge of
    // 175 and a right edge of 225.
    circle.move(x - diameter / 2, y - diameter / 2, diameter, diameter);
    icon.set_tag(QString());
    circle.set_visible(true);
    icon.set_visible(true);
}

void FireIcons::place_op(int index) {
    const ObservationPoint& op = s_.obs_points[static_cast<std::size_t>(index)];
    const PixelPoint p = grid_to_pixel(s_, four_digit_reference(op.east), four_digit_reference(op.north));
    show_op_at(index, p.x, p.y, op_circle_diameter(op.range, s_.pixperkm));
}

void FireIcons::delete_op(int index) {
    if (ops_->exists(index)) {
        (*ops_)(index).set_visible(false);
        (*ops_)(index).set_tag(kDeleted);
    }
    // The circle gets no tag of its own; zoom_obs_points decides for both by the icon's tag.
    if (circles_->exists(index)) (*circles_)(index).set_visible(false);
}

// --- zoom -----------------------------------------------------------------------------------------

void FireIcons::zoom_arty_targets(int level) {
    const bool halves = factor(level) < 1;
    for (int i = 1; i <= s_.target_count; ++i) {
        if (!targets_->exists(i)) continue;
        ImageControl& icon = (*targets_)(i);
        icon.set_visible(false);
        // Deleted and switched-off icons are moved as well, so their positions still fit the map
        // if they are shown later.
        move_centre(icon, halves);
        icon.set_visible(!is_deleted(icon) && s_.targets_shown);
    }
}

void FireIcons::zoom_obs_points(int level) {
    const double f = factor(level);
    for (int i = 1; i <= s_.op_count; ++i) {
        if (!ops_->exists(i) || !circles_->exists(i)) continue;
        ImageControl& icon = (*ops_)(i);
        ShapeControl& circle = (*circles_)(i);
        icon.set_visible(false);
        circle.set_visible(false);
        move_centre(icon, f < 1);
        const double width = circle.width() * f;
        // Scaling left, top and width by one factor scales the centre too: left 100 and width 40
        // halve to 50 and 20, taking the centre from 120 to 60, in step with the icon's. The width
        // also serves as the height, which keeps the circle round.
        circle.move(circle.left() * f, circle.top() * f, width, width);
        const bool shown = !is_deleted(icon) && s_.ops_shown;
        circle.set_visible(shown);
        icon.set_visible(shown);
    }
}

// --- clear --------------------------------------------------------------------------------------

void FireIcons::clear_targets() {
    // Closing comes first because an open edit dialog would find cur_target at 0 afterwards, and
    // its Update would then work on the template.
    close_target_dialog();
    targets_->unload_all();
    s_.target_count = 0;
    s_.cur_target = 0;
}

void FireIcons::clear_ops() {
    close_op_dialog();
    ops_->unload_all();
    circles_->unload_all();
    // The old records stay in obs_points; with the count at 0 the next new point takes slot 1 and
    // overwrites that one.
    s_.op_count = 0;
    s_.cur_op = 0;
}

}  // namespace vimra
