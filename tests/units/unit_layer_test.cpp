// The units on the map: where placing, moving, dropping on the overview and zooming put each
// unit's icon, name tag, overview marker and points, and what the unit file commands are told.

#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/colour.h"
#include "platform/core/conventions.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/unit_pictures_folder.h"
#include "units/unit_graphics.h"
#include "units/unit_graphics_loader.h"
#include "units/unit_layer.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

using testing_units::kSmall;
using testing_units::solid;

// Fill colours expected on overview markers for the two forces.
constexpr std::int32_t kBlue = rgb(51, 102, 255);
constexpr std::int32_t kRed = rgb(255, 0, 0);

// A flat sheet is enough, since the tests depend on the picture's size and not on its content.
QImage plain(int w, int h) { return solid(QSize(w, h), qRgb(230, 225, 200)); }

// A map view of the sample sheet's size (2650 x 2030 at 50 %, overview 246 x 188) with the unit
// layer on it and the complete unit pictures.
struct UnitLayerTest : ::testing::Test {
    // Declared before scoped, which refers to it, and therefore destroyed after it.
    ScriptedUiServices script;
    ScopedUi scoped{script};
    testing_units::ProgramFolder folder;
    std::unique_ptr<State> s = std::make_unique<State>();
    // Comes after the state because the view it owns refers to that state, and members are
    // destroyed in reverse order.
    QWidget client;
    MapView* view = nullptr;  // owned by the client
    std::unique_ptr<UnitGraphics> graphics;
    // Declared last among the owners: the layer holds a plain pointer to the graphics and refers
    // to the state and the view, so it has to go first.
    std::unique_ptr<UnitLayer> layer;
    int info_shown = 0;

    // The order counts. The picture files must exist before the graphics load them, and the map
    // and overview pictures must be in the state before the view works out its geometry.
    void SetUp() override {
        folder.write_complete();
        folder.write_picture(QStringLiteral("data/pictures/tacger/Company/inf.gif"),
                             solid(QSize(29, 31), qRgb(1, 2, 3)));
        folder.write_picture(QStringLiteral("data/pictures/tacger/Company/zoom/inf.gif"),
                             solid(kSmall, qRgb(4, 5, 6)));
        s->app_path = folder.root();
        s->pic_map050 = plain(2650, 2030);
        s->pic_overview = plain(246, 188);
        client.resize(1014, 694);
        view = new MapView(*s, &client);
        view->init_geometry(1014, 694);
        // Grid references are derived from this extent, so it has to match the 2650 x 2030 sheet
        // set above.
        compute_grid_extent(*s, 2650, 2030);
        graphics = std::make_unique<UnitGraphics>(folder.root());
        // A fatal failure here makes the test framework skip the test body, which would otherwise
        // run with a null layer.
        ASSERT_EQ(load_unit_graphics(*graphics, QStringLiteral("help@vimra.test")),
                  UnitGraphicsStatus::Loaded);
        layer = std::make_unique<UnitLayer>(*s, *view, QStringLiteral("help@vimra.test"));
        layer->set_graphics(graphics.get());
        // Counts the requests to refresh the information panel, so tests can check when the layer
        // asks for it.
        layer->show_unit_info = [this] { ++info_shown; };
    }

    // What the add/edit dialog leaves behind: the record in slot unit_count.
    Unit& dialog_writes(const QString& side = QStringLiteral("bluefor"),
                        const QString& name = QStringLiteral("1st Bn")) {
        // Returned by reference so that a test can alter the record before it is placed. The unit
        // colour differs from both force colours, which lets tests see that the overview marker
        // follows the side.
        Unit& u = testing_units::dialog_writes(*s, name, side);
        u.color = rgb(200, 40, 40);
        return u;
    }
    int place(int x, int y, const QString& side = QStringLiteral("bluefor")) {
        dialog_writes(side);
        // Read before placing, because a successful placement raises unit_count. With no units
        // yet, the slot is 0 and the count afterwards 1.
        const int slot = s->unit_count;
        layer->place_unit_on_map(x, y);
        return slot;
    }

    ImageControl& icon(int i) const { return layer->icon(i); }
    LabelControl& tag(int i) const { return layer->tag(i); }
    ShapeControl& marker(int i) const { return layer->marker(i); }
    // Map width / overview outer width (and heights): 2650 / 248, 2030 / 190.
    QPointF marker_for(const ImageControl& c) const {
        // The outer size is the 246 x 188 overview plus two pixels each way. An icon at (185.5,
        // 284.5) gives a marker at about (17.36, 26.63).
        return {c.left() / (2650.0 / 248.0), c.top() / (2030.0 / 190.0)};
    }
    void expect_tag_under_icon(int i) const {
        // The tag starts two pixels below the icon and shares its horizontal centre: an icon at
        // top 284.5 with height 31 puts the tag at 317.5.
        EXPECT_DOUBLE_EQ(tag(i).top(), icon(i).top() + icon(i).height() + 2);
        EXPECT_DOUBLE_EQ(tag(i).left() + tag(i).width() / 2, icon(i).left() + icon(i).width() / 2);
    }
};

// --- placing ----------------------------------------------------------------------------------

struct PlacementCase {
    // The first three members set up the case; the rest are the icon geometry expected after a
    // click at (200, 300).
    int level;
    bool pref_small;
    bool symbol;
    double left, top, width, height;
};

// Centring a 29 x 31 icon gives 200 - 14.5 = 185.5 and 300 - 15.5 = 284.5. The quarter case gives
// 200 - 7.25 = 192.75 and 300 - 7.75 = 292.25; the small symbol gives 200 - 7.5 = 192.5 and 300 -
// 8 = 292. The preference for small units has an effect at level 1 alone.
TEST_F(UnitLayerTest, NewIconsAreCentredOnTheClickAtEveryLevel) {
    const PlacementCase cases[] = {
        {2, true, false, 185.5, 284.5, 29, 31},
        {3, true, false, 185.5, 284.5, 29, 31},
        {1, false, false, 185.5, 284.5, 29, 31},
        // The normal preview is centred by a quarter, then the 15 x 16 picture replaces it.
        {1, true, false, 192.75, 292.25, 15, 16},
        // A tactical symbol is composed small at once and centred by half.
        {1, true, true, 192.5, 292, 15, 16},
        {2, true, true, 185.5, 284.5, 29, 31},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " small " << c.pref_small << " symbol " << c.symbol);
        // The cases share one layer, so each round adds a unit in the next slot beside the earlier
        // ones.
        s->zoom_level = static_cast<std::int16_t>(c.level);
        s->pref_small_units = c.pref_small;
        Unit& u = dialog_writes();
        if (c.symbol) {
            u.symbol_size = QStringLiteral("Company");
            u.symbol_file = QStringLiteral("\\inf.gif");
        }
        const int slot = s->unit_count;
        layer->place_unit_on_map(200, 300);
        ASSERT_EQ(s->unit_count, slot + 1);
        EXPECT_EQ(s->cur_unit, slot);
        EXPECT_DOUBLE_EQ(icon(slot).left(), c.left);
        EXPECT_DOUBLE_EQ(icon(slot).top(), c.top);
        EXPECT_EQ(icon(slot).geometry().size(), QSizeF(c.width, c.height));
        EXPECT_TRUE(icon(slot).visible());
        // The icon keeps its fractions while the record holds whole pixels, with ties going to the
        // even number: 192.75 becomes 193, 185.5 becomes 186 and 284.5 becomes 284.
        EXPECT_EQ(s->units[slot].left, static_cast<std::int16_t>(round_half_even(c.left)));
        EXPECT_EQ(s->units[slot].top, static_cast<std::int16_t>(round_half_even(c.top)));
    }
}

TEST_F(UnitLayerTest, PlacingShowsTheTagBelowAndTheSideColouredMarker) {
    s->unit_names_shown = true;
    const int first = place(200, 300);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(layer->imgUnit().count(), 1);  // the first unit takes the controls of slot 0
    EXPECT_EQ(s->units[0].left, 186);        // 185.5, tie to even
    EXPECT_EQ(s->units[0].top, 284);         // 284.5
    EXPECT_EQ(tag(0).caption(), QStringLiteral("1st Bn"));
    expect_tag_under_icon(0);
    EXPECT_TRUE(tag(0).visible());
    EXPECT_EQ(marker(0).fill_colour(), kBlue);  // the side's colour, not the unit's
    EXPECT_EQ(marker(0).border_colour(), 0);
    EXPECT_TRUE(marker(0).visible());
    EXPECT_EQ(marker(0).geometry().topLeft(), marker_for(icon(0)));
    EXPECT_FALSE(s->units_saved);
    EXPECT_EQ(info_shown, 0);  // placing leaves the panel alone

    s->unit_names_shown = false;
    // Both placement flags are set to show that placing clears the first and leaves the second to
    // its caller.
    s->place_cont = s->place_exit = true;
    const int second = place(1000, 800, QStringLiteral("opfor"));
    const int third = place(1000, 900, QStringLiteral("neutral"));
    EXPECT_EQ(layer->imgUnit().count(), 3);
    EXPECT_EQ(marker(second).fill_colour(), kRed);
    EXPECT_EQ(marker(third).fill_colour(), kRed);  // anything but "bluefor" is Red Force
    EXPECT_FALSE(tag(second).visible());
    EXPECT_FALSE(s->place_cont);
    EXPECT_TRUE(s->place_exit);  // the caller ends that mode
}

TEST_F(UnitLayerTest, TheFirstUnitAfterDeleteAllIsNotMarkedDeleted) {
    // Slot 0 has its controls before any unit is placed and they are reused, so a mark left on
    // them has to be cleared by the placement.
    icon(0).set_tag(QStringLiteral("del"));
    place(200, 300);
    EXPECT_FALSE(layer->is_deleted(0));
}

TEST_F(UnitLayerTest, TheRedrawPathOnlyRebuildsTheIcon) {
    s->unit_names_shown = true;
    place(200, 300);
    const QRectF tag_before = tag(0).geometry();
    // Set to true so that a redraw which marked the units as changed would be noticed.
    s->units_saved = true;
    s->units[0].name = QStringLiteral("Renamed");
    s->units[0].side = QStringLiteral("opfor");
    // With this flag set, placing works on the current unit and takes no new slot.
    s->editing_unit = true;
    layer->place_unit_on_map(500, 600);
    EXPECT_EQ(s->unit_count, 1);
    EXPECT_TRUE(s->units_saved);
    // 500 - 14.5 = 485.5 and 600 - 15.5 = 584.5; the record rounds the latter to the even 584.
    EXPECT_DOUBLE_EQ(icon(0).left(), 485.5);
    EXPECT_EQ(s->units[0].top, 584);
    EXPECT_EQ(tag(0).caption(), QStringLiteral("Renamed"));
    // Just the corner is compared, because the new caption may change the tag's size.
    EXPECT_EQ(tag(0).geometry().topLeft(), tag_before.topLeft());  // the tag keeps its place
    EXPECT_EQ(marker(0).fill_colour(), kRed);
}

// The small error picture is put into the icon, which is then kept hidden. The unit still counts
// and its overview marker still shows where it stands.
TEST_F(UnitLayerTest, AMissingSmallSymbolIsCountedButStaysHidden) {
    s->zoom_level = 1;
    Unit& u = dialog_writes();
    u.symbol_size = QStringLiteral("Platoon");
    u.symbol_file = QStringLiteral("\\inf.gif");
    layer->place_unit_on_map(200, 300);
    EXPECT_EQ(s->unit_count, 1);
    EXPECT_FALSE(icon(0).visible());
    EXPECT_TRUE(marker(0).visible());
    EXPECT_EQ(icon(0).picture().pixel(0, 0), testing_units::kErrorSmall);
}

TEST_F(UnitLayerTest, AFailedPlacementIsReportedAndTheRetryUsesTheSlotsControls) {
    place(200, 300);
    // A normal-size symbol picture that is not there fails the placement half-way.
    Unit& u = dialog_writes();
    u.symbol_size = QStringLiteral("Platoon");
    u.symbol_file = QStringLiteral("\\inf.gif");
    // A placement that fails must not reach the step that marks the units as changed.
    s->units_saved = true;
    // The error is reported in a message box, which needs an answer for the call to return.
    script.set_auto_ok(true);
    layer->place_unit_on_map(400, 300);
    EXPECT_EQ(script.messages(),
              QStringList{QStringLiteral(
                  "An error occured. Please report this to\nhelp@vimra.test. Error number is 53")});
    EXPECT_EQ(s->unit_count, 1);
    EXPECT_TRUE(s->units_saved);
    EXPECT_TRUE(layer->imgUnit().exists(1));  // what was done stays done

    script.clear_records();
    // The failure left unit_count at 1, so this writes slot 1 again, this time without a symbol.
    dialog_writes();
    layer->place_unit_on_map(400, 300);
    // The controls left over from the failed attempt make the layer announce a retry and take them
    // over, which is why the array then holds two icons and not three.
    EXPECT_EQ(script.messages(),
              QStringList{QStringLiteral("An error occured. Trying to continue placing the unit.")});
    EXPECT_EQ(s->unit_count, 2);
    EXPECT_EQ(layer->imgUnit().count(), 2);
    EXPECT_TRUE(icon(1).visible());
    EXPECT_DOUBLE_EQ(icon(1).left(), 385.5);
}

// --- moving -----------------------------------------------------------------------------------

TEST_F(UnitLayerTest, MovingTakesTheTagMarkerAndFirstPathNodeAlong) {
    s->unit_names_shown = true;
    place(200, 300);
    Unit& u = s->units[0];
    // Path nodes are numbered from 1. Nodes 2 and 3 get far-off values to show that a move shifts
    // the first one alone.
    u.wpt_count = 3;
    u.wpt_points[2] = {700, 700};
    u.wpt_points[3] = {800, 900};
    u.hidden = -1;  // moving shows the icon whatever the flag
    s->units_saved = true;
    // The drag offset is subtracted from the drop point: 100 - 5 = 95 and 200 - 6 = 194.
    s->drag_dx = 5;
    s->drag_dy = 6;
    layer->move_unit(100, 200);
    EXPECT_EQ(icon(0).geometry(), QRectF(95, 194, 29, 31));
    EXPECT_EQ(u.left, 95);
    EXPECT_EQ(u.top, 194);
    EXPECT_TRUE(icon(0).visible());
    expect_tag_under_icon(0);
    EXPECT_TRUE(tag(0).visible());
    EXPECT_EQ(marker(0).geometry().topLeft(), marker_for(icon(0)));
    EXPECT_EQ(s->cur_waypt, 1);
    // The first node goes to the icon's new centre, 95 + 14.5 and 194 + 15.5.
    EXPECT_EQ(u.wpt_points[1], (MapPoint{110, 210}));  // 109.5 and 209.5 to even
    EXPECT_EQ(u.wpt_points[2], (MapPoint{700, 700}));
    EXPECT_EQ(u.wpt_count, 3);
    EXPECT_EQ(info_shown, 1);
    EXPECT_FALSE(s->units_saved);
    // Icon and tag come to the front of the map's controls.
    const auto& z = view->picMap()->z_order();
    // The end of the list is the front, so the tag has to be raised after the icon to lie above
    // it.
    EXPECT_EQ(z.back(), &tag(0));
    EXPECT_EQ(z[z.size() - 2], &icon(0));
}

TEST_F(UnitLayerTest, ADropOnTheOverviewCentresTheUnitOnThatMapPoint) {
    s->unit_names_shown = true;
    place(200, 300);
    place(900, 900);
    // Another unit is made current first, to show that the dropped icon decides which unit moves.
    s->cur_unit = 0;
    s->units_saved = true;
    // 2650 / 248 x 124 = 1325, 2030 / 190 x 95 = 1015.
    layer->picOverviewMap_DragDrop(icon(1), 124, 95);
    EXPECT_EQ(s->cur_unit, 1);
    // The overview point becomes the icon's centre, so half the icon is taken off and no drag
    // offset applies.
    EXPECT_DOUBLE_EQ(icon(1).left(), 1325 - 14.5);
    EXPECT_DOUBLE_EQ(icon(1).top(), 1015 - 15.5);
    EXPECT_TRUE(icon(1).visible());
    expect_tag_under_icon(1);
    EXPECT_TRUE(tag(1).visible());
    EXPECT_EQ(marker(1).geometry().topLeft(), marker_for(icon(1)));
    EXPECT_EQ(s->units[1].wpt_points[1], (MapPoint{1325, 1015}));
    EXPECT_FALSE(s->units_saved);
    // Here the icon ends up in front, unlike after a move on the map, where the tag does.
    EXPECT_EQ(view->picMap()->z_order().back(), &icon(1));
}

TEST_F(UnitLayerTest, DraggingOverTheOverviewShowsTheMapReference) {
    QString panel1, east, north;
    view->set_status = [&](int panel, const QString& text) {
        if (panel == 1) panel1 = text;
    };
    layer->show_unit_position = [&](const QString& e, const QString& n) {
        east = e;
        north = n;
    };
    place(200, 300);
    // 2650 / 246 x 123 = 1325, 2030 / 188 x 94 = 1015: the inner size, not the outer.
    layer->picOverviewMap_DragOver(icon(0), 123, 94, DragState::Over);
    // The expected text is worked out from the map pixel under the pointer, so the test ties the
    // scaling to the inner size without fixing grid numbers.
    const GridText g = pixel_to_grid(*s, 1325, 1015);
    EXPECT_EQ(panel1, QStringLiteral("Eastern: ") + g.east + QStringLiteral(" - Northern: ") + g.north);
    EXPECT_EQ(east, g.east);
    EXPECT_EQ(north, g.north);
}

// --- zoom -------------------------------------------------------------------------------------

struct ZoomFixture : UnitLayerTest {
    // A unit whose icon stands at (left, top) on the current level.
    int unit_at(double left, double top) {
        const int slot = place(300, 300);
        // Moving just the icon gives round starting numbers, while the record keeps the position
        // from placing at (300, 300).
        icon(slot).move(left, top);
        return slot;
    }
    void step(int to) {
        // The state still holds the old level while the units are rescaled, and both level fields
        // follow afterwards. The next step relies on them as its starting level.
        layer->zoom_units(to);
        s->prev_zoom_level = s->zoom_level = static_cast<std::int16_t>(to);
    }
};

TEST_F(ZoomFixture, IconsKeepTheirCentresThroughZoomSteps) {
    // The centre is (214.5, 115.5). Doubled and less half the icon, this gives 414.5 and 215.5,
    // and both ties go to the even number.
    const int slot = unit_at(200, 100);
    step(3);
    EXPECT_DOUBLE_EQ(icon(slot).top(), 216);   // nearest(15.5 + 200)
    EXPECT_DOUBLE_EQ(icon(slot).left(), 414);  // nearest(14.5 + 400), 414.5 to even
    step(2);
    // The way back takes a quarter of the icon off the halved position: 216 / 2 - 7.75 = 100.25
    // and 414 / 2 - 7.25 = 199.75, which restores (200, 100).
    EXPECT_DOUBLE_EQ(icon(slot).top(), 100);  // nearest(108 - 7.75)
    EXPECT_DOUBLE_EQ(icon(slot).left(), 200);

    s->pref_small_units = true;
    step(1);
    // Half the centre is (107.25, 57.75). Less half of 15 x 16 this is (99.75, 49.75), rounded to
    // (100, 50).
    EXPECT_EQ(icon(slot).geometry(), QRectF(100, 50, 15, 16));
    step(2);
    EXPECT_EQ(icon(slot).geometry(), QRectF(200, 100, 29, 31));  // 199.5 and 99.5 to even

    // Normal-size icons at level 1 follow formulas of their own, with a pixel of correction after
    // rounding, so going down and up again does not return to the start.
    s->pref_small_units = false;
    step(1);
    // nearest((200 + 7.25) / 2 - 29 / 3) - 1 and nearest((100 + 7.75) / 2 - 31 / 3) - 1.
    EXPECT_EQ(icon(slot).geometry(), QRectF(93, 43, 29, 31));
    step(2);
    // nearest(200.5) + 1 and nearest(101.5) - 1: Left gains a pixel while Top loses one.
    EXPECT_EQ(icon(slot).geometry(), QRectF(201, 101, 29, 31));
    // Placing at y 300 gave 284.5, stored as 284, and that value survives the zoom steps.
    EXPECT_EQ(s->units[slot].top, 284);  // the record is not rewritten
}

TEST_F(ZoomFixture, PointsAreRescaledInPlace) {
    const int slot = unit_at(200, 100);
    Unit& u = s->units[slot];
    u.aoo_count = 3;
    u.aoo_points[1] = {5, 7};
    u.aoo_points[2] = {3, -5};
    u.aoo_points[3] = {1000, 2000};
    // Entries past the count are not part of the area, so this one must keep its value.
    u.aoo_points[4] = {11, 11};  // beyond the count
    u.wpt_count = 2;
    u.wpt_points[1] = {215, 116};
    u.wpt_points[2] = {9, 13};
    step(1);
    EXPECT_EQ(u.aoo_points[1], (MapPoint{2, 4}));  // 2.5 and 3.5 to even
    // Ties go to the even number for negative values as well: 1.5 becomes 2 and -2.5 becomes -2.
    EXPECT_EQ(u.aoo_points[2], (MapPoint{2, -2}));
    EXPECT_EQ(u.aoo_points[3], (MapPoint{500, 1000}));
    EXPECT_EQ(u.aoo_points[4], (MapPoint{11, 11}));
    EXPECT_EQ(u.wpt_points[2], (MapPoint{4, 6}));
    step(2);
    // Halving loses the odd pixel, so doubling does not bring (5, 7) back: it went to (2, 4) and
    // returns as (4, 8).
    EXPECT_EQ(u.aoo_points[1], (MapPoint{4, 8}));
    EXPECT_EQ(u.wpt_points[1], (MapPoint{216, 116}));
}

TEST_F(ZoomFixture, DeletedHiddenAndSmallEchelonSymbolsStayHidden) {
    s->unit_names_shown = true;
    const int plain_unit = unit_at(200, 100);
    const int deleted = unit_at(400, 100);
    const int hidden = unit_at(600, 100);
    const int company = place(800, 300);
    // The symbol is entered after placing, so the icon starts with its type picture, and the zoom
    // steps have to take the symbol from the record.
    s->units[company].symbol_size = QStringLiteral("Company");
    s->units[company].symbol_file = QStringLiteral("\\inf.gif");
    const int lower_case = place(1000, 300);
    s->units[lower_case].symbol_size = QStringLiteral("company");  // not the echelon folder
    icon(deleted).set_tag(QStringLiteral("del"));
    s->units[hidden].hidden = -1;
    for (int i : {deleted, hidden}) {
        // The controls are hidden by hand because writing the record's flag does not touch them.
        // The zoom must then keep them hidden.
        icon(i).set_visible(false);
        tag(i).set_visible(false);
    }

    const QPointF deleted_before = icon(deleted).geometry().topLeft();
    step(3);
    EXPECT_NE(icon(deleted).geometry().topLeft(), deleted_before);  // rescaled all the same
    step(2);
    step(1);
    for (int i : {plain_unit, lower_case}) {
        EXPECT_TRUE(icon(i).visible()) << i;
        EXPECT_TRUE(tag(i).visible()) << i;
        expect_tag_under_icon(i);
    }
    // The tags of hidden units still follow their icons, so they are in place when shown again.
    for (int i : {deleted, hidden, company}) {
        EXPECT_FALSE(icon(i).visible()) << i;
        EXPECT_FALSE(tag(i).visible()) << i;
        expect_tag_under_icon(i);
    }
    // Leaving level 1 brings the echelon symbol back, while the deleted mark and the hidden flag
    // go on applying.
    step(2);
    EXPECT_TRUE(icon(company).visible());
    EXPECT_FALSE(icon(hidden).visible());
    EXPECT_FALSE(icon(deleted).visible());

    // View > Units hid every icon: a zoom step shows them again; names off keep tags hidden.
    s->unit_names_shown = false;
    for (int i = 0; i < s->unit_count; ++i) {
        icon(i).set_visible(false);
        tag(i).set_visible(false);
    }
    step(3);
    // Icon visibility is decided anew from the record at a zoom step, so hiding the control by
    // itself does not last.
    EXPECT_TRUE(icon(plain_unit).visible());
    EXPECT_FALSE(tag(plain_unit).visible());
    expect_tag_under_icon(plain_unit);
}

TEST_F(ZoomFixture, SmallIconsAtLevelOneAreRebuiltFromTheLists) {
    s->pref_small_units = true;
    const int slot = unit_at(200, 100);
    // Without a type picture the unit's colour shows around the echelon marker.
    Unit& u = s->units[slot];
    // Picture 0 leaves the type layer out, so the corner pixel is the unit's own colour.
    u.type_picture = 0;
    step(1);
    EXPECT_EQ(icon(slot).picture().size(), kSmall);
    EXPECT_EQ(icon(slot).picture().pixel(0, 0), to_qcolor(u.color).rgb());
    step(2);
    EXPECT_EQ(icon(slot).picture().size(), QSize(29, 31));

    // A unit recoloured since (as editing does) zooms with its new colour, and the steps leave
    // the lists' background, which the add/edit dialog takes as its colour, as it was.
    u.color = rgb(10, 200, 10);
    // Two different colours, so that a step which changed a list's background, or swapped the two,
    // would be noticed.
    graphics->normal().set_background_colour(rgb(1, 2, 3));
    graphics->small().set_background_colour(rgb(4, 5, 6));
    step(1);
    EXPECT_EQ(icon(slot).picture().pixel(0, 0), qRgb(10, 200, 10));
    step(2);
    EXPECT_EQ(icon(slot).picture().pixel(0, 0), qRgb(10, 200, 10));
    EXPECT_EQ(graphics->normal().background_colour(), rgb(1, 2, 3));
    EXPECT_EQ(graphics->small().background_colour(), rgb(4, 5, 6));
}

TEST_F(ZoomFixture, ThePanelIsRefreshedOnlyWhenShownAndOnlyWithUnits) {
    bool panel_shown = true;
    layer->unit_panel_visible = [&] { return panel_shown; };
    // Runs before any unit exists, although the panel counts as shown.
    step(3);
    EXPECT_EQ(info_shown, 0);  // no units: nothing happens at all
    unit_at(200, 100);
    step(2);
    // Placing does not ask for a refresh, so the count of 1 comes from the zoom step.
    EXPECT_EQ(info_shown, 1);
    panel_shown = false;
    step(3);
    EXPECT_EQ(info_shown, 1);
}

// --- the unit file commands' view ---------------------------------------------------------------

TEST_F(UnitLayerTest, LoadedUnitsArePlacedAndTakenBackWhole) {
    place(200, 300);
    s->unit_names_shown = true;
    Unit& u = s->units[1];
    // Copying the placed unit gives slot 1 a complete record. The unit count stays at 1, so the
    // load works from the slot number it is given.
    u = s->units[0];
    u.side = QStringLiteral("opfor");
    u.name = QStringLiteral("Loaded");
    u.hidden = -1;
    s->cur_unit = 1;
    // The point is the icon's top left corner and is taken over unrounded, not centred as a click
    // would be.
    ASSERT_TRUE(layer->place_loaded_unit(1, QPointF(40.25, 60.5)));
    EXPECT_EQ(layer->icon_top_left(1), QPointF(40.25, 60.5));
    EXPECT_EQ(layer->icon_size(1), QSizeF(29, 31));
    EXPECT_FALSE(layer->is_deleted(1));
    EXPECT_FALSE(icon(1).visible());  // hidden units stay hidden
    // Names are switched on, yet the unit's hidden flag keeps its tag and overview marker out of
    // sight along with the icon.
    EXPECT_FALSE(tag(1).visible());
    EXPECT_FALSE(marker(1).visible());
    EXPECT_EQ(marker(1).fill_colour(), kRed);
    EXPECT_EQ(marker(1).geometry().topLeft(), marker_for(icon(1)));
    expect_tag_under_icon(1);

    layer->remove_loaded_unit(1);
    EXPECT_FALSE(layer->imgUnit().exists(1));
    EXPECT_FALSE(layer->lblUnitName().exists(1));
    EXPECT_FALSE(layer->shpUnit().exists(1));
    // Slot 0 keeps its controls and they are just hidden, while those of slot 1 are removed from
    // the arrays.
    layer->remove_loaded_unit(0);
    EXPECT_FALSE(icon(0).visible());
    EXPECT_TRUE(layer->imgUnit().exists(0));
}

TEST_F(UnitLayerTest, ALoadedSymbolWithoutAnyPictureIsRefusedLeavingNothing) {
    // The file goes after the graphics were loaded, so the refusal shows that the error picture is
    // read at composition time.
    folder.remove(QStringLiteral("data/pictures/bluefor/error.gif"));
    Unit& u = s->units[1];
    reset_unit(u);
    u.symbol_size = QStringLiteral("Squad");
    u.symbol_file = QStringLiteral("\\missing.gif");
    s->cur_unit = 1;
    EXPECT_FALSE(layer->place_loaded_unit(1, QPointF(10, 10)));
    // Unlike a failed click placement, which leaves its controls for a retry, a refused load must
    // take its own away again.
    EXPECT_FALSE(layer->imgUnit().exists(1));
    EXPECT_FALSE(layer->shpUnit().exists(1));
}

}  // namespace
}  // namespace vimra
