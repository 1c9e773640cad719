/*
 * Builds the main window's menu tree in one pass and keeps two tables from control name to Qt
 * object, one for items and one for submenus. The build functions go through add_menu and
 * add_item, which create the object, name it and enter it in its table, so an entry made with a
 * direct Qt call could not be looked up. Callers then reach the tree through action() and menu(),
 * which read these tables. The tables hold plain pointers, so they are valid only as long as the
 * bar and its menus live.
 */
#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>
#include <string>

namespace vimra {

namespace {

QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// QHash::value() gives a null pointer for an absent key, and that is what the test looks for. For
// example, action("mnuLoad") throws "no menu item named mnuLoad", because mnuLoad is a submenu and
// stands in the other table.
template <typename T>
T* lookup(const QHash<QString, T*>& table, const char* name, const char* what) {
    T* found = table.value(QString::fromLatin1(name));
    if (!found) throw std::out_of_range(std::string("no ") + what + " named " + name);
    return found;
}

}  // namespace

// Each call appends, so the order of the calls is the order of the menus along the bar. The bar
// must not be null, since add_menu uses it for every top-level menu.
MainMenu::MainMenu(QMenuBar* bar) : bar_(bar) {
    build_file();
    build_edit();
    build_view();
    build_tools();
    build_reports();
    build_help();
}

QAction* MainMenu::action(const char* name) const { return lookup(actions_, name, "menu item"); }

QMenu* MainMenu::menu(const char* name) const { return lookup(menus_, name, "menu"); }

// A null parent puts the menu on the bar; otherwise it becomes the next entry of parent. The
// object name is also the table key and must be unique among the menus: a second insert under the
// same name would replace the first pointer and leave that menu on screen but out of reach of
// menu().
QMenu* MainMenu::add_menu(QMenu* parent, const char* name, const char* caption) {
    const QString title = QString::fromLatin1(caption);
    QMenu* m = parent ? parent->addMenu(title) : bar_->addMenu(title);
    m->setObjectName(QString::fromLatin1(name));
    menus_.insert(m->objectName(), m);
    return m;
}

// Appends to menu, so the order of the calls is the order on screen. An empty key means no
// shortcut. Tick::None differs from Tick::Off, which gives an unticked item that can be ticked.
// The action is returned so that the caller can adjust it, as build_edit and build_help do.
QAction* MainMenu::add_item(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                            Tick tick) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // The keys belong to the main window: while a dialog is the active window its text boxes
        // keep Ctrl+C for copying instead of clearing the map.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // The mark is set before action() can hand the item out, so no connected command runs because
    // of it.
    if (tick != Tick::None) {
        a->setCheckable(true);
        a->setChecked(tick == Tick::On);
    }
    actions_.insert(a->objectName(), a);
    return a;
}

void MainMenu::build_file() {
    QMenu* file = add_menu(nullptr, "mnuFile", "File");

    QMenu* load = add_menu(file, "mnuLoad", "Load");
    add_item(load, "mnuLoadAll", "Load all files...");
    add_item(load, "mnuLoadAny", "Load any file...");
    QMenu* load_one = add_menu(load, "mnuLoadSpecific", "Load specific file...");
    add_item(load_one, "mnuLoadUnits", "units...");
    add_item(load_one, "mnuLoadLabels", "labels...");
    add_item(load_one, "mnuLoadArrows", "arrows...");
    add_item(load_one, "mnuLoadObj", "objectives...");
    add_item(load_one, "mnuLoadMapAreas", "map areas...");
    add_item(load_one, "mnuLoadPolylines", "polylines...");
    add_item(load_one, "mnuLoadArtyTarget", "artillery targets...");
    add_item(load_one, "mnuLoadOP", "observation points...");
    add_item(load_one, "mnuLoadGS", "general support artillery...");
    load->addSeparator();
    add_item(load, "mnuLoadNamed", "Load named files...", ctrl(Qt::Key_L));

    QMenu* save = add_menu(file, "mnuSave", "Save");
    add_item(save, "mnuSaveBlue", "Save Blue Force units...");
    add_item(save, "mnuSaveRed", "Save Red Force units...");
    add_item(save, "mnuSaveAll", "Save all files...");
    QMenu* save_one = add_menu(save, "mnuSaveSpecific", "Save specific file...");
    add_item(save_one, "mnuSaveUnits", "units...");
    add_item(save_one, "mnuSaveLabels", "labels...");
    add_item(save_one, "mnuSaveArrows", "arrows...");
    add_item(save_one, "mnuSaveObj", "objectives...");
    // The names do not always follow from those under Load by swapping one word: this one is the
    // counterpart of mnuLoadMapAreas, with an s.
    add_item(save_one, "mnuSaveMapArea", "map areas...");
    add_item(save_one, "mnuSavePolylines", "polylines...");
    add_item(save_one, "mnuSaveArtyTarget", "artillery targets...");
    add_item(save_one, "mnuSaveOP", "observation points");
    add_item(save_one, "mnuSaveGS", "general support artillery...");
    save->addSeparator();
    add_item(save, "mnuSaveNamed", "Save named files...", ctrl(Qt::Key_S));

    file->addSeparator();
    add_item(file, "mnuExportUnit", "Export single unit...");
    file->addSeparator();
    add_item(file, "mnuSaveSnapshot", "Save snapshot to file...", ctrl(Qt::Key_P));
    add_item(file, "mnuSaveMap", "Save complete map to file...", ctrl(Qt::Key_M));
    file->addSeparator();
    add_item(file, "mnuPref", "Set preferences...");
    file->addSeparator();
    add_item(file, "mnuExit", "Exit");
}

void MainMenu::build_edit() {
    QMenu* edit = add_menu(nullptr, "mnuEdit", "Edit");
    // Enabled by the unit information panel while it shows a unit.
    add_item(edit, "mnuEditUnit", "Edit unit")->setEnabled(false);
    add_item(edit, "mnuCopyUnit", "Copy unit");
    add_item(edit, "mnuDeleteUnit", "Delete unit");
    add_item(edit, "mnuUndelete", "Undelete units...");
    add_item(edit, "mnuUnhide", "Unhide units...");
    edit->addSeparator();
    add_item(edit, "mnuDelAllUnits", "Delete all units...");
    add_item(edit, "mnuClearAll", "Clear everything...", ctrl(Qt::Key_C));
}

void MainMenu::build_view() {
    QMenu* view = add_menu(nullptr, "mnuView", "View");
    // The empty braces mean no shortcut; they have to be written because tick comes after key in
    // the parameter list.
    add_item(view, "mnuViewGrid", "Grid", {}, Tick::Off);
    view->addSeparator();
    add_item(view, "mnuViewUnit", "Units", {}, Tick::On);
    add_item(view, "mnuShowUnitName", "Unit names", {}, Tick::Off);
    add_item(view, "mnuUnitOrientation", "Unit orientation", {}, Tick::Off);
    add_item(view, "mnuShowAOO", "Unit Area Of Operations", {}, Tick::Off);
    add_item(view, "mnuShowWaypoints", "Unit waypoints", {}, Tick::Off);
    view->addSeparator();
    add_item(view, "mnuShowArrows", "Arrows", {}, Tick::On);
    add_item(view, "mnuViewObjective", "Objectives", {}, Tick::On);
    add_item(view, "mnuShowDrawings", "Map areas", {}, Tick::On);
    add_item(view, "mnuShowPolylines", "Polylines", {}, Tick::On);
    add_item(view, "mnuShowArtyTargets", "Artillery targets", {}, Tick::On);
    add_item(view, "mnuViewOP", "Observatoin points", {}, Tick::On);
    add_item(view, "mnuShowGS", "General support targets", {}, Tick::On);
    add_item(view, "mnuShowLabels", "Labels", {}, Tick::On);
    add_item(view, "mnuShowMap", "Map", ctrl(Qt::Key_H), Tick::On);
    view->addSeparator();
    add_item(view, "mnuZoomIn", "Zoom In", QKeySequence(Qt::Key_F7));
    add_item(view, "mnuZoomOut", "Zoom Out", QKeySequence(Qt::Key_F8));
}

// F1 to F6 are given out here, F7 and F8 in build_view; with Ctrl, the letters L, S, P, M, C and H
// are taken. A new shortcut must differ from these, because Qt triggers neither item when two
// enabled actions of one window share a key.
void MainMenu::build_tools() {
    QMenu* tools = add_menu(nullptr, "mnuTools", "Tools");
    add_item(tools, "mnuUnits", "Add units...", QKeySequence(Qt::Key_F1));
    add_item(tools, "mnuAddLabel", "Add labels...", QKeySequence(Qt::Key_F2));
    QMenu* arrows = add_menu(tools, "mnuArrowsmain", "Arrows");
    add_item(arrows, "mnuArrows", "Draw arrows...", QKeySequence(Qt::Key_F3));
    add_item(arrows, "mnuDelteArrows", "Delete arrows...");
    add_item(tools, "mnuObject", "Add objectives...", QKeySequence(Qt::Key_F4));
    add_item(tools, "mnuDrawMapArea", "Draw map areas", QKeySequence(Qt::Key_F5));
    QMenu* polylines = add_menu(tools, "mnuPol", "Polylines");
    add_item(polylines, "mnuDrawPolylines", "Draw polylines...", QKeySequence(Qt::Key_F6));
    add_item(polylines, "mnuDeletePolylines", "Delete polylines...");
    tools->addSeparator();
    add_item(tools, "mnuCheckRange", "Check range");
    add_item(tools, "mnuCheckPath", "Check path-range");
    add_item(tools, "mnuFindCoord", "Find coordinate");
    add_item(tools, "mnuDefaulDateTime", "Set default Date/Time");
    add_item(tools, "mnuNumTarg", "Place artillery targets...");
    add_item(tools, "mnuOP", "Place observation point...");
    add_item(tools, "mnuGS", "Place general support missions...");
    tools->addSeparator();
    add_item(tools, "mnuEdgescroll", "Edgescroll", {}, Tick::Off);
}

void MainMenu::build_reports() {
    QMenu* reports = add_menu(nullptr, "mnuReports", "Reports");
    add_item(reports, "mnuSingleUnit", "Single unit list...");
    add_item(reports, "mnuOverview", "Detailed unit list...");
}

void MainMenu::build_help() {
    QMenu* help = add_menu(nullptr, "mnuHelp", "Help");
    add_item(help, "mnuAbout", "About Vimra");
    // Kept out of reach: the window it would open is not offered.
    QAction* about_map = add_item(help, "mnuAboutMap", "About the map");
    // The item stays in actions_, so looking it up by name returns it instead of throwing.
    about_map->setVisible(false);
    about_map->setEnabled(false);
}

}  // namespace vimra
