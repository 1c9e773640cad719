/*
 * Builds controls on a MapPicture and checks how its control arrays manage their elements, how
 * controls store geometry and which control a point hits. Every test makes its own map, so no
 * state passes between them. An array added to the map starts with a design-time element 0 unless
 * std::nullopt is given, and load and unload then add and remove elements in both the array and
 * the map's z-order. The hit tests read that same z-order from the top down.
 */
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/run_time_error.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

// Returns the number of the RunTimeError that f throws, or 0 if f finishes normally. Other
// exception types pass through and fail the test.
int error_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const RunTimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(ControlArray, LoadUnloadAndTheirErrors) {
    MapPicture map;
    auto& icons = map.add_array<ImageControl>(QStringLiteral("imgUnit"));
    EXPECT_TRUE(icons.exists(0));
    EXPECT_TRUE(icons(0).design_time());

    // Loaded out of order on purpose: indices() and iteration must both run in ascending index
    // order, not in load order.
    icons.load(5);
    icons.load(2);
    EXPECT_EQ(icons.indices(), (std::vector<int>{0, 2, 5}));
    std::vector<int> seen;
    for (ImageControl& c : icons) seen.push_back(c.index());
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(icons(5).name(), QStringLiteral("imgUnit"));

    // 360 is for loading an index that is taken, 340 for using or unloading one that is absent,
    // and 362 for unloading the design-time element.
    EXPECT_EQ(error_of([&] { icons.load(5); }), 360);
    EXPECT_EQ(error_of([&] { icons.unload(3); }), 340);
    EXPECT_EQ(error_of([&] { icons(3); }), 340);
    EXPECT_EQ(error_of([&] { icons.unload(0); }), 362);

    icons.unload(5);
    EXPECT_FALSE(icons.exists(5));
    // Elements 0 and 2 are left, so unloading 5 took it out of the z-order as well as out of the
    // array.
    EXPECT_EQ(map.z_order().size(), 2u);
    icons.load(5);  // a slot is reusable
    icons.unload_all();
    EXPECT_EQ(icons.indices(), (std::vector<int>{0}));
}

TEST(ControlArray, LoadedElementCopiesTheLowestElementButStartsHiddenOnTop) {
    MapPicture map;
    auto& labels = map.add_array<LabelControl>(QStringLiteral("lblUser"));
    labels(0).set_caption(QStringLiteral("template"));
    labels(0).set_font_size(12);
    labels(0).set_tag(QStringLiteral("x"));
    labels(0).move(10, 20);
    // Puts another array's control above the label template, so that being last in the z-order
    // below means on top of the whole map, not just of its own array.
    map.add_array<ShapeControl>(QStringLiteral("shpObject")).load(1).set_visible(true);

    LabelControl& added = labels.load(7);
    EXPECT_EQ(added.caption(), QStringLiteral("template"));
    EXPECT_EQ(added.font().size, 12);
    EXPECT_EQ(added.tag(), QStringLiteral("x"));
    EXPECT_EQ(added.left(), 10);
    EXPECT_FALSE(added.visible());
    EXPECT_EQ(map.z_order().back(), &added);
}

TEST(ControlArray, ArraysAreFoundByNameAndKind) {
    MapPicture map;
    // With std::nullopt the array exists but is empty, which is why its count is 0 and not 1.
    map.add_array<ImageControl>(QStringLiteral("imgTrp"), std::nullopt);
    EXPECT_EQ(map.array<ImageControl>(QStringLiteral("imgTrp")).count(), 0);
    // Asking for a known name as the wrong kind throws, as does adding a name twice, while
    // find_array answers an unknown name with nullptr.
    EXPECT_THROW(map.array<LabelControl>(QStringLiteral("imgTrp")), std::logic_error);
    EXPECT_THROW(map.add_array<ImageControl>(QStringLiteral("imgTrp")), std::logic_error);
    EXPECT_EQ(map.find_array(QStringLiteral("imgGS")), nullptr);
}

TEST(ControlGeometry, FractionalPositionsAreKeptExactly) {
    MapPicture map;
    auto& icon = map.add_array<ImageControl>(QStringLiteral("imgUnit"))(0);
    icon.move(284.5, 215.5);
    icon.set_picture(QImage(29, 31, QImage::Format_RGB32));
    icon.bring_to_front();
    EXPECT_EQ(icon.left(), 284.5);
    EXPECT_EQ(icon.top(), 215.5);
    EXPECT_EQ(icon.width(), 29);
    // Drawn at whole pixels, halves to even, keeping its size.
    EXPECT_EQ(icon.pixel_rect(), QRect(284, 216, 29, 31));

    auto& tag = map.add_array<LabelControl>(QStringLiteral("lblUnitName"))(0);
    tag.set_auto_size(true);
    tag.move(270.25, 248.5);
    tag.set_caption(QStringLiteral("1st Battalion"));
    EXPECT_EQ(tag.top(), 248.5);
    EXPECT_EQ(tag.left(), 270.25);
    EXPECT_GT(tag.width(), 0);

    auto& band = map.add_array<LineControl>(QStringLiteral("linRange"))(0);
    band.set_points(10.5, 20.25, 3.75, 8);
    EXPECT_EQ(band.x1(), 10.5);
    EXPECT_EQ(band.y2(), 8);
    // The end points run right to left and bottom to top, yet the rectangle is normalised: x from
    // 3.75 to 10.5 is 6.75 wide, y from 8 to 20.25 is 12.25 high.
    EXPECT_EQ(band.geometry(), QRectF(3.75, 8, 6.75, 12.25));
}

TEST(ControlHitTest, TopmostVisibleImageOrLabelWins) {
    MapPicture map;
    map.resize(200, 200);
    auto& icon = map.add_array<ImageControl>(QStringLiteral("imgUnit"))(0);
    icon.set_picture(QImage(20, 20, QImage::Format_RGB32));
    icon.move(10, 10);
    auto& label = map.add_array<LabelControl>(QStringLiteral("lblUser"))(0);
    label.move(15, 15, 20, 20);
    auto& shape = map.add_array<ShapeControl>(QStringLiteral("shpObject"))(0);
    shape.move(0, 0, 100, 100);
    auto& line = map.add_array<LineControl>(QStringLiteral("linRange"))(0);
    // The line is 5 wide and runs through (17, 17), so it would take that click if lines could be
    // hit.
    line.set_points(0, 17, 100, 17);
    line.set_border_width(5);

    // Loaded later, the label is above the icon; the shape and the line above both let clicks
    // through.
    EXPECT_EQ(map.control_at({17, 17}), &label);
    EXPECT_EQ(map.control_at({12, 12}), &icon);
    EXPECT_EQ(map.control_at({50, 50}), nullptr);
    // The label covers 15 up to but not including 35 on both axes, so 34.9 hits it and 35 misses.
    EXPECT_EQ(map.control_at({34.9, 34.9}), &label);
    EXPECT_EQ(map.control_at({35, 35}), nullptr);

    icon.bring_to_front();
    EXPECT_EQ(map.control_at({17, 17}), &icon);
    icon.send_to_back();
    EXPECT_EQ(map.control_at({17, 17}), &label);
    EXPECT_EQ(map.z_order().front(), &icon);

    label.set_visible(false);
    EXPECT_EQ(map.control_at({17, 17}), &icon);
    icon.set_enabled(false);
    EXPECT_EQ(map.control_at({17, 17}), nullptr);
}

}  // namespace
}  // namespace vimra
