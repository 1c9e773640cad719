// The View menu's toggles on a whole main window: each command inverts its item's check mark once,
// however it comes (menu, shortcut, toolbar button), flips its kind's flag, shades its button while
// the kind is shown and shows or hides the kind's controls; Ctrl+H takes the map image away.

#include "app/frm_map.h"
#include "app/toolbar.h"
#include "app/wire_view.h"
#include "map/find_coordinate.h"
#include "map/find_marker.h"
#include "map/frm_enter_coord.h"
#include "map/map_view.h"
#include "model/state.h"
#include "model/vb_bool.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/ui/manual_timer.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

using testing_units::kLand;

struct ViewToggles : testing_units::MainWindowTest {
    void SetUp() override {
        ManualTimer::set_real_timers(false);
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        w.reset();
        ManualTimer::set_real_timers(true);
    }

    MapPicture* map() const { return w->view().picMap(); }
    bool checked(const char* item) const { return w->action(item)->isChecked(); }
    QRgb pixel(QPoint p) const { return map()->grab(QRect(p, QSize(1, 1))).toImage().pixel(0, 0); }

    // A unit written by the add/edit dialog and put on the map at (x, y).
    void place_unit(int x, int y) {
        testing_units::dialog_writes(*s, QStringLiteral("Unit %1").arg(s->unit_count));
        w->unit_layer().place_unit_on_map(x, y);
    }
    template <class T>
    ControlArray<T>& controls(const char* name, int first, int last) {
        // The kinds that are wired already have their arrays on the map (some with element 0).
        const QString n = QString::fromLatin1(name);
        auto& a = map()->find_array(n) ? map()->array<T>(n) : map()->add_array<T>(n, std::nullopt);
        for (int i = first; i <= last; ++i) {
            if (!a.exists(i)) a.load(i);
            a(i).set_visible(true);
        }
        return a;
    }
};

struct Toggle {
    const char* item;
    const char* button;  // nullptr: no toolbar button
    bool State::*flag;   // nullptr: the check mark is all it has
};

const Toggle kToggles[] = {
    {"mnuViewGrid", "cmdGrid", &State::grid_shown},
    {"mnuViewUnit", nullptr, nullptr},
    {"mnuShowUnitName", "cmdUnitName", &State::unit_names_shown},
    {"mnuUnitOrientation", "cmdOrientation", &State::orientation_shown},
    {"mnuShowAOO", "cmdShowOP", &State::aoo_shown},
    {"mnuShowWaypoints", "cmdWaypoints", &State::waypts_shown},
    {"mnuShowArrows", nullptr, &State::arrows_shown},
    {"mnuViewObjective", nullptr, nullptr},
    {"mnuShowDrawings", nullptr, &State::map_areas_shown},
    {"mnuShowPolylines", nullptr, &State::polylines_shown},
    {"mnuShowArtyTargets", nullptr, &State::targets_shown},
    {"mnuViewOP", nullptr, &State::ops_shown},
    {"mnuShowGS", nullptr, &State::gs_shown},
    {"mnuShowLabels", nullptr, &State::labels_shown},
    {"mnuShowMap", nullptr, nullptr},
};

TEST_F(ViewToggles, EveryCommandInvertsItsMarkOnceAndItsFlagAndShadesItsButton) {
    for (const Toggle& t : kToggles) {
        SCOPED_TRACE(t.item);
        QAction* item = w->action(t.item);
        const bool start_mark = item->isChecked();
        const bool start_flag = t.flag ? s.get()->*t.flag : start_mark;
        EXPECT_EQ(start_mark, start_flag);  // they agree at start
        if (t.button) {
            EXPECT_FALSE(is_shaded(w->button(t.button)));
        }

        // Twice through the menu, then twice through the button where there is one.
        std::vector<std::function<void()>> commands{[&] { item->trigger(); }, [&] { item->trigger(); }};
        if (t.button) {
            commands.push_back([&] { w->button(t.button)->click(); });
            commands.push_back([&] { w->button(t.button)->click(); });
        }
        bool expected = start_mark;
        for (const auto& run : commands) {
            run();
            expected = !expected;
            EXPECT_EQ(item->isChecked(), expected);
            if (t.flag) {
                EXPECT_EQ(s.get()->*t.flag, expected);
            }
            if (t.button) {
                EXPECT_EQ(is_shaded(w->button(t.button)), expected);
            }
        }
    }
}

TEST_F(ViewToggles, TheMarkIsInvertedWhateverTheFlagHolds) {
    // Finishing an area of operations switches them on without checking the item.
    s->aoo_shown = true;
    w->button("cmdShowOP")->click();
    EXPECT_FALSE(s->aoo_shown);
    EXPECT_TRUE(checked("mnuShowAOO"));
    EXPECT_FALSE(is_shaded(w->button("cmdShowOP")));
}

TEST_F(ViewToggles, TheGridComesAndGoes) {
    const auto row_has_grid = [&] {
        const QImage row = map()->grab(QRect(0, 300, 400, 1)).toImage();
        for (int x = 0; x < row.width(); ++x)
            if (row.pixel(x, 0) != kLand) return true;
        return false;
    };
    EXPECT_FALSE(row_has_grid());
    w->button("cmdGrid")->click();
    EXPECT_TRUE(row_has_grid());
    w->action("mnuViewGrid")->trigger();
    EXPECT_FALSE(row_has_grid());
}

TEST_F(ViewToggles, CtrlHHidesTheMapImageAndASecondBringsItBack) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const QPoint p(120, 130);
    ASSERT_EQ(pixel(p), kLand);
    QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_FALSE(checked("mnuShowMap"));
    EXPECT_EQ(pixel(p), qRgb(255, 255, 255));
    QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(checked("mnuShowMap"));
    EXPECT_EQ(pixel(p), kLand);

    // A zoom step checks "Map" again and the image returns.
    w->action("mnuShowMap")->trigger();
    w->mnuZoomIn_Click();
    EXPECT_TRUE(checked("mnuShowMap"));
    EXPECT_EQ(pixel(p), kLand);
}

TEST_F(ViewToggles, HiddenAndDeletedUnitsStayInvisible) {
    place_unit(200, 200);
    place_unit(300, 200);
    place_unit(400, 200);
    ASSERT_EQ(s->unit_count, 3);
    UnitLayer& units = w->unit_layer();
    s->units[1].hidden = kTrue;
    units.icon(1).set_visible(false);
    units.icon(2).set_tag(QStringLiteral("del"));
    units.icon(2).set_visible(false);
    const auto icons = [&] {
        return std::vector<bool>{units.icon(0).visible(), units.icon(1).visible(), units.icon(2).visible()};
    };
    const auto tags = [&] {
        return std::vector<bool>{units.tag(0).visible(), units.tag(1).visible(), units.tag(2).visible()};
    };
    const std::vector<bool> none{false, false, false}, first{true, false, false};

    w->button("cmdUnitName")->click();  // names on: only the shown unit's tag
    EXPECT_EQ(tags(), first);
    w->action("mnuViewUnit")->trigger();  // units off
    EXPECT_EQ(icons(), none);
    EXPECT_EQ(tags(), none);
    w->action("mnuViewUnit")->trigger();  // units on: neither the hidden nor the deleted one
    EXPECT_EQ(icons(), first);
    EXPECT_EQ(tags(), first);

    w->action("mnuShowUnitName")->trigger();  // names off hides every tag
    EXPECT_EQ(tags(), none);
    w->action("mnuViewUnit")->trigger();  // units off, then names on: no icon, so no tag
    w->action("mnuShowUnitName")->trigger();
    EXPECT_TRUE(s->unit_names_shown);
    EXPECT_EQ(tags(), none);
    w->action("mnuViewUnit")->trigger();  // units on brings the tags of the units it shows
    EXPECT_EQ(icons(), first);
    EXPECT_EQ(tags(), first);
}

TEST_F(ViewToggles, ObjectivesAndLabelsFollowTheirMarkOrFlag) {
    auto& labels = controls<LabelControl>("lblObject", 0, 1);
    auto& shapes = controls<ShapeControl>("shpObject", 0, 1);
    auto& user = controls<LabelControl>("lblUser", 1, 3);
    s->objective_count = 2;
    s->label_count = 3;
    user(2).set_tag(QStringLiteral("del"));
    user(2).set_visible(false);

    w->action("mnuViewObjective")->trigger();
    for (int i : {0, 1}) EXPECT_FALSE(labels(i).visible() || shapes(i).visible()) << i;
    w->action("mnuViewObjective")->trigger();
    for (int i : {0, 1}) EXPECT_TRUE(labels(i).visible() && shapes(i).visible()) << i;

    user(3).set_visible(false);  // out of step: the flag, not an inversion, decides
    w->action("mnuShowLabels")->trigger();
    for (int i : {1, 2, 3}) EXPECT_FALSE(user(i).visible()) << i;
    w->action("mnuShowLabels")->trigger();
    EXPECT_TRUE(user(1).visible());
    EXPECT_FALSE(user(2).visible());  // deleted
    EXPECT_TRUE(user(3).visible());
}

TEST_F(ViewToggles, FireSupportIconsAreInvertedOneByOneSkippingDeletedOnes) {
    auto& trp = controls<ImageControl>("imgTrp", 1, 3);
    auto& op = controls<ImageControl>("imgOP", 1, 2);
    auto& circle = controls<ShapeControl>("shpOP", 1, 2);
    auto& gs = controls<ImageControl>("imgGS", 1, 2);
    s->target_count = 3;
    s->op_count = 2;
    s->gs_count = 2;
    trp(2).set_tag(QStringLiteral("del"));
    trp(2).set_visible(false);
    op(2).set_tag(QStringLiteral("del"));
    op(2).set_visible(false);
    circle(2).set_visible(false);
    circle(1).set_visible(false);  // the circle goes its own way
    gs(1).set_tag(QStringLiteral("del"));
    gs(1).set_visible(false);

    w->action("mnuShowArtyTargets")->trigger();
    EXPECT_FALSE(trp(1).visible() || trp(2).visible() || trp(3).visible());
    // A target placed while targets are hidden is visible; the next toggle inverts it too.
    trp.load(4).set_visible(true);
    s->target_count = 4;
    w->action("mnuShowArtyTargets")->trigger();
    EXPECT_TRUE(trp(1).visible() && trp(3).visible());
    EXPECT_FALSE(trp(2).visible() || trp(4).visible());

    w->action("mnuViewOP")->trigger();
    EXPECT_FALSE(op(1).visible());
    EXPECT_TRUE(circle(1).visible());
    EXPECT_FALSE(op(2).visible() || circle(2).visible());  // deleted: icon and circle stay hidden

    w->action("mnuShowGS")->trigger();
    EXPECT_FALSE(gs(1).visible() || gs(2).visible());
    w->action("mnuShowGS")->trigger();
    EXPECT_FALSE(gs(1).visible());
    EXPECT_TRUE(gs(2).visible());
}

TEST_F(ViewToggles, TogglesOfKindsNotOnTheMapChangeOnlyTheirFlags) {
    s->target_count = s->op_count = s->gs_count = s->label_count = s->objective_count = 5;
    for (const char* item :
         {"mnuShowArtyTargets", "mnuViewOP", "mnuShowGS", "mnuShowLabels", "mnuViewObjective"})
        w->action(item)->trigger();
    EXPECT_FALSE(s->targets_shown || s->ops_shown || s->gs_shown || s->labels_shown);
}

TEST_F(ViewToggles, FindCoordinateOpensItsDialogFromTheMenuAndTheButton) {
    int shown = 0;
    QObject scope;  // a call left waiting when no dialog shows dies with the test
    const auto cancel_when_up = [&] {
        QTimer::singleShot(0, &scope, [&] {
            auto* dialog = qobject_cast<FrmEnterCoord*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ++shown;
            dialog->cmdCancel()->click();
        });
    };
    cancel_when_up();
    w->action("mnuFindCoord")->trigger();
    cancel_when_up();
    w->button("cmdFindCoord")->click();
    EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace vimra
