// The mission dialog through the main window: the order of its checks, what an accepted mission
// stores, the icon it places, the patterns the map then shows, the limit and the toolbar.

#include "annotations/missions/gs_fixture.h"
#include "app/toolbar.h"
#include "map/grid_reference.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPainter>

#include <optional>
#include <string>

namespace vimra {
namespace {

using testing_missions::GsWindowTest;
using testing_missions::Typed;

// These texts are compared whole with what the scripted message box recorded, so the line break
// inside this one counts as well.
const QString kNoCoordinate = QStringLiteral("You must either enter a valid coordinate, or select\none by "
                                             "pressing the 'select coord. from map' button");
const QString kRate = QStringLiteral("Rate must be a value from 1 to 6.");
const QString kShells = QStringLiteral("Please enter total number of shells in this barrage.");
// An empty length and one of nothing but blanks both end in this message, while "abc" is taken as
// 0.
const QString kLength = QStringLiteral("You must set a line length.");
// The limit also holds below zero: -40000 gets this message, -300 is stored as it is.
const QString kLineTooLong = QStringLiteral("The line length must be at most 32767 meters.");

using GsChecks = GsWindowTest;

TEST_F(GsChecks, EachRefusalInItsOrderStoresNothing) {
    // Most refusals show the exclamation icon, so only the rows that expect none name an icon.
    struct Case {
        Typed typed;
        QString message;
        MsgIcon icon = MsgIcon::Exclamation;
    };
    // Starts from a mission the dialog would accept and applies the one change, so a refusal can
    // only come from the fields that the row names.
    const auto typed = [](auto change) {
        Typed t;
        change(t);
        return t;
    };
    // Where a row breaks two rules, its message shows which check runs first. With pattern 2 and
    // neither direction nor length, the direction is asked for; once direction 1 is chosen, the
    // length is. The 6.5 row shows that the rate's range is tested on the number as typed: a rate
    // is stored with halves going to the even neighbour, so 6.5 would otherwise pass as 6. Shells
    // are stricter than the line length: "3x" is refused here, while a length of "1500m" is read
    // as 1500.
    const Case cases[] = {
        // The coordinate hint comes first, even before the pattern.
        {typed([](Typed& t) { t.east = t.north = "0000", t.pattern = -1; }), kNoCoordinate, MsgIcon::None},
        {typed([](Typed& t) { t.pattern = -1; }), QStringLiteral("You must select a pattern.")},
        {typed([](Typed& t) { t.pattern = 2; }), QStringLiteral("You must select a line direction.")},
        {typed([](Typed& t) { t.pattern = 2, t.direction = 1; }), kLength},
        {typed([](Typed& t) { t.pattern = 2, t.direction = 1, t.length = "   "; }), kLength},
        {typed([](Typed& t) { t.pattern = 2, t.direction = 1, t.length = "40000"; }), kLineTooLong},
        {typed([](Typed& t) { t.rate = "0.5"; }), kRate},
        {typed([](Typed& t) { t.rate = "6.5"; }), kRate},
        {typed([](Typed& t) { t.rate = ""; }), kRate},
        {typed([](Typed& t) { t.rate = "3x"; }), kRate},
        {typed([](Typed& t) { t.shells = ""; }), kShells},
        {typed([](Typed& t) { t.shells = "3x"; }), kShells},
        {typed([](Typed& t) { t.shells = "40000"; }), kShells},
        // Then the grid reference.
        {typed([](Typed& t) { t.east = "5"; }),
         QStringLiteral("Please enter at least two digits in each field."), MsgIcon::None},
        {typed([](Typed& t) { t.north = "5.3"; }), QStringLiteral("Please enter only digits in each field."),
         MsgIcon::None},
    };
    for (const Case& c : cases) {
        script.clear_records();
        // Each row gets a dialog of its own, because a pattern or direction clicked for one row
        // would still be chosen for the next.
        ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
            type(d, c.typed);
            // The answer has to be queued before the press, since the message box comes up while
            // the click is still being handled.
            script.answer(MsgAnswer::OK);
            press(d, "cmdUpdate");
            // Exactly one record means that the checks stop at the first refusal. It is an ASSERT
            // because the next lines index record 0.
            ASSERT_EQ(script.records().size(), 1u) << c.message.toStdString();
            EXPECT_EQ(script.records()[0].text, c.message);
            EXPECT_EQ(script.records()[0].icon, c.icon) << c.message.toStdString();
            // Every entry stays as typed.
            EXPECT_EQ(box(d, "txtRate")->text(), QString::fromLatin1(c.typed.rate));
            EXPECT_EQ(box(d, "txtLongdata")->text(), QString::fromLatin1(c.typed.east));
            // A refusal leaves the dialog open, so it has to be closed here before the next row
            // can open another.
            press(d, "cmdCancel");
        }));
        EXPECT_EQ(s->gs_count, 0) << c.message.toStdString();
    }
}

TEST_F(GsChecks, AReferenceOffTheMapPutsBothBoxesBack) {
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        // The east value is the one accepted elsewhere together with north 5860, so it is north
        // 3299 that leads off the map. Both boxes are put back all the same, unlike the refusals
        // above, which leave the entries as typed.
        type(d, Typed{.east = "4892", .north = "3299"});
        script.answer(MsgAnswer::OK);
        press(d, "cmdUpdate");
        EXPECT_EQ(script.messages(),
                  QStringList{QStringLiteral("Please enter a coordinate within the map boundries.")});
        EXPECT_EQ(box(d, "txtLongdata")->text(), QStringLiteral("0000"));
        EXPECT_EQ(box(d, "txtLatdata")->text(), QStringLiteral("0000"));
        press(d, "cmdCancel");
    }));
    EXPECT_EQ(s->gs_count, 0);
}

TEST_F(GsChecks, ClearTakesThePatternChoiceAway) {
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        type(d, Typed{});
        press(d, "cmdClear");
        // 999 is the dialog's value for "nothing chosen", for the pattern as for the direction.
        EXPECT_EQ(d.chosen_pattern, 999);
        EXPECT_EQ(box(d, "txtBattery")->text(), QString());
        EXPECT_EQ(box(d, "txtLongdata")->text(), QStringLiteral("0000"));
        // Fills the boxes again but clicks no pattern. The coordinate check, which comes first,
        // then passes, and the refusal can only come from the choice that Clear took away.
        type(d, Typed{.pattern = -1});
        script.answer(MsgAnswer::OK);
        press(d, "cmdUpdate");
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral("You must select a pattern.")});
        press(d, "cmdCancel");
    }));
}

using GsStore = GsWindowTest;

TEST_F(GsStore, ANewDialogChoosesNothingAndShowsNoLineFrame) {
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        EXPECT_EQ(d.chosen_pattern, 999);
        EXPECT_EQ(d.chosen_direction, 999);
        // The option group reports no selection as -1, while the dialog's own fields use 999, so
        // both are checked.
        EXPECT_EQ(d.optPattern().selected(), -1);
        EXPECT_EQ(d.optAngle().selected(), -1);
        EXPECT_FALSE(d.frmLine()->isVisible());
        EXPECT_EQ(d.cmdUpdate()->text(), QStringLiteral("OK"));
        EXPECT_EQ(d.cmdCancel()->text(), QStringLiteral("Exit"));
        // Pattern 2 is the line, the one pattern that needs a direction and a length; 3 is a
        // circle, so the frame goes again.
        choose_pattern(d, 2);
        EXPECT_TRUE(d.frmLine()->isVisible());
        choose_pattern(d, 3);
        EXPECT_FALSE(d.frmLine()->isVisible());
        EXPECT_EQ(d.chosen_pattern, 3);
        press(d, "cmdCancel");
    }));
    // The next one starts afresh.
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        EXPECT_EQ(d.chosen_pattern, 999);
        press(d, "cmdCancel");
    }));
}

// The line frame comes and goes with the pattern; the dialog keeps its size and every button its
// place meanwhile, so the button under the pointer stays the one the user aimed at.
TEST_F(GsStore, TheDialogKeepsItsSizeAndItsButtonsWhileTheLineFrameShowsOrHides) {
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        // Lets pending layout events run first; otherwise the places measured as the reference
        // could be those from before the layout settled.
        QApplication::processEvents();
        // Collects the dialog's size and then the rectangle of each button outside the line frame.
        // The positions are mapped to the dialog, so buttons with different parents can be
        // compared and a container that moves shows up too.
        const auto layout = [&d] {
            QList<QRect> places{QRect(QPoint(), d.size())};
            for (QPushButton* b : d.findChildren<QPushButton*>()) {
                // Those of the frame itself are laid out only once it shows.
                if (!d.frmLine()->isAncestorOf(b)) places << QRect(b->mapTo(&d, QPoint()), b->size());
            }
            return places;
        };
        const QList<QRect> before = layout();
        // The sequence shows the frame, hides it, shows it again and hides it for another circle,
        // so both directions of the change are compared with the same reference.
        for (const int pattern : {2, 0, 2, 4}) {
            choose_pattern(d, pattern);
            QApplication::processEvents();
            EXPECT_EQ(d.frmLine()->isVisible(), pattern == 2);
            EXPECT_EQ(layout(), before) << "pattern " << pattern;
        }
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 728);
        press(d, "cmdCancel");
    }));
}

TEST_F(GsStore, TheFiveOptionsInTheirOrder) {
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        const char* const captions[] = {"Rad 100", "Rad 200", "Rad 400", "Rad 1000", "Line"};
        // The index of an option is not its place on screen: "Rad 100" stands first but has index
        // 4, and "Line" stands last with index 2. The index is what a mission stores as its
        // pattern, so a new order on screen must not renumber the options.
        const int indices[] = {4, 0, 1, 3, 2};
        int previous_x = -1;
        for (int k = 0; k < 5; ++k) {
            QAbstractButton* b = d.optPattern().button(indices[k]);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), QString::fromLatin1(captions[k]));
            // Each button must stand to the right of the one before it, which ties the caption
            // order to the screen and not just to the index table.
            EXPECT_GT(b->x(), previous_x);
            previous_x = b->x();
        }
        press(d, "cmdCancel");
    }));
}

TEST_F(GsStore, AnAcceptedMissionIsStoredAndItsIconCentredAtOnce) {
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        // No direction is clicked and the length stays empty, which a circle allows.
        type(d, Typed{.pattern = 0, .rate = "2.5", .shells = "24"});
        box(d, "txtStart")->setText(QStringLiteral("0600"));
        box(d, "txtEnd")->setText(QStringLiteral("0630"));
        press(d, "cmdUpdate");
        EXPECT_TRUE(script.messages().isEmpty());
        // The dialog stays for the next mission, its coordinate boxes back at the start.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(box(d, "txtLongdata")->text(), QStringLiteral("0000"));
        EXPECT_EQ(box(d, "txtBattery")->text(), QStringLiteral("2nd Battery"));
        EXPECT_EQ(d.chosen_pattern, 0);
        // Clicks no pattern, so this mission is accepted only because pattern 0 is still chosen
        // from the one before.
        type(d, Typed{.east = "48", .north = "58", .pattern = -1, .rate = "3.5"});
        press(d, "cmdUpdate");
        press(d, "cmdCancel");
    }));
    ASSERT_EQ(s->gs_count, 2);
    EXPECT_EQ(s->cur_gs, 2);
    // Missions are stored from slot 1, in step with the icons, whose element 0 is the template.
    const GsMission& m = s->gs_missions[1];
    EXPECT_EQ(m.east, QStringLiteral("4892"));
    EXPECT_EQ(m.north, QStringLiteral("5860"));
    EXPECT_EQ(m.battery, QStringLiteral("2nd Battery"));
    EXPECT_EQ(m.barrage_start, QStringLiteral("0600"));
    EXPECT_EQ(m.barrage_end, QStringLiteral("0630"));
    // Halves go to the even neighbour: 2.5 is stored as 2, and the second mission's 3.5 as 4.
    EXPECT_EQ(m.rate, 2);
    EXPECT_EQ(m.shells, 24);
    EXPECT_EQ(m.pattern, QStringLiteral("0"));
    // An untouched circle keeps the dialog's "none".
    EXPECT_EQ(m.line_direction, 999);
    EXPECT_EQ(m.line_length, 0);
    EXPECT_EQ(s->gs_missions[2].rate, 4);
    // A two-digit entry is filled up with zeros on the right, so 48 becomes 4800 and not 0048.
    EXPECT_EQ(s->gs_missions[2].east, QStringLiteral("4800"));
    EXPECT_EQ(s->gs_missions[2].north, QStringLiteral("5800"));

    EXPECT_TRUE(icon(1).visible());
    EXPECT_EQ(icon(1).geometry().center(), QPointF(1000, 800));
    // The second reference lies 92 units west and 60 south of the first. At this zoom a unit is
    // half a pixel, so the icon stands 46 pixels to the left of 1000 and 30 below 800; y grows
    // downwards while north grows upwards.
    EXPECT_EQ(icon(2).geometry().center(), QPointF(954, 830));
    EXPECT_FALSE(icon(0).visible());  // the template
}

TEST_F(GsStore, TheLineLengthIsTheNumberItsTextStartsWithAndOnlyALineChecksIt) {
    struct Case {
        const char* length;
        int pattern;
        int then_pattern;           // clicked after the length is typed; -1 none
        std::optional<int> stored;  // nullopt: refused
    };
    // For a line, the leading number counts and text without one gives 0; beyond 32767 either way
    // the mission is refused, and a fraction is enough, as 32767.5 shows. For a circle the length
    // never causes a refusal: 1500m is still stored as 1500, but 40000 and 99999 become 0.
    const Case cases[] = {
        {"1500m", 2, -1, 1500},
        {"abc", 2, -1, 0},  // not empty: what it starts with, nothing
        {"2000.5", 2, -1, 2000},
        {"-300", 2, -1, -300},
        {"32767", 2, -1, 32767},
        {"32767.5", 2, -1, std::nullopt},
        {"-40000", 2, -1, std::nullopt},
        {"abc", 2, 0, 0},  // the line given up for Rad 200
        {"40000", 2, 0, 0},
        {"1500m", 0, -1, 1500},  // a circle keeps its hidden length
        {"99999", 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " pattern " + std::to_string(c.pattern));
        script.clear_records();
        // The accepted rows pile up in the same state, so each row is measured against the count
        // before it and not against a fixed number.
        const int before = s->gs_count;
        ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
            type(d, Typed{.pattern = c.pattern, .direction = 0, .length = c.length});
            // Changing from the line to a circle hides the length box but leaves its text there,
            // which is how an unusable length can reach the OK button under a circle.
            if (c.then_pattern >= 0) choose_pattern(d, c.then_pattern);
            script.answer(MsgAnswer::OK);
            press(d, "cmdUpdate");
            press(d, "cmdCancel");
        }));
        if (!c.stored) {
            EXPECT_EQ(script.messages(), QStringList{kLineTooLong});
            EXPECT_EQ(s->gs_count, before);
            continue;
        }
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
        ASSERT_EQ(s->gs_count, before + 1);
        // The newest mission is in the slot whose number equals the count, because slot 0 is not
        // used for missions.
        const GsMission& m = s->gs_missions[static_cast<std::size_t>(s->gs_count)];
        EXPECT_EQ(m.line_length, *c.stored);
        // What is stored is the pattern clicked last, as text.
        EXPECT_EQ(m.pattern, QString::number(c.then_pattern >= 0 ? c.then_pattern : c.pattern));
    }
}

TEST_F(GsStore, AMissionPlacedWhileMissionsAreHiddenIsShown) {
    w->action("mnuShowGS")->trigger();
    // Makes sure the menu item really switched the missions off; without that, a visible icon
    // would prove nothing.
    ASSERT_FALSE(s->gs_shown);
    place(Typed{});
    EXPECT_TRUE(icon(1).visible());
}

TEST_F(GsStore, ADoubleQuoteIsRefusedAsItIsTyped) {
    // The message comes up in the middle of the simulated typing, so each one is answered
    // automatically.
    script.set_auto_ok(true);
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        for (const char* name : {"txtBattery", "txtStart", "txtEnd"}) {
            script.clear_records();
            QLineEdit* b = box(d, name);
            b->setFocus();
            // Sends single key presses instead of setting the text, since the quote is refused key
            // by key. The two quotes give two messages and are left out, while the other
            // characters stay. The mission file encloses these three fields in double quotes, so
            // one inside the text would clash with the format.
            QTest::keyClicks(b, QStringLiteral("2nd \"A\" B"));
            EXPECT_EQ(b->text(), QStringLiteral("2nd A B")) << name;
            ASSERT_EQ(script.messages().size(), 2) << name;
            EXPECT_TRUE(script.messages()[0].contains(QStringLiteral("double quote"))) << name;
        }
        press(d, "cmdCancel");
    }));
}

TEST_F(GsStore, The501stMissionIsRefused) {
    // Sets the count directly instead of placing 500 missions; at the limit the menu shows the
    // message and no dialog opens.
    s->gs_count = 500;
    script.answer(MsgAnswer::OK);
    EXPECT_FALSE(in_new_dialog([](FrmGS&) {}));
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral(
                                     "No more than 500 GS missions allowed.\nYou must delete some first.")});
    EXPECT_EQ(script.records()[0].icon, MsgIcon::Exclamation);

    // With one slot left the dialog does open. The first OK takes slot 500 without a message; the
    // second stores nothing and brings up the single message counted below.
    s->gs_count = 499;
    script.clear_records();
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        type(d, Typed{});
        press(d, "cmdUpdate");
        script.answer(MsgAnswer::OK);
        press(d, "cmdUpdate");
        press(d, "cmdCancel");
    }));
    EXPECT_EQ(s->gs_count, 500);
    EXPECT_EQ(script.messages().size(), 1);
}

TEST_F(GsStore, NewModeTakesTheToolbarAndExitGivesItBack) {
    QAbstractButton* add_units = w->button("cmdAddUnits");
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        EXPECT_FALSE(add_units->isEnabled());
        press(d, "cmdCancel");
    }));
    EXPECT_TRUE(add_units->isEnabled());
    // Closing by the window frame does not go through the Exit button, so it needs its own check
    // that the toolbar is given back.
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) { d.reject(); }));  // the close box
    EXPECT_TRUE(add_units->isEnabled());
}

TEST_F(GsStore, DeleteInNewModeHidesTheLastPlacedAndKeepsThePattern) {
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        // Deleting asks for confirmation each time, so a Yes is queued before each press.
        script.answer(MsgAnswer::Yes);
        press(d, "cmdDel");  // nothing placed yet: only the entries go
        type(d, Typed{.pattern = 1});
        press(d, "cmdUpdate");
        script.answer(MsgAnswer::Yes);
        press(d, "cmdDel");
        EXPECT_EQ(script.messages().back(), QStringLiteral("Delete this general support target?"));
        // Delete empties the boxes but leaves the pattern chosen, whereas Clear sets it back to
        // 999.
        EXPECT_EQ(d.chosen_pattern, 1);
        EXPECT_EQ(box(d, "txtShells")->text(), QString());
        EXPECT_TRUE(d.isVisible());
        press(d, "cmdCancel");
    }));
    // A deleted mission keeps its slot and still counts. Its icon is hidden and tagged "del", and
    // that is how it differs from a mission that is merely not shown.
    ASSERT_EQ(s->gs_count, 1);
    EXPECT_FALSE(icon(1).visible());
    EXPECT_EQ(icon(1).tag(), QStringLiteral("del"));
}

TEST_F(GsStore, SelectCoordFromMapFillsTheBoxesFromTheNextClickOnTheMap) {
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        type(d, Typed{});
        script.answer(MsgAnswer::OK);
        press(d, "cmdSelectCoord");
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral("Click on the map to set the coordinates.")});
        // The dialog steps aside so that the map can be clicked; it comes back with the click
        // below.
        EXPECT_FALSE(d.isVisible());
    }));
    // Takes the middle of the part of the map that is on screen, so the click is sure to land on
    // the map.
    const QPoint p = map().visibleRegion().boundingRect().center();
    // Works out the expected reference by the map's own conversion. Its text carries a decimal
    // point, which the boxes do not, so the point is removed before comparing.
    const GridText g = pixel_to_grid(*s, static_cast<std::int16_t>(p.x()), static_cast<std::int16_t>(p.y()));
    // The click itself brings the dialog back, so it has to run as the opening action; the result
    // is false if no dialog appears.
    const bool shown = with_modal<FrmGS>(
        [&] { click_map(p); },
        [&](FrmGS& d) {
            EXPECT_EQ(box(d, "txtLongdata")->text(), QString(g.east).remove(u'.'));
            EXPECT_EQ(box(d, "txtLatdata")->text(), QString(g.north).remove(u'.'));
            EXPECT_EQ(box(d, "txtBattery")->text(), QStringLiteral("2nd Battery"));  // the rest as it was
            EXPECT_EQ(d.cmdUpdate()->text(), QStringLiteral("OK"));
            press(d, "cmdUpdate");
            press(d, "cmdCancel");
        });
    EXPECT_TRUE(shown);
    ASSERT_EQ(s->gs_count, 1);
    // The expected centre is computed from the stored reference and not from the clicked point, so
    // the check covers what the mission actually keeps.
    EXPECT_EQ(icon(1).geometry().center(),
              QPointF(grid_to_pixel(*s, s->gs_missions[1].east, s->gs_missions[1].north).x,
                      grid_to_pixel(*s, s->gs_missions[1].east, s->gs_missions[1].north).y));
}

TEST_F(GsStore, IconsKeepTheirMapPointsThroughTheZoom) {
    place(Typed{});
    place(Typed{.east = "48", .north = "58"});
    // A newly opened dialog can delete a mission placed through an earlier one: it takes the last
    // placed, here mission 2.
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        script.answer(MsgAnswer::Yes);
        press(d, "cmdDel");
        press(d, "cmdCancel");
    }));
    w->mnuZoomOut_Click();
    // One step out halves the map coordinates, (1000, 800) to (500, 400), and each step in doubles
    // them.
    EXPECT_EQ(icon(1).geometry().center(), QPointF(500, 400));
    EXPECT_EQ(icon(1).width(), 26);
    EXPECT_TRUE(icon(1).visible());
    EXPECT_FALSE(icon(2).visible());  // deleted
    // Hides the missions between two zoom steps: the icons must still move with the map while
    // hidden, and zooming must not bring them back.
    w->action("mnuShowGS")->trigger();
    w->mnuZoomIn_Click();
    EXPECT_EQ(icon(1).geometry().center(), QPointF(1000, 800));
    EXPECT_FALSE(icon(1).visible());  // missions hidden
    w->mnuZoomIn_Click();
    EXPECT_EQ(icon(1).geometry().center(), QPointF(2000, 1600));
    w->action("mnuShowGS")->trigger();
    EXPECT_TRUE(icon(1).visible());
    // Showing all missions again must leave out the deleted one, so the "del" state outlives both
    // the zoom and the menu item.
    EXPECT_FALSE(icon(2).visible());
}

// --- the patterns on the map -------------------------------------------------------------------

bool dark(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }

using GsDrawing = GsWindowTest;

TEST_F(GsDrawing, AnEastWestLineOf2000MetresAtLevel2) {
    place(Typed{.pattern = 2, .direction = 1, .length = "2000"});
    icon(1).set_visible(false);  // the icon covers the middle of the pattern
    const QImage img = render(QRect(900, 750, 200, 100));
    // At this zoom 2000 meters are 100 pixels, centred on the mission at x 1000, so the line runs
    // from about 950 to 1050. The samples lie just inside both ends, and 940 and 1060 below lie
    // outside.
    for (const int x : {952, 960, 1000, 1040, 1048}) {
        int black = 0;
        for (int y = 780; y < 820; ++y) black += dark(img.pixel(x, y)) ? 1 : 0;
        // Counting down the 40 rows from 780 to 819 gives the thickness of the line, which must be
        // 4 pixels at each sample.
        EXPECT_EQ(black, 4) << x;
        EXPECT_TRUE(dark(img.pixel(x, 800))) << x;
    }
    for (const int x : {940, 1060}) EXPECT_FALSE(dark(img.pixel(x, 800))) << x;
}

TEST_F(GsDrawing, ARadius400CircleAtLevel1) {
    w->mnuZoomOut_Click();
    ASSERT_EQ(s->zoom_level, 1);
    // Zooming changes which reference lies under a pixel, so the one for (500, 400) is worked out
    // at level 1.
    const GridText g = pixel_to_grid(*s, 500, 400);
    const QString east = QString(g.east).remove(u'.');
    const QString north = QString(g.north).remove(u'.');
    // Typed holds bare character pointers, so these byte arrays must live until place() has
    // returned.
    const QByteArray e = east.toLatin1(), n = north.toLatin1();
    place(Typed{.east = e.constData(), .north = n.constData(), .pattern = 1});
    ASSERT_EQ(icon(1).geometry().center(), QPointF(500, 400));
    icon(1).set_visible(false);
    const QImage img = render(QRect(450, 350, 100, 100));
    // Looks for the ring at an offset from the centre and allows one pixel of play along the ring,
    // not across it: for (0, -10) it tests x 499 to 501 at y 390.
    const auto ring_at = [&](int dx, int dy) {
        for (int k = -1; k <= 1; ++k)
            if (dark(img.pixel(500 + dx + (dy ? k : 0), 400 + dy + (dx ? k : 0)))) return true;
        return false;
    };
    // A radius of 400 meters is 10 pixels at level 1, half of what it is at level 2. On the right
    // side the ring may also fall one pixel further in.
    EXPECT_TRUE(dark(img.pixel(510, 400)) || dark(img.pixel(509, 400)));
    EXPECT_TRUE(ring_at(0, -10));
    EXPECT_TRUE(ring_at(0, 10));
    EXPECT_TRUE(ring_at(-10, 0));
    // The circle is only an outline: its centre and a point halfway out stay clear, and so does a
    // point 4 pixels beyond the ring.
    EXPECT_FALSE(dark(img.pixel(500, 400)));
    EXPECT_FALSE(dark(img.pixel(505, 400)));
    EXPECT_FALSE(dark(img.pixel(514, 400)));
}

TEST_F(GsDrawing, ADeletedMissionsPatternGoesAtOnce) {
    place(Typed{.pattern = 3});
    icon(1).set_visible(false);
    // Pattern 3 has a radius of 1000 meters, 50 pixels at level 2, so its ring crosses (1050,
    // 800). Each call paints the map anew, so the two calls show it before and after the delete.
    const auto ring = [this] { return dark(render(QRect(900, 700, 200, 200)).pixel(1050, 800)); };
    // Without a ring at the start, its absence at the end would say nothing about the delete.
    ASSERT_TRUE(ring());
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        script.answer(MsgAnswer::Yes);
        press(d, "cmdDel");  // the one placed last in this run
        press(d, "cmdCancel");
    }));
    EXPECT_FALSE(ring());
}

}  // namespace
}  // namespace vimra
