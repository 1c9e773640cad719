// The arrow and polyline lists on the main window: Delete and its renumbering, Find with the blink
// and the return of the list, Delete all, and what a clear or a file command leaves them.

#include "lines_window.h"

#include "map/find_marker.h"
#include "platform/canvas/shape_control.h"

#include <QFile>
#include <QTemporaryDir>

namespace vimra::testing_units {
namespace {

// Opens the lists through the window's menu and works them as a user would. Both lists are of one
// class and are told apart by window name. They are looked up afresh on each call because a list
// can be deleted during a test, after which the lookup gives null; a stored pointer would dangle.
struct LineLists : LinesWindowTest {
    FrmDeleteLines* arrow_list() const { return window<FrmDeleteLines>("frmDeleteArrows"); }
    FrmDeleteLines* polyline_list() const { return window<FrmDeleteLines>("frmDeletePolylines"); }
    // Sends a real click to the viewport, which is where an item view takes its mouse events and
    // whose coordinates visualItemRect uses. Setting the row directly would not go through the
    // mouse handling under test.
    void select(FrmDeleteLines* list, int row) {
        QListWidget* l = list->list();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    QStringList entries(FrmDeleteLines* list) const {
        QStringList out;
        for (int i = 0; i < list->list()->count(); ++i) out << list->list()->item(i)->text();
        return out;
    }
    // The tips lie at x 100, 200 and 300, so tip_x tells which arrow a place holds after a
    // deletion has moved them.
    void three_arrows() {
        for (int i = 0; i < 3; ++i) s->arrows[i] = Arrow{0, 5, 10, 10, 100 * (i + 1), 50, 0, 0, 0, 0};
        s->arrow_count = 3;
    }
};

TEST_F(LineLists, DeletingTheSecondOfThreeArrowsRenumbers) {
    three_arrows();
    w->action("mnuDelteArrows")->trigger();
    ASSERT_NE(arrow_list(), nullptr);
    EXPECT_TRUE(arrow_list()->isVisible());
    EXPECT_EQ(entries(arrow_list()),
              (QStringList{QStringLiteral("Arrow no. 1"), QStringLiteral("Arrow no. 2"),
                           QStringLiteral("Arrow no. 3")}));
    // Nothing is chosen when the list opens, so there is nothing for Delete to act on.
    EXPECT_FALSE(arrow_list()->cmdDelete()->isEnabled());
    select(arrow_list(), 1);
    EXPECT_TRUE(arrow_list()->cmdDelete()->isEnabled());
    // Set so that the check after the deletion shows it being cleared: the map no longer matches
    // what was saved.
    s->arrows_saved = true;
    arrow_list()->cmdDelete()->click();
    EXPECT_EQ(entries(arrow_list()),
              (QStringList{QStringLiteral("Arrow no. 1"), QStringLiteral("Arrow no. 2")}));
    EXPECT_EQ(s->arrow_count, 2);
    // The third arrow has moved down to index 1. Entries are numbered by place, so the list reads
    // 1 and 2, not 1 and 3.
    EXPECT_EQ(s->arrows[1].tip_x, 300);
    EXPECT_FALSE(s->arrows_saved);
    // The deletion also drops the choice. If the buttons stayed on, a second press could act on
    // the arrow that moved into the freed place.
    EXPECT_FALSE(arrow_list()->cmdFind()->isEnabled());
    EXPECT_FALSE(arrow_list()->cmdDelete()->isEnabled());
}

// Down on the list chooses an entry as a click does: Find and Delete come on and act on it, and
// after the deletion the keys choose again.
TEST_F(LineLists, AnEntryChosenWithTheArrowKeysActsAsAClick) {
    // The second entry is at a different index in each kind, arrows[1] but polylines[2], because
    // arrows are stored from 0 and polylines from 1. Hence a function for each case.
    struct Case {
        const char* menu;
        const char* window;
        std::int32_t (*second)(const State&);  // where the second listed item lies
    };
    const Case cases[] = {
        {"mnuDelteArrows", "frmDeleteArrows", [](const State& st) { return st.arrows[1].tip_x; }},
        {"mnuDeletePolylines", "frmDeletePolylines",
         [](const State& st) { return st.polylines[2].nodes[1].x; }},
    };
    three_arrows();
    for (int i = 1; i <= 3; ++i) {
        s->polylines[i].nodes[1] = {100 * i, 50};
        s->polylines[i].next_node = 2;
    }
    // One past the three complete lines; with 3 here the last would count as still being drawn and
    // would not be listed.
    s->polyline_cur = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        w->action(c.menu)->trigger();
        FrmDeleteLines* list = window<FrmDeleteLines>(c.window);
        ASSERT_NE(list, nullptr);
        // With no current entry the first Down goes to the first row and the second to row 1.
        QTest::keyClick(list->list(), Qt::Key_Down);
        QTest::keyClick(list->list(), Qt::Key_Down);
        EXPECT_EQ(list->list()->currentRow(), 1);
        EXPECT_TRUE(list->cmdFind()->isEnabled());
        EXPECT_TRUE(list->cmdDelete()->isEnabled());
        list->cmdDelete()->click();
        EXPECT_EQ(c.second(*s), 300);
        EXPECT_FALSE(list->cmdDelete()->isEnabled());
        // One Down is enough to reach the first entry again, as the deletion left none current.
        // The marker then confirms it: the first item is at x 100 and the circle starts 16 to the
        // left of its centre, at 84.
        QTest::keyClick(list->list(), Qt::Key_Down);
        EXPECT_TRUE(list->cmdFind()->isEnabled());
        list->cmdFind()->click();
        EXPECT_EQ(w->find_marker().shpFindgrid().left(), 100 - 16);
        // Runs the blinking to its end, so that no find is still active when the next case opens
        // its list.
        for (int i = 0; i < FindMarker::kBlinks; ++i) w->find_marker().tmrTimer().tick();
    }
}

TEST_F(LineLists, FindAtLevelThreeBlinksAndBringsTheListBack) {
    three_arrows();
    s->arrows[1].tip_x = 1000;
    s->arrows[1].tip_y = 500;
    // The arrow stays at (1000, 500) in its record but is drawn at twice that at level 3. The
    // circle is centred on (2000, 1000), which puts its corner at 1984 and 984.
    w->mnuZoomIn_Click();
    w->action("mnuDelteArrows")->trigger();
    select(arrow_list(), 1);
    arrow_list()->cmdFind()->click();
    EXPECT_FALSE(arrow_list()->isVisible());
    EXPECT_TRUE(s->arrow_find_active);
    const ShapeControl& circle = w->find_marker().shpFindgrid();
    EXPECT_EQ(circle.left(), 1984);
    EXPECT_EQ(circle.top(), 984);
    const QScrollBar* h = w->view().scrlHmap();
    // The tip should be in the middle of the view. Half a pixel is allowed because the scroll bar
    // takes whole numbers while half the view's width may not be one.
    EXPECT_NEAR(h->value() + w->view().view_width() / 2.0, 2000, 0.5);
    // The list is checked before each tick, so it must stay hidden up to the last one and come
    // back with that tick, not earlier.
    for (int i = 0; i < FindMarker::kBlinks; ++i) {
        EXPECT_FALSE(arrow_list()->isVisible()) << i;
        w->find_marker().tmrTimer().tick();
    }
    ASSERT_NE(arrow_list(), nullptr);
    EXPECT_TRUE(arrow_list()->isVisible());
    EXPECT_EQ(arrow_list()->list()->currentRow(), 1);
    EXPECT_FALSE(s->arrow_find_active);
}

TEST_F(LineLists, FindingAPolylineGoesToItsFirstNode) {
    s->polylines[1].nodes[1] = {300, 400};
    s->polylines[1].nodes[2] = {900, 400};
    s->polylines[1].next_node = 3;
    s->polylines[2].next_node = 1;  // ended before its first node: nothing to find
    s->polyline_cur = 3;
    w->action("mnuDeletePolylines")->trigger();
    FrmDeleteLines* list = polyline_list();
    select(list, 1);
    list->cmdFind()->click();
    // Find on a line without nodes has no place to go to. The list must stay open, since without a
    // blink nothing would bring it back.
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(s->polyline_find_active);
    select(list, 0);
    list->cmdFind()->click();
    EXPECT_FALSE(list->isVisible());
    // The corner is 16 left of and above node 1 at (300, 400). The second node is far off at x
    // 900, so going to the wrong one would show.
    EXPECT_EQ(w->find_marker().shpFindgrid().left(), 284);
    EXPECT_EQ(w->find_marker().shpFindgrid().top(), 384);
    for (int i = 0; i < FindMarker::kBlinks; ++i) w->find_marker().tmrTimer().tick();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->list()->currentRow(), 0);
}

TEST_F(LineLists, DeleteAllAsksUnlessWarningsAreOff) {
    three_arrows();
    w->action("mnuDelteArrows")->trigger();
    // After No the arrows and the list both stay, and the same open list is used again for Yes.
    script.answer(MsgAnswer::No);
    arrow_list()->cmdDelAll()->click();
    EXPECT_EQ(s->arrow_count, 3);
    EXPECT_EQ(script.records().back().text, QStringLiteral("Please confirm delete all arrows!"));
    script.answer(MsgAnswer::Yes);
    arrow_list()->cmdDelAll()->click();
    EXPECT_EQ(s->arrow_count, 0);
    // Qt carries out a deferred deletion when its event is delivered, and the test does not return
    // to the event loop in between. Without this the closed window could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the unload's deletion
    EXPECT_EQ(arrow_list(), nullptr);

    s->polylines[1].next_node = 1;
    s->polyline_cur = 2;
    s->pref_no_warnings = true;
    // Empties the log, so that finding it still empty after Delete all proves that no question was
    // asked.
    script.clear_records();
    w->action("mnuDeletePolylines")->trigger();
    EXPECT_EQ(entries(polyline_list()), QStringList{QStringLiteral("Polyline no. 1")});
    polyline_list()->cmdDelAll()->click();
    EXPECT_TRUE(script.records().empty());
    // Delete all takes the counter to 0 and not to 1; the next line drawn starts again at place 1.
    EXPECT_EQ(s->polyline_cur, 0);
    EXPECT_EQ(s->polyline_in_progress, 0);
}

// The line being drawn moves down one place with its nodes, also when the line deleted is the
// last one listed, and the next press goes on from its last node.
TEST_F(LineLists, DeletingAnEarlierLineKeepsTheLineInProgressGoing) {
    struct Case {
        const char* what;
        int entry;
        MapPoint kept;  // node 1 of the complete line that stays
    };
    const Case cases[] = {{"the first line", 0, {30, 30}}, {"the last line listed", 1, {10, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_polylines();
        left(10, 10);
        left(20, 20);
        right(0, 0);  // line 1
        left(30, 30);
        left(40, 40);
        right(0, 0);  // line 2
        button("cmdPolyline")->click();
        w->action("mnuDeletePolylines")->trigger();  // open while the tool is off
        // The third line is begun after the list was opened, so the list shows two entries while
        // three lines exist.
        start_polylines();
        left(100, 200);
        left(200, 200);  // line 3 in progress
        select(polyline_list(), c.entry);
        polyline_list()->cmdDelete()->click();

        EXPECT_EQ(entries(polyline_list()), QStringList{QStringLiteral("Polyline no. 1")});
        EXPECT_EQ(s->polyline_cur, 2);
        EXPECT_EQ(s->polylines[1].nodes[1], c.kept);
        // The line in progress has moved from place 3 to place 2 with both its nodes, and 2 of its
        // 20 nodes used leaves the 18 shown in the panel.
        EXPECT_EQ(s->polylines[2].next_node, 3);
        EXPECT_TRUE(linRange()(0).visible());
        EXPECT_EQ(panel5(), QStringLiteral("Remaining nodes: 18"));
        EXPECT_EQ(inked_rows(150, 200), 5);  // still painted where it is drawn
        left(300, 200);
        EXPECT_EQ(s->polylines[2].next_node, 4);
        EXPECT_EQ(s->polylines[2].nodes[1], (MapPoint{100, 200}));
        EXPECT_EQ(s->polylines[2].nodes[3], (MapPoint{300, 200}));
        // The place it left must be blank again. Old nodes there would turn up in the next line
        // drawn, which starts at place 3 once this one is ended.
        EXPECT_EQ(s->polylines[3].next_node, 1);
        EXPECT_EQ(s->polylines[3].nodes[1], MapPoint{});
        right(0, 0);
        EXPECT_EQ(s->polyline_cur, 3);

        // Puts the map and the tool back for the next case: drawing off, no lines, and the list
        // really gone, so that the next lookup finds the new window.
        button("cmdPolyline")->click();
        s->pref_no_warnings = true;
        polyline_list()->cmdDelAll()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s->pref_no_warnings = false;
    }
}

TEST_F(LineLists, ClearEverythingLeavesNoListActingOnGoneRecords) {
    three_arrows();
    w->action("mnuDelteArrows")->trigger();
    // An entry is chosen when the records go, which is the state in which Delete or Find could
    // still act on an arrow that no longer exists.
    select(arrow_list(), 2);
    s->polylines[1].nodes[1] = {5, 5};
    s->polylines[1].next_node = 2;
    s->polylines[2].nodes[1] = {9, 9};  // a line left in progress
    s->polylines[2].next_node = 2;
    s->polyline_cur = 2;
    script.answer(MsgAnswer::Yes);
    w->action("mnuClearAll")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the unload's deletion
    EXPECT_EQ(arrow_list(), nullptr);
    EXPECT_EQ(s->arrow_count, 0);
    EXPECT_EQ(s->polyline_cur, 0);
    EXPECT_TRUE(s->arrows_saved);  // the saved flag stays as it was

    // Drawing goes on from an empty start.
    start_polylines();
    left(10, 10);
    // Drawing moves the counter from 0 to 1 before the first node is stored, so the line starts at
    // place 1.
    EXPECT_EQ(s->polyline_cur, 1);
    EXPECT_EQ(s->polylines[1].next_node, 2);
    EXPECT_EQ(s->polylines[1].nodes[1], (MapPoint{10, 10}));
    // Place 2 held the unfinished line before the clear. Its next_node is back at 1, so the old
    // node at (9, 9) can't become part of a later line.
    EXPECT_EQ(s->polylines[2].next_node, 1);
}

TEST_F(LineLists, TheFileMenuSavesAndRefusesThroughTheKindsMessages) {
    QTemporaryDir dir;
    three_arrows();
    const QString file = dir.filePath(QStringLiteral("a.arw"));
    script.file(file);
    w->action("mnuSaveArrows")->trigger();
    EXPECT_TRUE(s->arrows_saved);
    // A slot of 100 bytes for the count and one for each of the three arrows.
    EXPECT_EQ(QFile(file).size(), 4 * 100);

    QFile bad(dir.filePath(QStringLiteral("bad.arw")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray::fromHex("ffff"));  // count -1
    bad.close();
    script.file(bad.fileName());
    w->action("mnuLoadArrows")->trigger();
    EXPECT_EQ(s->arrow_count, 3);
    EXPECT_TRUE(
        script.messages().back().startsWith(QStringLiteral("An error occured while loading arrows.")));
    script.file(file);
    w->action("mnuLoadArrows")->trigger();
    // The refused file between save and load changed nothing, and loading the saved one adds its
    // three arrows to the three still on the map.
    EXPECT_EQ(s->arrow_count, 6);
}

}  // namespace
}  // namespace vimra::testing_units
