// Map areas as the user meets them: F5 and the tool window, corner clicks on the map, the list
// with Find, rename and Delete, the zoom, and File > Save / Load "map areas...", then what the
// records, the list, the status bar, the scroll bars and the messages show.

#include "annotations/objectives/frm_freedraw.h"
#include "app/status_bar.h"
#include "files/map_area_file.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "map/find_marker.h"
#include "platform/canvas/shape_control.h"
#include "support/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtEndian>

namespace vimra {
namespace {

// The helpers click the map and the tool's own controls, so a test passes through the same
// handlers as a user. Apart from map(), open_tool() and panel5(), those that read or drive the
// window use tool() unchecked, so open_tool() must have succeeded first. The window starts at zoom
// level 2, where map coordinates equal the base scale of the files.
struct MapAreasWindow : testing_units::MainWindowTest {
    MapPicture* map() const { return w->view().picMap(); }
    // The open window; one closed by Exit may wait for its deletion, hidden.
    FrmFreedraw* tool() const {
        for (FrmFreedraw* f : w->findChildren<FrmFreedraw*>())
            if (f->isVisible()) return f;
        return nullptr;
    }
    // The texts come in row order. The number at the start of a text is part of the string and
    // need not match the row, as the deletion test shows.
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < tool()->lstDraw()->count(); ++i) out << tool()->lstDraw()->item(i)->text();
        return out;
    }
    void open_tool() {
        QTest::keyClick(w.get(), Qt::Key_F5);
        ASSERT_NE(tool(), nullptr);
    }
    void exit_tool() { tool()->cmdExit()->click(); }
    // The click goes to the top-level window at the map point's place in it, so Qt picks the
    // receiver. The point must therefore be scrolled into view and not covered by another widget.
    void right_click_map(QPoint p) {
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, at(map(), p));
    }
    // Start, a left click on each corner, and a right click.
    void draw(const QString& name, const std::vector<QPoint>& corners) {
        tool()->txtName()->setText(name);
        tool()->cmdStartDraw()->click();
        for (const QPoint& p : corners) click_map(p);
        // The right click closes the area and adds no corner, so repeating the last point does not
        // lengthen it. The corners must not be empty, because back() needs an element.
        right_click_map(corners.back());
    }
    // Setting the row from code is no mouse click, so the click handler is run by hand afterwards.
    // The order matters: the row has to be current before the handler acts on it.
    void select(int row) {
        tool()->lstDraw()->setCurrentRow(row);
        tool()->lstDraw_Click();
    }
    // Panel 5 carries the count of corners still free while an area is being drawn, and is empty
    // once the area is closed or cleared.
    QString panel5() const { return w->sbarMap().panel(5); }
};

TEST_F(MapAreasWindow, DefaultsMakeARedSemiTransparentTriangle) {
    open_tool();
    EXPECT_TRUE(tool()->isVisible());
    EXPECT_FALSE(s->map_area_mode);  // opening starts no drawing
    EXPECT_FALSE(w->button("cmdAddUnits")->isEnabled());
    // A click before Start must not reach the records. A record never started has next_node 0,
    // while a started one holds at least 1, so 0 here proves that nothing began.
    click_map(QPoint(100, 100));
    EXPECT_EQ(s->map_areas[0].next_node, 0);

    tool()->cmdStartDraw()->click();
    EXPECT_TRUE(s->map_area_mode);
    EXPECT_FALSE(tool()->cmdExit()->isEnabled());
    click_map(QPoint(100, 100));
    EXPECT_EQ(panel5(), QStringLiteral("Remaining nodes: 19"));
    click_map(QPoint(200, 100));
    click_map(QPoint(150, 180));
    // This right click lies away from the last corner on purpose. Were it taken as a corner,
    // next_node would be 5 and (300, 300) would stand in nodes[4]; the checks below want 4, with
    // (150, 180) as the last corner.
    right_click_map(QPoint(300, 300));
    ASSERT_EQ(s->map_area_count, 1);
    const MapArea& a = s->map_areas[0];
    EXPECT_EQ(a.fill_mode, 1);
    EXPECT_EQ(a.fill, 255);
    EXPECT_EQ(a.draw_mode, 9);
    // next_node is the index the next corner would take, and corners are counted from 1. Three
    // corners fill nodes 1 to 3 and leave it at 4.
    EXPECT_EQ(a.next_node, 4);
    EXPECT_EQ(a.nodes[3], (MapPoint{150, 180}));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("1: (no name)")});
    EXPECT_TRUE(panel5().isEmpty());
    EXPECT_FALSE(s->map_area_mode);
    EXPECT_TRUE(tool()->cmdStartDraw()->isEnabled());
    EXPECT_FALSE(s->map_areas_saved);

    exit_tool();
    EXPECT_EQ(tool(), nullptr);
    EXPECT_TRUE(w->button("cmdAddUnits")->isEnabled());
}

TEST_F(MapAreasWindow, TwentiethCornerClosesTheArea) {
    open_tool();
    tool()->optFillPatt()->click();
    tool()->optPattern(3)->click();
    tool()->cmdStartDraw()->click();
    // No right click follows: the last pass has to close the area by itself. The y value
    // alternates between 100 and 130 while x grows by 10, so no two corners coincide.
    for (int i = 0; i < 20; ++i) click_map(QPoint(100 + 10 * i, 100 + (i % 2) * 30));
    ASSERT_EQ(s->map_area_count, 1);
    // Twenty corners fill nodes 1 to 20, so next_node ends at 21, the highest value a closed area
    // can hold. In pattern mode fill holds the index of the chosen pattern, here 3, instead of a
    // colour.
    EXPECT_EQ(s->map_areas[0].next_node, 21);
    EXPECT_EQ(s->map_areas[0].fill_mode, kFillPattern);
    EXPECT_EQ(s->map_areas[0].fill, 3);
    EXPECT_TRUE(panel5().isEmpty());
    EXPECT_FALSE(s->map_area_mode);
}

TEST_F(MapAreasWindow, ClearCurrentRestartsTheCornersAndTheReadout) {
    open_tool();
    tool()->cmdStartDraw()->click();
    click_map(QPoint(100, 100));
    click_map(QPoint(200, 100));
    // Answers are queued before the click, since the message box asks for one while the click is
    // still being handled. After No both corners remain, so next_node is still 3.
    script.answer(MsgAnswer::No);
    tool()->cmdClear()->click();
    EXPECT_EQ(s->map_areas[0].next_node, 3);
    script.answer(MsgAnswer::Yes);
    tool()->cmdClear()->click();
    EXPECT_EQ(script.messages().back(), QStringLiteral("Clear current drawing and restart?"));
    // Clear takes next_node and draw_point_no back to 1 together and leaves the drawing mode on.
    // The next click can then write node 1 again without another Start, and the readout begins
    // anew at 19.
    EXPECT_EQ(s->map_areas[0].next_node, 1);
    EXPECT_EQ(s->draw_point_no, 1);
    EXPECT_TRUE(panel5().isEmpty());
    EXPECT_TRUE(s->map_area_mode);
    click_map(QPoint(300, 300));
    EXPECT_EQ(s->map_areas[0].nodes[1], (MapPoint{300, 300}));
    EXPECT_EQ(panel5(), QStringLiteral("Remaining nodes: 19"));
}

TEST_F(MapAreasWindow, ListRenamesFindsAndDeletes) {
    // The scroll positions checked below depend on the size of the view, so the window is first
    // brought to a fixed size.
    w->resize(w->design_size());
    open_tool();
    draw(QStringLiteral("A"), {{100, 100}, {150, 100}});
    draw(QStringLiteral("B"), {{200, 200}, {250, 200}});
    // The third area's corners lie beyond the first screenful. With the bars at 600 and 500 both
    // (700, 600) and (1000, 800) can be clicked.
    w->view().scrlHmap()->setValue(600);
    w->view().scrlVmap()->setValue(500);
    draw(QStringLiteral("C"), {{700, 600}, {1000, 800}});
    EXPECT_EQ(entries(),
              (QStringList{QStringLiteral("1: A"), QStringLiteral("2: B"), QStringLiteral("3: C")}));

    select(2);
    script.input(QStringLiteral("Lake"));
    tool()->lstDraw_DblClick();
    EXPECT_EQ(script.records().back().text, QStringLiteral("Enter a new name for this are."));
    EXPECT_EQ(script.records().back().default_text, QStringLiteral("new name here"));
    EXPECT_EQ(entries()[2], QStringLiteral("3: Lake"));
    script.input(QString());
    tool()->lstDraw_DblClick();
    EXPECT_EQ(entries()[2], QStringLiteral("3: (no name)"));

    select(1);
    // Deleting removes the row and closes the gap in the records, but the remaining texts keep
    // their old numbers. The entry "3:" then stands in row 1 and belongs to map_areas[1], so code
    // must go by the row and not by the printed number.
    tool()->cmdDelete()->click();
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("1: A"), QStringLiteral("3: (no name)")}));
    ASSERT_EQ(s->map_area_count, 2);
    // Find on the second entry goes to the area that was third: its last corner (1000, 800).
    select(1);
    tool()->cmdFind()->click();
    EXPECT_EQ(w->view().view_width(), 715);
    // Find centres the view on the corner: 1000 less half of the width 715 is 642.5, and the bar
    // stands at 642.
    EXPECT_EQ(w->view().scrlHmap()->value(), 642);
    EXPECT_EQ(w->view().scrlVmap()->value(), 504);
    EXPECT_TRUE(w->find_marker().shpFindgrid().visible());
    EXPECT_TRUE(tool()->isVisible());

    exit_tool();
    // Opening the window again builds the list from the records, which is when the numbers run
    // without a gap once more.
    open_tool();
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("1: A"), QStringLiteral("2: (no name)")}));
}

// Down on the list chooses an entry as a click does: Find and Delete come on and act on it.
TEST_F(MapAreasWindow, AnEntryChosenWithTheArrowKeysActsAsAClick) {
    open_tool();
    draw(QStringLiteral("A"), {{100, 100}, {150, 100}});
    draw(QStringLiteral("B"), {{200, 200}, {250, 200}});
    draw(QStringLiteral("C"), {{300, 300}, {350, 300}});
    EXPECT_FALSE(tool()->cmdDelete()->isEnabled());
    // With no entry chosen yet, the first Down goes to A and the second to B. Deleting then has to
    // remove B, which shows that the key press, and not only a mouse click, set the entry that the
    // buttons act on.
    QTest::keyClick(tool()->lstDraw(), Qt::Key_Down);
    QTest::keyClick(tool()->lstDraw(), Qt::Key_Down);
    EXPECT_TRUE(tool()->cmdFind()->isEnabled());
    ASSERT_TRUE(tool()->cmdDelete()->isEnabled());
    tool()->cmdDelete()->click();
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("1: A"), QStringLiteral("3: C")}));
    EXPECT_EQ(s->map_areas[1].name, QStringLiteral("C"));
    QTest::keyClick(tool()->lstDraw(), Qt::Key_Up);
    tool()->cmdFind()->click();
    // A's last corner is (150, 100) and the marker's left edge stands 16 pixels before it, at 134.
    // Had Find still gone to C, the edge would be at 334.
    EXPECT_EQ(w->find_marker().shpFindgrid().left(), 150 - 16);
}

// Each pattern option's round indicator stands over the centre of its swatch, and a click just
// above a swatch chooses that swatch's pattern.
TEST_F(MapAreasWindow, ThePatternOptionsStandOverTheirSwatches) {
    open_tool();
    tool()->optFillPatt()->click();
    const QWidget* swatches = tool()->findChild<QWidget*>(QStringLiteral("picPatterns"));
    ASSERT_NE(swatches, nullptr);
    // Each pass leaves fd_fillstyle at i while the next one expects i - 1, so a click that misses
    // its option cannot pass on the value left from the pass before.
    for (int i = 5; i >= 0; --i) {
        SCOPED_TRACE(i);
        QRadioButton* option = tool()->optPattern(i);
        QStyleOptionButton look;
        look.initFrom(option);
        // The style decides where the round indicator sits inside the button, so its rectangle is
        // asked for and not assumed. It is relative to the button and is mapped to the window
        // below.
        const QRect dot = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
        const QPointF dot_centre = QPointF(option->mapTo(tool(), dot.topLeft())) +
                                   QPointF(dot.width() / 2.0, dot.height() / 2.0);
        const ShapeControl& swatch = tool()->Shape1(i);
        // A swatch's left and top count from the corner of picPatterns, so that corner is mapped
        // to the window first. Both centres are then in the same coordinates and may differ by one
        // pixel at most.
        const QPointF swatch_corner = QPointF(swatches->mapTo(tool(), QPoint(0, 0))) +
                                      QPointF(swatch.left(), swatch.top());
        EXPECT_NEAR(dot_centre.x(), swatch_corner.x() + swatch.width() / 2, 1.0);
        EXPECT_LT(dot_centre.y(), swatch_corner.y());
        const QPoint above(static_cast<int>(swatch_corner.x() + swatch.width() / 2),
                           static_cast<int>(dot_centre.y()));
        QTest::mouseClick(tool()->windowHandle(), Qt::LeftButton, {}, above);
        EXPECT_EQ(tool()->fd_fillstyle, i);
    }
}

TEST_F(MapAreasWindow, AreaClosedWithoutCornersCannotBeFound) {
    open_tool();
    tool()->cmdStartDraw()->click();
    // A right click straight after Start closes an area that has no corner. It still counts and
    // gets a list entry, but Find has no point to go to, so the scroll bar must stay and the
    // marker must remain hidden.
    right_click_map(QPoint(300, 300));
    ASSERT_EQ(s->map_area_count, 1);
    const int h = w->view().scrlHmap()->value();
    select(0);
    tool()->cmdFind()->click();
    EXPECT_EQ(w->view().scrlHmap()->value(), h);
    EXPECT_FALSE(w->find_marker().shpFindgrid().visible());
}

TEST_F(MapAreasWindow, DeleteAllAsksUnlessWarningsAreOff) {
    open_tool();
    tool()->cmdDelAll()->click();  // an empty list asks nothing
    EXPECT_TRUE(script.messages().isEmpty());
    draw(QString(), {{100, 100}, {200, 200}});
    script.answer(MsgAnswer::No);
    tool()->cmdDelAll()->click();
    EXPECT_EQ(script.messages().back(), QStringLiteral("Please confirm delete all map areas!"));
    EXPECT_EQ(s->map_area_count, 1);
    // With warnings off no answer is queued for the next click, and the areas go without a
    // question.
    s->pref_no_warnings = true;
    tool()->cmdDelAll()->click();
    EXPECT_EQ(s->map_area_count, 0);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(MapAreasWindow, HundredAreasRefuseAStart) {
    // Only the count is set, since the limit goes by it and not by what the records hold. Indices
    // 0 to 99 are then taken and Start must refuse before the drawing mode comes on.
    s->map_area_count = 100;
    open_tool();
    script.answer(MsgAnswer::OK);
    tool()->cmdStartDraw()->click();
    EXPECT_EQ(script.messages().back(), QStringLiteral("No more than 100 map area drawings possible.\n"
                                                       "You must delete some before drawing new ones."));
    EXPECT_FALSE(s->map_area_mode);
}

// The area-of-operations tool started while the window is open keeps the toolbar off when the
// window's Exit comes first, and Start does not run a second tool beside it.
TEST_F(MapAreasWindow, ExitLeavesAnotherRunningToolItsFrame) {
    open_tool();
    // Setting the flag by hand stands for the other tool being active. Exit may give the toolbar
    // back only when no such mode is running, so both buttons have to stay disabled after it.
    s->aoo_mode = true;
    tool()->cmdStartDraw()->click();
    EXPECT_FALSE(s->map_area_mode);
    exit_tool();
    EXPECT_FALSE(w->button("cmdAddUnits")->isEnabled());
    EXPECT_FALSE(w->button("cmdFreedraw")->isEnabled());
    s->aoo_mode = false;
}

// Halving an odd value goes to the even neighbour, on both steps down.
TEST_F(MapAreasWindow, OddCornersZoomOutToTheEvenNeighbour) {
    struct Case {
        const char* what;
        bool from_level_3;
    };
    for (const Case& c : {Case{"2 to 1", false}, Case{"3 to 2", true}}) {
        SCOPED_TRACE(c.what);
        if (c.from_level_3) {
            w->action("mnuZoomIn")->trigger();
            // The zoom step may have scrolled the map. Both bars go back to 0 so that the corner
            // (5, 7) lies in view and can be clicked.
            w->view().scrlHmap()->setValue(0);
            w->view().scrlVmap()->setValue(0);
        }
        open_tool();
        // Each corner has one half that goes down and one that goes up: 149 gives 74.5 and then
        // 74, 151 gives 75.5 and then 76. Cutting the fraction off would give 75 for 151, and
        // rounding halves up would give 75 for 149.
        draw(QString(), {{149, 151}, {5, 7}});
        exit_tool();
        w->action("mnuZoomOut")->trigger();
        // The area of the first round is still there in the second, so the newest record is taken
        // and not index 0.
        const MapArea& a = s->map_areas[static_cast<std::size_t>(s->map_area_count - 1)];
        EXPECT_EQ(a.nodes[1], (MapPoint{74, 76}));  // 74.5 and 75.5
        EXPECT_EQ(a.nodes[2], (MapPoint{2, 4}));    // 2.5 and 3.5
        w->action("mnuZoomIn")->trigger();
    }
}

// A double click on an entry renames the area and leaves the areas to be saved again.
TEST_F(MapAreasWindow, RenamingByDoubleClickMarksTheAreasUnsaved) {
    open_tool();
    draw(QStringLiteral("A"), {{100, 100}, {150, 100}});
    exit_tool();
    script.file(folder.file(QStringLiteral("areas.map")));
    w->action("mnuSaveMapArea")->trigger();
    // The flag must really be set here; otherwise the last check of this test would hold without
    // the rename doing anything.
    ASSERT_TRUE(s->map_areas_saved);
    open_tool();
    QListWidget* list = tool()->lstDraw();
    script.input(QStringLiteral("Lake"));
    // The item's rectangle is relative to the list's viewport, so its centre is mapped to the tool
    // window. The double click then travels through Qt to the list, where other tests call the
    // handler directly.
    const QPoint entry = list->viewport()->mapTo(tool(), list->visualItemRect(list->item(0)).center());
    QTest::mouseDClick(tool()->windowHandle(), Qt::LeftButton, {}, entry);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("1: Lake")});
    EXPECT_EQ(s->map_areas[0].name, QStringLiteral("Lake"));
    EXPECT_FALSE(s->map_areas_saved);
}

// The area the 20th corner closes is written whole and comes back whole.
TEST_F(MapAreasWindow, AnAreaOfTwentyCornersIsSavedAndLoadedWhole) {
    open_tool();
    tool()->cmdStartDraw()->click();
    // Counting from 1 makes k the index of the node that the click fills: node 1 is (20, 140) and
    // node 20 is (400, 100).
    for (int k = 1; k <= 20; ++k) click_map(QPoint(20 * k, 100 + (k % 2) * 40));
    exit_tool();
    ASSERT_EQ(s->map_areas[0].next_node, 21);
    const QString file = folder.file(QStringLiteral("twenty.map"));
    script.file(file);
    w->action("mnuSaveMapArea")->trigger();
    ASSERT_TRUE(s->map_areas_saved);
    script.file(file);
    w->action("mnuLoadMapAreas")->trigger();
    EXPECT_TRUE(script.messages().isEmpty());
    // Loading appends to the areas already on the map, so the drawn area stays at index 0 and its
    // copy from the file lands at index 1. The comparison skips node 0, which carries no corner.
    ASSERT_EQ(s->map_area_count, 2);
    EXPECT_EQ(s->map_areas[1].next_node, 21);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(s->map_areas[1].nodes[k], s->map_areas[0].nodes[k]) << k;
}

// Saving converts copies: the drawing does not move, the file holds base scale, a load at
// level 3 doubles exactly the loaded corners.
TEST_F(MapAreasWindow, SavedAtLevelOneAndLoadedAtLevelThree) {
    w->action("mnuZoomOut")->trigger();
    open_tool();
    draw(QStringLiteral("Wood"), {{100, 40}, {150, 90}});
    exit_tool();
    const MapArea before = s->map_areas[0];
    // The second save shows that the first left the record alone. Had it doubled the drawing in
    // place, the next file would hold 400 where 200 is expected.
    for (int round = 0; round < 2; ++round) {
        script.file(folder.file(QStringLiteral("areas.map")));
        w->action("mnuSaveMapArea")->trigger();
        EXPECT_EQ(s->map_areas[0], before);
    }
    EXPECT_TRUE(s->map_areas_saved);
    QFile f(folder.file(QStringLiteral("areas.map")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const int item = kMapAreaSlotLength + 4;  // after "Wood"
    // Node k's x lies 12 + 8k bytes into the item, past the name, and its y four bytes later. Node
    // 1's x is 100 at level 1, so 200 in the file; node 2's y is 90, so 180.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + item + 12 + 8), 200);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + item + 16 + 16), 180);

    w->action("mnuZoomIn")->trigger();
    w->action("mnuZoomIn")->trigger();
    // Two steps up multiply by four: (100, 40) becomes (400, 160). The loaded copy goes from (200,
    // 80) in the file to the same point, and the area drawn earlier must not be doubled a second
    // time by the load.
    EXPECT_EQ(s->map_areas[0].nodes[1], (MapPoint{400, 160}));
    script.file(folder.file(QStringLiteral("areas.map")));
    w->action("mnuLoadMapAreas")->trigger();
    ASSERT_EQ(s->map_area_count, 2);
    EXPECT_EQ(s->map_areas[1].nodes[1], (MapPoint{400, 160}));
    EXPECT_EQ(s->map_areas[1].nodes[2], (MapPoint{600, 360}));
    EXPECT_EQ(s->map_areas[0].nodes[2], (MapPoint{600, 360}));
}

TEST_F(MapAreasWindow, HostileFilesChangeNothing) {
    MapArea a;
    a.fill_mode = kFillColor;
    a.draw_mode = kDrawOpaque;
    a.next_node = 3;
    a.nodes[1] = {10, 10};
    a.nodes[2] = {20, 20};
    const QString good = folder.file(QStringLiteral("good.map"));
    ASSERT_TRUE(write_map_area_file(good, std::vector<MapArea>{a}).ok());
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray sound = g.readAll();
    s->map_area_count = 100;
    // Each case overwrites one 16-bit value at byte `at` of a sound file, with `present` areas
    // already counted on the map. The load must then show one message that starts with
    // message_start.
    struct Damage {
        const char* what;
        int at;
        std::int16_t value;
        int present;
        const char* message_start;
    };
    const int item = kMapAreaSlotLength;  // the name is empty
    // The number in the "too many" message is the excess over 100: 100 present and 1 in the file
    // give 1, and so do none present and 101 in the file. Offsets within the item are 0 for the
    // name's length, 2 for the fill mode, 4 for the draw mode and 10 for next_node.
    const Damage cases[] = {
        {"one too many", 0, 1, 100,
         "Too many map area drawings allready present. You must delete 1 befor loading."},
        {"count -1", 0, -1, 0, "An error occured while loading map areas."},
        {"count 101", 0, 101, 0,
         "Too many map area drawings allready present. You must delete 1 befor loading."},
        {"next_node 0", item + 10, 0, 0, "An error occured while loading map areas."},
        {"next_node 22", item + 10, 22, 0, "An error occured while loading map areas."},
        {"next_node 30", item + 10, 30, 0, "An error occured while loading map areas."},
        {"fill mode 3", item + 2, 3, 0, "An error occured while loading map areas."},
        {"draw mode 7", item + 4, 7, 0, "An error occured while loading map areas."},
        {"name past its slot", item, 140, 0, "An error occured while loading map areas."},
    };
    for (const Damage& c : cases) {
        s->map_area_count = static_cast<std::int16_t>(c.present);
        QByteArray bytes = sound;
        qToLittleEndian<qint16>(c.value, bytes.data() + c.at);
        const QString path = folder.file(QStringLiteral("bad.map"));
        QFile bad(path);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(bytes);
        bad.close();
        // The messages of the case before are dropped, so that the size check below counts this
        // load alone.
        script.clear_records();
        script.file(path).answer(MsgAnswer::OK);
        w->action("mnuLoadMapAreas")->trigger();
        EXPECT_EQ(s->map_area_count, c.present) << c.what;
        ASSERT_EQ(script.messages().size(), 1) << c.what;
        EXPECT_TRUE(script.messages()[0].startsWith(QString::fromLatin1(c.message_start))) << c.what;
    }
    // One area on top of 99 is exactly the limit and must load. It lands at index 99 with its
    // corners unchanged, because the map is at level 2.
    s->map_area_count = 99;
    script.clear_records();
    script.file(good);
    w->action("mnuLoadMapAreas")->trigger();
    EXPECT_EQ(s->map_area_count, 100);
    EXPECT_EQ(s->map_areas[99].nodes[2], (MapPoint{20, 20}));
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(MapAreasWindow, SaverRefusesANameTooLongAndFindsNothingToSave) {
    script.answer(MsgAnswer::OK);
    w->action("mnuSaveMapArea")->trigger();
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("No map areas to save!")});
    s->map_area_count = 1;
    s->map_areas[0].next_node = 1;
    // 120 letters still fit the slot, so 121 is the shortest name that has to be refused. No file
    // name is queued, because the refusal comes before the file dialog.
    s->map_areas[0].name = QString(121, u'x');
    script.answer(MsgAnswer::OK);
    w->action("mnuSaveMapArea")->trigger();
    EXPECT_TRUE(script.messages().back().startsWith(QStringLiteral("The name of map area 1 is too long")));
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("vimra map area file"))));
}

}  // namespace
}  // namespace vimra
