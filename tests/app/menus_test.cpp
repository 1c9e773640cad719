// The main window's menu tree, toolbar and tool frame.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <stdexcept>

#include "app/main_menu.h"
#include "app/tool_frame.h"
#include "app/toolbar.h"

namespace vimra {
namespace {

// What a menu holds, in order: item and submenu names, "-" for a separator.
QStringList layout(const QMenu* m) {
    QStringList out;
    // The separator test comes first because a separator is a QAction too and has no name of its
    // own. A submenu sits in its parent as an action without an object name, so the name is read
    // from the QMenu behind it.
    for (const QAction* a : m->actions()) {
        if (a->isSeparator()) out << QStringLiteral("-");
        else if (a->menu()) out << a->menu()->objectName();
        else out << a->objectName();
    }
    return out;
}

// Splits at each single space and keeps empty parts, so two spaces in a row would yield an empty
// name and fail the comparison. That is why a literal broken over several source lines carries
// exactly one space at each break.
QStringList split(const char* names) { return QString::fromLatin1(names).split(u' '); }

// The members depend on their order: the menu is built on the window's menu bar, and the toolbar
// is given the path of the temporary folder, so both must come after what they use. The toolbar is
// a raw pointer because it is a child of the window, which deletes it. The folder stays empty, so
// the buttons here find no picture files.
struct Window {
    QMainWindow window;
    MainMenu menu{window.menuBar()};
    QTemporaryDir pictures;
    Toolbar* toolbar = new Toolbar(pictures.path(), &window);

    // These three look names up in the window's object tree, not through MainMenu or Toolbar, so
    // that tests can check that both ways reach the same object. A name that is not found gives
    // null here, whereas the classes' own lookups throw.
    QAction* item(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QMenu* submenu(const char* name) { return window.findChild<QMenu*>(QString::fromLatin1(name)); }
    QAbstractButton* button(const char* name) {
        return window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
};

TEST(MainMenuTest, MenusHoldTheirItemsInOrderWithSeparators) {
    Window w;
    QStringList bar;
    // Each entry of the bar has to be a menu: a plain action has a null menu() and would crash
    // here instead of failing the comparison.
    for (const QAction* a : w.window.menuBar()->actions()) bar << a->menu()->objectName();
    EXPECT_EQ(bar, split("mnuFile mnuEdit mnuView mnuTools mnuReports mnuHelp"));

    // A submenu appears twice: by name in its parent's row, and with a row of its own for its
    // contents. For example, mnuLoadSpecific is one entry of mnuLoad and then lists nine items
    // itself.
    const struct {
        const char* menu;
        const char* items;
    } cases[] = {
        {"mnuFile", "mnuLoad mnuSave - mnuExportUnit - mnuSaveSnapshot mnuSaveMap - mnuPref - "
                    "mnuExit"},
        {"mnuLoad", "mnuLoadAll mnuLoadAny mnuLoadSpecific - mnuLoadNamed"},
        {"mnuLoadSpecific", "mnuLoadUnits mnuLoadLabels mnuLoadArrows mnuLoadObj mnuLoadMapAreas "
                            "mnuLoadPolylines mnuLoadArtyTarget mnuLoadOP mnuLoadGS"},
        {"mnuSave", "mnuSaveBlue mnuSaveRed mnuSaveAll mnuSaveSpecific - mnuSaveNamed"},
        {"mnuSaveSpecific", "mnuSaveUnits mnuSaveLabels mnuSaveArrows mnuSaveObj mnuSaveMapArea "
                            "mnuSavePolylines mnuSaveArtyTarget mnuSaveOP mnuSaveGS"},
        {"mnuEdit", "mnuEditUnit mnuCopyUnit mnuDeleteUnit mnuUndelete mnuUnhide - "
                    "mnuDelAllUnits mnuClearAll"},
        {"mnuView", "mnuViewGrid - mnuViewUnit mnuShowUnitName mnuUnitOrientation mnuShowAOO "
                    "mnuShowWaypoints - mnuShowArrows mnuViewObjective mnuShowDrawings "
                    "mnuShowPolylines mnuShowArtyTargets mnuViewOP mnuShowGS mnuShowLabels "
                    "mnuShowMap - mnuZoomIn mnuZoomOut"},
        {"mnuTools", "mnuUnits mnuAddLabel mnuArrowsmain mnuObject mnuDrawMapArea mnuPol - "
                     "mnuCheckRange mnuCheckPath mnuFindCoord mnuDefaulDateTime mnuNumTarg mnuOP "
                     "mnuGS - mnuEdgescroll"},
        {"mnuArrowsmain", "mnuArrows mnuDelteArrows"},
        {"mnuPol", "mnuDrawPolylines mnuDeletePolylines"},
        {"mnuReports", "mnuSingleUnit mnuOverview"},
        {"mnuHelp", "mnuAbout mnuAboutMap"},
    };
    for (const auto& c : cases) {
        QMenu* m = w.submenu(c.menu);
        // Fatal, because layout() dereferences the pointer.
        ASSERT_NE(m, nullptr) << c.menu;
        EXPECT_EQ(m, w.menu.menu(c.menu));
        EXPECT_EQ(layout(m), split(c.items)) << c.menu;
    }
}

// Checks the texts letter for letter, trailing dots included, so any change to a caption, title or
// shortcut in the menu has to be repeated in these tables.
TEST(MainMenuTest, CaptionsAndShortcutsAreExact) {
    Window w;
    const struct {
        const char* name;
        const char* caption;
        const char* key;
    } items[] = {
        {"mnuLoadAll", "Load all files...", ""},
        {"mnuLoadAny", "Load any file...", ""},
        {"mnuLoadUnits", "units...", ""},
        {"mnuLoadLabels", "labels...", ""},
        {"mnuLoadArrows", "arrows...", ""},
        {"mnuLoadObj", "objectives...", ""},
        {"mnuLoadMapAreas", "map areas...", ""},
        {"mnuLoadPolylines", "polylines...", ""},
        {"mnuLoadArtyTarget", "artillery targets...", ""},
        {"mnuLoadOP", "observation points...", ""},
        {"mnuLoadGS", "general support artillery...", ""},
        {"mnuLoadNamed", "Load named files...", "Ctrl+L"},
        {"mnuSaveBlue", "Save Blue Force units...", ""},
        {"mnuSaveRed", "Save Red Force units...", ""},
        {"mnuSaveAll", "Save all files...", ""},
        {"mnuSaveUnits", "units...", ""},
        {"mnuSaveLabels", "labels...", ""},
        {"mnuSaveArrows", "arrows...", ""},
        {"mnuSaveObj", "objectives...", ""},
        {"mnuSaveMapArea", "map areas...", ""},
        {"mnuSavePolylines", "polylines...", ""},
        {"mnuSaveArtyTarget", "artillery targets...", ""},
        {"mnuSaveOP", "observation points", ""},
        {"mnuSaveGS", "general support artillery...", ""},
        {"mnuSaveNamed", "Save named files...", "Ctrl+S"},
        {"mnuExportUnit", "Export single unit...", ""},
        {"mnuSaveSnapshot", "Save snapshot to file...", "Ctrl+P"},
        {"mnuSaveMap", "Save complete map to file...", "Ctrl+M"},
        {"mnuPref", "Set preferences...", ""},
        {"mnuExit", "Exit", ""},
        {"mnuEditUnit", "Edit unit", ""},
        {"mnuCopyUnit", "Copy unit", ""},
        {"mnuDeleteUnit", "Delete unit", ""},
        {"mnuUndelete", "Undelete units...", ""},
        {"mnuUnhide", "Unhide units...", ""},
        {"mnuDelAllUnits", "Delete all units...", ""},
        {"mnuClearAll", "Clear everything...", "Ctrl+C"},
        {"mnuViewGrid", "Grid", ""},
        {"mnuViewUnit", "Units", ""},
        {"mnuShowUnitName", "Unit names", ""},
        {"mnuUnitOrientation", "Unit orientation", ""},
        {"mnuShowAOO", "Unit Area Of Operations", ""},
        {"mnuShowWaypoints", "Unit waypoints", ""},
        {"mnuShowArrows", "Arrows", ""},
        {"mnuViewObjective", "Objectives", ""},
        {"mnuShowDrawings", "Map areas", ""},
        {"mnuShowPolylines", "Polylines", ""},
        {"mnuShowArtyTargets", "Artillery targets", ""},
        {"mnuViewOP", "Observatoin points", ""},
        {"mnuShowGS", "General support targets", ""},
        {"mnuShowLabels", "Labels", ""},
        {"mnuShowMap", "Map", "Ctrl+H"},
        {"mnuZoomIn", "Zoom In", "F7"},
        {"mnuZoomOut", "Zoom Out", "F8"},
        {"mnuUnits", "Add units...", "F1"},
        {"mnuAddLabel", "Add labels...", "F2"},
        {"mnuArrows", "Draw arrows...", "F3"},
        {"mnuDelteArrows", "Delete arrows...", ""},
        {"mnuObject", "Add objectives...", "F4"},
        {"mnuDrawMapArea", "Draw map areas", "F5"},
        {"mnuDrawPolylines", "Draw polylines...", "F6"},
        {"mnuDeletePolylines", "Delete polylines...", ""},
        {"mnuCheckRange", "Check range", ""},
        {"mnuCheckPath", "Check path-range", ""},
        {"mnuFindCoord", "Find coordinate", ""},
        {"mnuDefaulDateTime", "Set default Date/Time", ""},
        {"mnuNumTarg", "Place artillery targets...", ""},
        {"mnuOP", "Place observation point...", ""},
        {"mnuGS", "Place general support missions...", ""},
        {"mnuEdgescroll", "Edgescroll", ""},
        {"mnuSingleUnit", "Single unit list...", ""},
        {"mnuOverview", "Detailed unit list...", ""},
        {"mnuAbout", "About Vimra", ""},
        {"mnuAboutMap", "About the map", ""},
    };
    for (const auto& c : items) {
        QAction* a = w.item(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a, w.menu.action(c.name));
        EXPECT_EQ(a->text(), QString::fromLatin1(c.caption)) << c.name;
        // Compared as key sequences and not as text. fromString reads the portable form by
        // default, so "Ctrl+L" does not depend on the key names of the system's language.
        EXPECT_EQ(a->shortcut(), QKeySequence::fromString(QString::fromLatin1(c.key))) << c.name;
    }

    // Titles belong to QMenu and not to the actions above, hence a second table. Lookups here are
    // not checked for null, so a missing menu ends the run with a crash.
    const struct {
        const char* name;
        const char* title;
    } menus[] = {
        {"mnuFile", "File"},
        {"mnuLoad", "Load"},
        {"mnuLoadSpecific", "Load specific file..."},
        {"mnuSave", "Save"},
        {"mnuSaveSpecific", "Save specific file..."},
        {"mnuEdit", "Edit"},
        {"mnuView", "View"},
        {"mnuTools", "Tools"},
        {"mnuArrowsmain", "Arrows"},
        {"mnuPol", "Polylines"},
        {"mnuReports", "Reports"},
        {"mnuHelp", "Help"},
    };
    for (const auto& c : menus) EXPECT_EQ(w.submenu(c.name)->title(), QString::fromLatin1(c.title));
}

// An item in none of the three lists must be uncheckable, unchecked, enabled and visible.
// mnuViewGrid, for example, is in the unticked list and so must be checkable, unchecked, enabled
// and visible.
TEST(MainMenuTest, CheckMarksAndEnabledStatesAtStart) {
    Window w;
    const QStringList ticked = split(
        "mnuViewUnit mnuShowArrows mnuViewObjective mnuShowDrawings mnuShowPolylines "
        "mnuShowArtyTargets mnuViewOP mnuShowGS mnuShowLabels mnuShowMap");
    const QStringList unticked = split(
        "mnuViewGrid mnuShowUnitName mnuUnitOrientation mnuShowAOO mnuShowWaypoints mnuEdgescroll");
    const QStringList off = split("mnuEditUnit mnuAboutMap");

    // The search covers the whole window, so a newly added named action is tested without being
    // listed. If it is checkable or starts disabled, it has to be entered in a list above or this
    // test fails.
    for (QAction* a : w.window.findChildren<QAction*>()) {
        const QString name = a->objectName();
        if (name.isEmpty()) continue;  // separators and the menus' own entries
        const bool checkable = ticked.contains(name) || unticked.contains(name);
        EXPECT_EQ(a->isCheckable(), checkable) << name.toStdString();
        EXPECT_EQ(a->isChecked(), ticked.contains(name)) << name.toStdString();
        EXPECT_EQ(a->isEnabled(), !off.contains(name)) << name.toStdString();
        // isVisible() is the action's own property, so it can be tested although the window is not
        // shown. Both items in the off list start disabled, but only mnuAboutMap is hidden as
        // well.
        EXPECT_EQ(a->isVisible(), name != QStringLiteral("mnuAboutMap")) << name.toStdString();
    }
}

// Items and menus are looked up separately: a valid menu name is refused by action(), and an item
// name by menu(). A misspelt name therefore fails at the call itself and does not hand back a null
// pointer.
TEST(MainMenuTest, UnknownNamesAreRefused) {
    Window w;
    EXPECT_THROW(w.menu.action("mnuNothing"), std::out_of_range);
    EXPECT_THROW(w.menu.action("mnuView"), std::out_of_range);  // a menu, not an item
    EXPECT_THROW(w.menu.menu("mnuExit"), std::out_of_range);
    EXPECT_THROW(w.toolbar->button("cmdNothing"), std::out_of_range);
}

// The table runs from left to right, and its order is also the order buttons() must return.
// Buttons are 33 pixels wide: the first ends at 1 + 33 = 34 and the second starts at 36. Wider
// gaps set groups apart, as between 106 + 33 = 139 and 146.
TEST(ToolbarTest, ButtonsSitInOneRowWithTheirTooltips) {
    Window w;
    const struct {
        int left;
        const char* name;
        const char* tooltip;
    } buttons[] = {
        {1, "cmdLoadAll", "Load all data files (CTRL+L)"},
        {36, "cmdSaveAll", "Save all data files (CTRL+S)"},
        {71, "cmdSavemap", "Save map to file (CTRL+M)"},
        {106, "cmdSnapshot", "Save screenshot (CTRL+P)"},
        {146, "cmdAddUnits", "Create new units (F1)"},
        {181, "cmdLabel", "Add label (F2)"},
        {216, "cmdArrows", "Draw arrows (F3)"},
        {251, "cmdObject", "Add objective (F4)"},
        {286, "cmdFreedraw", "Draw map areas (F5)"},
        {322, "cmdPolyline", "Draw polylines (F6)"},
        {365, "cmdZoomIn", "Zoom in (F7)"},
        {400, "cmdZoomOut", "Zoom out (F8) "},
        {441, "cmdGrid", "Show/hide map grid"},
        {476, "cmdUnitName", "Show/hide unit names"},
        {511, "cmdOrientation", "Show/hide unit orientation"},
        {546, "cmdShowOP", "Show/hide unit area of operations"},
        {581, "cmdWaypoints", "Show/hide unit waypoints"},
        {622, "cmdEdgescroll", "Enable/disable edgescrolling"},
        {657, "cmdRangecheck", "Find range"},
        {692, "cmdPathRange", "Find total path-range"},
        {727, "cmdFindCoord", "Find map coordinate"},
        {762, "cmdDateTime", "Set default date/time"},
    };
    // Fatal, since the loop below indexes buttons() by the table's positions and would read past
    // the end of a shorter list.
    ASSERT_EQ(w.toolbar->buttons().size(), std::size(buttons));
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& c = buttons[i];
        QAbstractButton* b = w.button(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b, w.toolbar->buttons()[i]) << c.name;
        EXPECT_EQ(b->geometry(), QRect(c.left, 2, 33, 33)) << c.name;
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(c.tooltip)) << c.name;
        // The toggles do not use Qt's checked state. Whether one is on shows through its shading,
        // which is why is_shaded() is asked separately.
        EXPECT_FALSE(b->isCheckable()) << c.name;
        EXPECT_FALSE(is_shaded(b)) << c.name;
        EXPECT_TRUE(b->isEnabled()) << c.name;
        // The last button ends at 762 + 33 = 795, so the toolbar must be at least 795 pixels wide
        // by itself, with the window neither shown nor laid out.
        EXPECT_TRUE(w.toolbar->rect().contains(b->geometry())) << c.name;
    }
}

TEST(ToolbarTest, AMissingPictureShowsTextInstead) {
    QTemporaryDir folder;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    // The picture's file name is the button's name plus .png.
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("cmdGrid.png"))));
    // A file that is there but no picture counts as missing.
    QFile broken(folder.filePath(QStringLiteral("cmdLabel.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing flushes the bytes to disk, so the toolbar finds a file with content and not an empty
    // one.
    broken.close();

    Toolbar toolbar(folder.path());
    auto* grid = static_cast<QToolButton*>(toolbar.button("cmdGrid"));
    EXPECT_FALSE(grid->icon().isNull());
    EXPECT_TRUE(grid->text().isEmpty());
    // The two ways a picture can be missing: cmdLabel has a file that cannot be decoded, cmdZoomIn
    // has no file at all.
    for (const char* name : {"cmdLabel", "cmdZoomIn"}) {
        QAbstractButton* b = toolbar.button(name);
        EXPECT_TRUE(b->icon().isNull()) << name;
        EXPECT_FALSE(b->text().isEmpty()) << name;
    }
}

// Mean grey of a widget as drawn.
double drawn_grey(QWidget* w) {
    // grab() renders the widget off screen, so it need not be shown. Dividing by the image's own
    // size keeps the mean independent of the screen's scale factor. The widget must not be empty,
    // or the division is 0 / 0.
    const QImage image = w->grab().toImage();
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

TEST(ToolbarTest, ShadingSwitchesBetweenShadowAndFaceColour) {
    Window w;
    QAbstractButton* b = w.toolbar->button("cmdGrid");
    // Taken from the application and not from the button, because set_shaded() changes the
    // button's own palette and the expected colours must not move with it.
    const QPalette system = QApplication::palette(b);
    // Measured before any shading, as the reference for both drawings below.
    const double face_grey = drawn_grey(b);

    set_shaded(b, true);
    EXPECT_TRUE(is_shaded(b));
    EXPECT_EQ(b->palette().color(QPalette::Button), system.color(QPalette::Dark));
    EXPECT_LT(drawn_grey(b), face_grey - 10);  // the style really paints the darker back colour
    // Shading one button must not spill over to others, as a change to a shared palette would.
    EXPECT_FALSE(is_shaded(w.toolbar->button("cmdUnitName")));

    set_shaded(b, false);
    EXPECT_FALSE(is_shaded(b));
    EXPECT_EQ(b->palette().color(QPalette::Button), system.color(QPalette::Button));
    // Exact equality is meant: removing the shading has to bring back the very same pixels, and
    // equal pixels summed in the same order give the same mean.
    EXPECT_DOUBLE_EQ(drawn_grey(b), face_grey);
}

// The tool frame over a window, with a stand-in for the unit panel in which cmdDeleteUnit and
// one orientation option are not there yet.
class ToolFrameTest : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so it may use frame and panel although they
    // are declared further down. Orientation slot 4 is skipped, so every test using this fixture
    // also checks that the frame copes with controls that are absent. The panel is handed over
    // last, once it is filled.
    ToolFrameTest() {
        for (int i = 0; i < 9; ++i)
            if (i != 4) panel.orientation[i] = own(new QRadioButton);
        panel.edit_unit = own(new QPushButton);
        panel.enter_coord = own(new QPushButton);
        panel.copy_unit = own(new QPushButton);
        panel.hide_unit = own(new QPushButton);
        frame.set_unit_panel_controls(panel);
    }

    // The widgets have no parent, so panel_widgets is their only owner and the plain pointers in
    // panel stay valid until the fixture is destroyed.
    QWidget* own(QWidget* w) {
        panel_widgets.emplace_back(w);
        return w;
    }

    // The controls that exist: four buttons plus eight orientation options, twelve in all. A
    // control added in the constructor has to be added here too, or its enabled state goes
    // unchecked.
    std::vector<QWidget*> panel_controls() const {
        std::vector<QWidget*> all{panel.edit_unit, panel.enter_coord, panel.copy_unit, panel.hide_unit};
        for (QWidget* o : panel.orientation)
            if (o) all.push_back(o);
        return all;
    }

    // Must be declared before frame, whose initialiser takes references to its toolbar and menu.
    Window w;
    int zoom = 2;
    // The frame gets a function and not a number, so a test can assign zoom and the next
    // enable_all() sees the new level.
    ToolFrame frame{*w.toolbar, w.menu, [this] { return zoom; }};
    std::vector<std::unique_ptr<QWidget>> panel_widgets;
    UnitPanelControls panel;

    // 19 of the toolbar's 22 buttons. The two zoom buttons are left out because their return
    // depends on the zoom level, and cmdEdgescroll because it stays usable throughout.
    const QStringList frame_buttons = split(
        "cmdLoadAll cmdSaveAll cmdSnapshot cmdAddUnits cmdLabel cmdGrid cmdUnitName "
        "cmdOrientation cmdRangecheck cmdPathRange cmdShowOP cmdArrows cmdFreedraw cmdObject "
        "cmdSavemap cmdFindCoord cmdDateTime cmdPolyline cmdWaypoints");
    // mnuFile is not in this list, as that would also shut off mnuExit. Its contents are switched
    // off piece by piece instead: mnuLoad and mnuSave here, the four single items in the next
    // list.
    const QStringList frame_menus = split("mnuTools mnuView mnuEdit mnuReports mnuLoad mnuSave");
    const QStringList frame_items = split("mnuExportUnit mnuSaveMap mnuSaveSnapshot mnuPref");
};

TEST_F(ToolFrameTest, DisableAllSwitchesOffTheSetAndNothingElse) {
    // Shaded beforehand so that the last check can tell whether disable_all() resets the shading.
    set_shaded(w.button("cmdGrid"), true);
    frame.disable_all();

    // The byte array from toLatin1() is a temporary that lives until the end of the statement,
    // long enough for the lookup by name.
    for (const QString& name : frame_buttons + split("cmdZoomIn cmdZoomOut"))
        EXPECT_FALSE(w.toolbar->button(name.toLatin1())->isEnabled()) << name.toStdString();
    for (const QString& name : frame_menus)
        EXPECT_FALSE(w.menu.menu(name.toLatin1())->isEnabled()) << name.toStdString();
    for (const QString& name : frame_items)
        EXPECT_FALSE(w.menu.action(name.toLatin1())->isEnabled()) << name.toStdString();
    for (QWidget* c : panel_controls()) EXPECT_FALSE(c->isEnabled());

    EXPECT_TRUE(w.button("cmdEdgescroll")->isEnabled());
    EXPECT_TRUE(w.submenu("mnuFile")->isEnabled());
    EXPECT_TRUE(w.item("mnuExit")->isEnabled());
    EXPECT_TRUE(w.submenu("mnuHelp")->isEnabled());
    EXPECT_TRUE(w.item("mnuAbout")->isEnabled());
    EXPECT_TRUE(is_shaded(w.button("cmdGrid")));  // the frame never touches a colour
}

// Level 1 is the limit for zooming out and level 3 for zooming in; at level 2 both buttons come
// back.
TEST_F(ToolFrameTest, EnableAllConsultsTheZoomLevelForTheZoomButtons) {
    const struct {
        int zoom;
        bool zoom_in;
        bool zoom_out;
    } cases[] = {{1, true, false}, {2, true, true}, {3, false, true}};
    for (const auto& c : cases) {
        // Each round starts from everything disabled, so whatever is enabled afterwards was
        // enabled by this enable_all() and not left over from the round before.
        frame.disable_all();
        zoom = c.zoom;
        frame.enable_all();
        EXPECT_EQ(w.button("cmdZoomIn")->isEnabled(), c.zoom_in) << c.zoom;
        EXPECT_EQ(w.button("cmdZoomOut")->isEnabled(), c.zoom_out) << c.zoom;
        for (const QString& name : frame_buttons)
            EXPECT_TRUE(w.toolbar->button(name.toLatin1())->isEnabled()) << name.toStdString();
        for (const QString& name : frame_menus)
            EXPECT_TRUE(w.menu.menu(name.toLatin1())->isEnabled()) << name.toStdString();
        for (const QString& name : frame_items)
            EXPECT_TRUE(w.menu.action(name.toLatin1())->isEnabled()) << name.toStdString();
        // This c is a panel control and hides the case of the outer loop.
        for (QWidget* c : panel_controls()) EXPECT_TRUE(c->isEnabled());
    }
}

TEST_F(ToolFrameTest, EnableAllLeavesTheZoomButtonAtItsLimitUntouched) {
    // Not "disabled at the limit" but left as it is: enable_all without disable_all changes
    // nothing there.
    zoom = 3;
    frame.enable_all();
    EXPECT_TRUE(w.button("cmdZoomIn")->isEnabled());
    zoom = 1;
    // At level 1 the roles swap: zooming in is possible, so the button switched off here must come
    // back, while cmdZoomOut is at its limit and merely keeps the enabled state it has had from
    // the start.
    w.button("cmdZoomIn")->setEnabled(false);
    frame.enable_all();
    EXPECT_TRUE(w.button("cmdZoomIn")->isEnabled());
    EXPECT_TRUE(w.button("cmdZoomOut")->isEnabled());
}

// disable_all() acts on the menus, and in Qt disabling a menu leaves the enabled flags of the
// actions inside it alone. mnuEditUnit starts disabled and mnuCopyUnit enabled, and both must come
// through the round trip unchanged.
TEST_F(ToolFrameTest, ItemsInsideTheMenusKeepTheirOwnState) {
    QAction* zoom_in = w.item("mnuZoomIn");
    zoom_in->setEnabled(false);  // as the zoom command leaves it at level 3
    frame.disable_all();
    frame.enable_all();
    EXPECT_FALSE(w.item("mnuEditUnit")->isEnabled());
    EXPECT_FALSE(zoom_in->isEnabled());
    EXPECT_TRUE(w.item("mnuCopyUnit")->isEnabled());
    EXPECT_TRUE(w.item("mnuZoomOut")->isEnabled());

    // A unit chosen while a tool runs enables its item; it shows once the menu comes back.
    frame.disable_all();
    // This change must survive enable_all(). A frame that saved the items' states on disabling and
    // put them back later would undo it.
    w.item("mnuEditUnit")->setEnabled(true);
    frame.enable_all();
    EXPECT_TRUE(w.item("mnuEditUnit")->isEnabled());
}

// The shortcut keys, pressed on the shown main window.
class ShortcutTest : public ToolFrameTest {
protected:
    void SetUp() override {
        w.window.resize(900, 300);
        w.window.show();
        // Without an active window no shortcut fires, and the checks for zero would pass for the
        // wrong reason. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(activate(&w.window));
    }

    // Shortcuts follow the application's active window, which trails the platform's activation.
    static bool activate(QWidget* window) {
        window->activateWindow();
        // Processes events while it waits and returns false if the window has not become active
        // before the timeout.
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* item;
    };
    // The same 14 shortcuts as in the caption table, so a new one belongs in both. Each of these
    // items lies inside a menu that disable_all() switches off or is switched off itself. F3 and
    // F6 sit one level deeper, in submenus of mnuTools, and must fall silent with it.
    static constexpr Key kKeys[] = {
        {Qt::Key_F1, Qt::NoModifier, "mnuUnits"},
        {Qt::Key_F2, Qt::NoModifier, "mnuAddLabel"},
        {Qt::Key_F3, Qt::NoModifier, "mnuArrows"},
        {Qt::Key_F4, Qt::NoModifier, "mnuObject"},
        {Qt::Key_F5, Qt::NoModifier, "mnuDrawMapArea"},
        {Qt::Key_F6, Qt::NoModifier, "mnuDrawPolylines"},
        {Qt::Key_F7, Qt::NoModifier, "mnuZoomIn"},
        {Qt::Key_F8, Qt::NoModifier, "mnuZoomOut"},
        {Qt::Key_L, Qt::ControlModifier, "mnuLoadNamed"},
        {Qt::Key_S, Qt::ControlModifier, "mnuSaveNamed"},
        {Qt::Key_C, Qt::ControlModifier, "mnuClearAll"},
        {Qt::Key_H, Qt::ControlModifier, "mnuShowMap"},
        {Qt::Key_P, Qt::ControlModifier, "mnuSaveSnapshot"},
        {Qt::Key_M, Qt::ControlModifier, "mnuSaveMap"},
    };

    // How often each item fires when all the keys are pressed once.
    std::vector<int> press_all() {
        // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved.
        // All spies are in place before the first key, so a key that sets off the wrong item shows
        // as a 2 there and a 0 at its own. They are new on each call, so counts start from zero.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const Key& k : kKeys)
            spies.push_back(std::make_unique<QSignalSpy>(w.item(k.item), &QAction::triggered));
        for (const Key& k : kKeys) QTest::keyClick(&w.window, k.key, k.modifiers);
        std::vector<int> fired;
        for (const auto& spy : spies) fired.push_back(static_cast<int>(spy->count()));
        return fired;
    }
};

TEST_F(ShortcutTest, KeysOfDisabledMenusDoNothingUntilEnableAll) {
    const std::vector<int> once(std::size(kKeys), 1);
    // This first round proves that the keys reach their items, which gives the zeros of the next
    // round their meaning.
    EXPECT_EQ(press_all(), once);
    frame.disable_all();
    EXPECT_EQ(press_all(), std::vector<int>(std::size(kKeys), 0));
    frame.enable_all();
    EXPECT_EQ(press_all(), once);
}

// The zoom level is 2 here, so enable_all() does bring back the toolbar's zoom button; the menu
// item must stay off all the same, and its key with it.
TEST_F(ShortcutTest, AnItemDisabledOfItsOwnStaysDeafAfterEnableAll) {
    QSignalSpy zoom_in(w.item("mnuZoomIn"), &QAction::triggered);
    w.item("mnuZoomIn")->setEnabled(false);
    frame.disable_all();
    frame.enable_all();
    QTest::keyClick(&w.window, Qt::Key_F7);
    EXPECT_EQ(zoom_in.count(), 0);
}

TEST_F(ShortcutTest, KeysBelongToTheMainWindowOnly) {
    // With a dialog active, Ctrl+C must not clear the map.
    QSignalSpy clear_all(w.item("mnuClearAll"), &QAction::triggered);
    QSignalSpy zoom_in(w.item("mnuZoomIn"), &QAction::triggered);
    // A child of the main window, as real dialogs are. Being declared after the window, it is
    // destroyed first and removes itself from its parent, so it is not deleted twice.
    QDialog dialog(&w.window);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    dialog.show();
    // The dialog must really be active: were the main window still the active one, its shortcuts
    // could fire and the counts below would say nothing about dialogs.
    ASSERT_TRUE(activate(&dialog));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(ok, Qt::Key_F7);
    EXPECT_EQ(clear_all.count(), 0);
    EXPECT_EQ(zoom_in.count(), 0);
}

}  // namespace
}  // namespace vimra
