/*
 * Builds the program's main window, connects its menu, toolbar, map, unit layer and dialogs, and
 * sets the starting state they share. Construction runs build and then wire_commands; init_map
 * comes afterwards, since it needs the view and creates the unit graphics that the unit dialog
 * requires. From then on commands change the shared State first and then have the map view or a
 * panel follow it. Key presses arrive through an application-wide event filter and end as unit
 * steps or map scrolling. Closing passes through the save questions, and the destructor takes the
 * parts down in an order that keeps the map picture alive for whatever still uses it.
 */
#include "app/frm_map.h"

#include "app/exit_command.h"
#include "app/main_menu.h"
#include "app/wire_features.h"
#include "app/wire_measuring.h"
#include "app/wire_unit_commands.h"
#include "app/wire_unit_files.h"
#include "app/wire_unit_panel.h"
#include "units/unit_info_panel.h"
#include "app/wire_view.h"
#include "files/commands/unit_save_commands.h"
#include "map/find_coordinate.h"
#include "map/find_marker.h"
#include "map/overlay_painter.h"
#include "units/unit_commands.h"
#include "app/startup/frm_about.h"
#include "app/startup/frm_error.h"
#include "app/startup/frm_pref.h"
#include "platform/core/support_address.h"
#include "app/status_bar.h"
#include "app/tool_frame.h"
#include "app/toolbar.h"
#include "interaction/map_mouse.h"
#include "interaction/unit_icon_mouse.h"
#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/colors.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/escaped_error.h"
#include "platform/core/paths.h"
#include "platform/core/regular_file.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu_check.h"
#include "units/frm_addunits.h"
#include "units/frm_addunits_open.h"
#include "units/unit_graphics.h"
#include "units/unit_graphics_loader.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QApplication>
#include <QFontDatabase>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

namespace vimra {

FrmMap::FrmMap(State& state, const QString& picture_folder, QWidget* parent)
    : QMainWindow(parent), s_(state), picture_folder_(picture_folder) {
    setObjectName(QStringLiteral("frmMap"));
    setWindowTitle(QStringLiteral("Vimra"));
    // wire_commands dereferences the menu, toolbar, view and unit layer, so build has to have
    // created them.
    build();
    wire_commands();
}

FrmMap::~FrmMap() {
    // qApp is null once the application object is gone. Removing a filter that init_map never
    // installed does nothing.
    if (qApp) qApp->removeEventFilter(this);
    // What the subsystems keep for the window's life uses the map picture, its control arrays
    // and the layers: it goes first, while all of them still exist.
    for (auto it = features_.rbegin(); it != features_.rend(); ++it) delete it->data();
    // The dialog and the pictures would outlive the unit graphics and the unit layer they use.
    delete addunits_.data();
    // The unique_ptr members end after this body but before the base class deletes the child
    // widgets, so the view would outlive units_ and overlays_. Its drag handlers and painter call
    // into those two and are therefore emptied here.
    PictureHandlers& overview = view_->picOverviewMap()->handlers();
    overview.drag_over = nullptr;
    overview.drag_drop = nullptr;
    view_->set_overlay_painter({});
}

// Creation follows use: the view comes before the unit layer, that before the mouse handling and
// unit commands, and the toolbar and menu before the tool frame. A part moved up would be given a
// null pointer.
void FrmMap::build() {
    menu_ = std::make_unique<MainMenu>(menuBar());
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("frmMapClient"));
    setCentralWidget(client_);

    toolbar_ = new Toolbar(picture_folder_, client_);
    toolbar_->move(0, 0);
    view_ = new MapView(s_, client_);
    overlays_ = std::make_unique<OverlayPainter>(s_, *view_);
    view_->set_overlay_painter([this](DrawingSurface& surface) { overlays_->paint(surface); });
    // A zoom step rescales the kinds in a fixed order, units first.
    units_ = std::make_unique<UnitLayer>(s_, *view_, support_address());
    // Registering here, before wire_commands runs the other kinds' wiring, is what puts units
    // ahead of rescalers added there.
    view_->add_rescaler([this](int level) { units_->zoom_units(level); });
    map_mouse_ = std::make_unique<MapMouse>(s_, *view_, *units_);
    icon_mouse_ = std::make_unique<UnitIconMouse>(*map_mouse_);
    unit_commands_ = std::make_unique<UnitCommands>(s_, *units_, *view_, this);
    find_marker_ = std::make_unique<FindMarker>(s_, *view_);
    find_ = std::make_unique<FindCoordinate>(s_, *view_, *find_marker_, this);

    imgLogo_ = new QLabel(client_);
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setGeometry(5, 509, 243, 162);
    imgLogo_->setPixmap(
        QPixmap::fromImage(read_regular_picture(picture_folder_ + QStringLiteral("/logo.png"))));
    imgLogo_->setScaledContents(true);

    // The unit information panel takes this place once a unit is selected.
    picUnitInfo_ = new QWidget(client_);
    picUnitInfo_->setObjectName(QStringLiteral("picUnitInfo"));
    picUnitInfo_->setGeometry(1, 220, 252, 285);
    picUnitInfo_->hide();

    status_ = new StatusBar(client_);
    // In a low window the logo reaches down behind the status bar, which must hide it.
    status_->setAutoFillBackground(true);

    // The level is read each time the function is called, so the tool frame sees the current zoom
    // and not the one at construction.
    tool_frame_ = std::make_unique<ToolFrame>(*toolbar_, *menu_, [this] { return int{s_.zoom_level}; });

    view_->set_status = [this](int panel, const QString& text) { status_->set_panel(panel, text); };
    // setChecked changes the mark without emitting triggered, so the menu follows the map without
    // a click being simulated.
    view_->on_map_checked = [this] { action("mnuShowMap")->setChecked(true); };
    // Qt keeps override cursors on a stack: each call with true needs one with false, or the wait
    // cursor stays.
    view_->set_busy = [](bool busy) {
        if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    };
}

QAction* FrmMap::action(const char* name) const { return menu_->action(name); }
QAbstractButton* FrmMap::button(const char* name) const { return toolbar_->button(name); }

// Order matters in two places: the unit panel must exist before wire_unit_commands receives it,
// and the snapshot of children must be taken just before the wirings whose objects are to be
// collected.
void FrmMap::wire_commands() {
    on_command(action("mnuZoomIn"), [this] { mnuZoomIn_Click(); });
    on_command(action("mnuZoomOut"), [this] { mnuZoomOut_Click(); });
    connect(button("cmdZoomIn"), &QAbstractButton::clicked, this, [this] { mnuZoomIn_Click(); });
    connect(button("cmdZoomOut"), &QAbstractButton::clicked, this, [this] { mnuZoomOut_Click(); });
    on_command(action("mnuEdgescroll"), [this] { cmdEdgescroll_Click(); });
    connect(button("cmdEdgescroll"), &QAbstractButton::clicked, this, [this] { cmdEdgescroll_Click(); });
    on_command(action("mnuPref"), [this] { mnuPref_Click(); });
    on_command(action("mnuAbout"), [this] { mnuAbout_Click(); });
    on_command(action("mnuExit"), [this] { close(); });
    wire_view(*this, *find_);
    Measuring& measuring = wire_measuring(*this);
    // measuring is itself a reference, so the capture refers to the object wire_measuring returned
    // and stays usable after this function ends.
    overlays_->area_tool_unit = [&measuring] { return measuring.aoo().unit(); };
    UnitInfoPanel& panel = wire_unit_panel(*this);
    unit_panel_ = &panel;
    panel.start_aoo = [&measuring] { measuring.start_aoo(); };
    panel.clear_aoo = [&measuring] { measuring.clear_aoo(); };
    wire_unit_commands(*this, *unit_commands_, &panel);
    wire_unit_files(*this, [](FrmMap& w) { w.unit_commands().unit_slots_replaced(); });
    // The difference between this list and the children after the wirings tells which helper
    // objects the wirings added. Children already present here are not collected.
    const QObjectList before = children();
    wire_labels(*this);
    wire_objectives(*this);
    wire_lines(*this);
    wire_fire(*this);
    wire_missions(*this);
    wire_time(*this);
    wire_orders(*this);
    wire_reports_export(*this);
    wire_campaign(*this);
    // Widgets are left to Qt's parent-child deletion. The rest are kept in creation order and
    // deleted backwards by the destructor: if the wirings add A and then B, B goes first, so a
    // later helper may rely on an earlier one.
    for (QObject* child : children()) {
        if (!child->isWidgetType() && !before.contains(child)) features_.emplace_back(child);
    }
    on_command(action("mnuUnits"), [this] { mnuUnits_Click(); });
    connect(button("cmdAddUnits"), &QAbstractButton::clicked, this, [this] { mnuUnits_Click(); });
    wire_units();
}

void FrmMap::wire_units() {
    PictureHandlers& overview = view_->picOverviewMap()->handlers();
    // These two handlers reach through this into units_, which is why the destructor clears them.
    overview.drag_over = [this](Control& c, double x, double y, DragState st) {
        units_->picOverviewMap_DragOver(c, x, y, st);
    };
    overview.drag_drop = [this](Control& c, double x, double y) { units_->picOverviewMap_DragDrop(c, x, y); };
    // The panel's own visibility, not the widget's: the window may not be shown yet.
    units_->unit_panel_visible = [this] { return !picUnitInfo_->isHidden(); };

    MapTools& tools = map_mouse_->tools();
    // Hiding the panel and disabling the edit command go together, so the command is not offered
    // while no unit's panel is showing.
    tools.hide_unit_panel = [this] {
        picUnitInfo_->hide();
        action("mnuEditUnit")->setEnabled(false);
    };
    map_mouse_->report_error = [this](const QString& place, const RunTimeError& e) {
        show_error(s_, place, e, this);
    };

    // Does nothing until init_map has created unit_graphics_, because frmAddunits dereferences it.
    show_addunits = [this] {
        if (unit_graphics_) open_add_units(frmAddunits());
    };
    // Shows the dialog again only if it has already been created; a placing click never creates
    // it.
    tools.show_addunits_modeless = [this] {
        if (addunits_) addunits_->show_again();
    };
    units_->preview_picture = [this] { return addunits_ ? addunits_->preview_picture() : QImage(); };
}

// Creates the dialog on first use and returns the same one afterwards. The caller must make sure
// that unit_graphics_ is set. The window is the dialog's parent, but the destructor deletes it
// earlier because it uses the graphics and the unit layer.
FrmAddunits& FrmMap::frmAddunits() {
    if (!addunits_) {
        AddunitsServices services;
        services.report_error = [this](const QString& place, const RunTimeError& e) {
            show_error(s_, place, e, this);
        };
        services.is_deleted = [this](int slot) { return units_->is_deleted(slot); };
        addunits_ = new FrmAddunits(s_, *unit_graphics_, std::move(services), this);
    }
    return *addunits_;
}

void FrmMap::mnuUnits_Click() {
    // Calling an empty std::function throws, hence the test.
    if (show_addunits) show_addunits();
}

// The client area is 1014 by 694 and the menu bar's height is added: a menu bar 22 high gives 1014
// by 716.
QSize FrmMap::design_size() const { return {715 + 299, 592 + 102 + menuBar()->sizeHint().height()}; }

// The geometry set before showMaximized is the one the window returns to when it is restored. It
// is the design size, cut in each direction to what the primary screen offers less the allowance
// for the frame, which setGeometry does not count. Without a primary screen the design size is
// used at the origin.
void FrmMap::show_at_start() {
    QRect restored(QPoint(), design_size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        restored.setSize(restored.size().boundedTo(area.size() - kWindowFrameAllowance));
        restored.moveCenter(area.center());
    }
    setGeometry(restored);
    showMaximized();
}

// Measured on the central widget, so the menu bar is not included.
int FrmMap::inner_width() const { return client_->width(); }
int FrmMap::inner_height() const { return client_->height(); }

// Puts the state at its starting values and loads the unit graphics. The window should have its
// size by now, because the map geometry is taken from the client area. The result is true only for
// the status Loaded; on any other the state has been set up all the same.
bool FrmMap::init_map() {
    s_.bluefor_color = TaggedValue::of_int(kBlueforDefault);
    s_.opfor_color = TaggedValue::of_int(kOpforDefault);
    // Installed on the application because a key press goes to the focused child widget, not to
    // the window.
    qApp->installEventFilter(this);  // key preview

    view_->init_geometry(inner_width(), inner_height());
    // Level 2 is the middle of the three zoom levels, so both zoom directions are open at the
    // start.
    s_.pixperkm = 50;
    s_.zoom_level = 2;
    s_.prev_zoom_level = 2;

    s_.unit_count = 0;
    s_.grid_shown = false;
    s_.place_cont = false;
    s_.place_exit = false;
    s_.editing_unit = false;
    s_.east_first = 30;
    s_.north_first = 73;
    // Needs the map size from init_geometry and the first east and north values set just above.
    compute_grid_extent(s_, view_->map_width(), view_->map_height());

    // A folder set beforehand is kept. This must precede the creation of UnitGraphics, which is
    // given the path.
    if (s_.app_path.isEmpty()) s_.app_path = executable_folder();
    s_.unit_names_shown = false;
    s_.addunits_canceled = false;
    s_.transfer_mode = false;
    s_.range_mode = false;
    s_.path_mode = false;
    s_.path_nodes = 0;
    s_.label_count = 0;
    s_.cur_label = 0;
    s_.userlabel_canceled = false;
    s_.savemap_units = true;
    s_.savemap_unit_names = true;
    s_.savemap_orientation = s_.savemap_aoo = s_.savemap_labels = false;
    s_.savemap_targets = s_.savemap_ops = s_.savemap_gs = false;
    s_.orientation_shown = false;
    // Counting starts at 1; a right click on an objective's label finishes the area only when the
    // number is above 3.
    s_.draw_point_no = 1;
    s_.aoo_shown = s_.aoo_mode = s_.waypts_shown = false;
    s_.blink_count = 0;

    s_.waypt_mode = s_.undelete_mode = s_.unhide_mode = false;
    // With nothing on the map there is nothing to save, so the saved flags start true, here and
    // below.
    s_.units_saved = s_.labels_saved = true;
    s_.edgescroll_on = false;
    // While arrow_wait_first is true, a right click on an objective's label ends the arrow tool
    // and pointer moves over it stretch no band.
    s_.arrow_wait_first = s_.arrows_shown = s_.map_areas_shown = true;
    s_.objectives_saved = s_.arrows_saved = s_.map_areas_saved = s_.polylines_saved = true;
    s_.polylines_shown = s_.targets_shown = s_.ops_shown = s_.gs_shown = s_.labels_shown = true;
    s_.arrow_mode = false;
    s_.arrow_count = 0;
    s_.arrow_find_active = s_.objective_mode = s_.export_unit_mode = s_.map_area_mode = false;
    s_.map_area_count = 0;
    s_.polyline_mode = false;
    s_.polyline_cur = s_.cur_target = s_.target_count = 0;
    s_.cur_op = s_.op_count = s_.cur_gs = s_.gs_count = 0;
    s_.named_mode = s_.load_any_mode = false;

    comdialogMain_.overwrite_prompt = true;
    // The root of drive C written upper case would give a doubled separator before "\data\...".
    if (s_.app_path == QStringLiteral("C:\\")) s_.app_path = QStringLiteral("c:");

    status_->set_panel(4, QStringLiteral("Date/time: ") + s_.default_datetime_text);
    s_.label_font = QStringLiteral("Arial");
    // Preferred when installed; otherwise the label font stays Arial.
    if (QFontDatabase::families().contains(QStringLiteral("Arial Unicode MS")))
        s_.label_font = QStringLiteral("Arial Unicode MS");

    unit_graphics_ = std::make_unique<UnitGraphics>(s_.app_path);
    // The layer gets a plain pointer; unit_graphics_ keeps ownership.
    units_->set_graphics(unit_graphics_.get());
    return load_unit_graphics(*unit_graphics_, support_address()) == UnitGraphicsStatus::Loaded;
}

// Hands over the savers of the six kinds the exit asks about; targets, observation points and
// missions have no question. Returns true when the program may end.
bool FrmMap::mnuExit_Click() {
    ExitSavers savers;
    savers.units = data_kinds_[DataKind::Units].save;
    savers.labels = data_kinds_[DataKind::Labels].save;
    savers.arrows = data_kinds_[DataKind::Arrows].save;
    savers.objectives = data_kinds_[DataKind::Objectives].save;
    savers.map_areas = data_kinds_[DataKind::MapAreas].save;
    savers.polylines = data_kinds_[DataKind::Polylines].save;
    return ask_to_save_before_exit(s_, savers);
}

void FrmMap::closeEvent(QCloseEvent* event) {
    // The close box and File > "Exit" ask the same questions; Cancel keeps the program running.
    if (!exit_confirmed_ && !mnuExit_Click()) {
        event->ignore();
        return;
    }
    exit_confirmed_ = true;
    // Every other window goes with the main window (tool windows, lists, the unit dialog), so
    // that the program ends rather than running on behind a leftover window.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        // Hidden windows are skipped, and so is this one, which would otherwise close itself from
        // within its own close event.
        if (other != this && other->isVisible()) other->close();
    }
    QMainWindow::closeEvent(event);
}

void FrmMap::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void FrmMap::Form_Resize() {
    status_->setGeometry(0, inner_height() - StatusBar::kHeight, inner_width(), StatusBar::kHeight);
    // Widgets added to the client area later are stacked higher and would cover the bar.
    status_->raise();
    view_->layout(inner_width(), inner_height());
}

void FrmMap::disable_all() { tool_frame_->disable_all(); }
void FrmMap::enable_all() { tool_frame_->enable_all(); }

// The commands themselves hold the level within 1 to 3: a step from 2 to 3 disables zooming in,
// and any step in makes zooming out possible again. The level is changed before zoom_map, which
// receives the new value.
void FrmMap::mnuZoomIn_Click() {
    s_.zoom_level = static_cast<std::int16_t>(s_.zoom_level + 1);
    action("mnuZoomOut")->setEnabled(true);
    button("cmdZoomOut")->setEnabled(true);
    if (s_.zoom_level == 3) {
        action("mnuZoomIn")->setEnabled(false);
        button("cmdZoomIn")->setEnabled(false);
    }
    view_->zoom_map(s_.zoom_level);
}

// Mirror of zooming in: a step from 2 to 1 disables zooming out and leaves zooming in enabled.
void FrmMap::mnuZoomOut_Click() {
    s_.zoom_level = static_cast<std::int16_t>(s_.zoom_level - 1);
    action("mnuZoomIn")->setEnabled(true);
    button("cmdZoomIn")->setEnabled(true);
    if (s_.zoom_level == 1) {
        action("mnuZoomOut")->setEnabled(false);
        button("cmdZoomOut")->setEnabled(false);
    }
    view_->zoom_map(s_.zoom_level);
}

// toggle_check flips the menu mark whereas the button is set from the flag, so flag and mark have
// to start out in agreement.
void FrmMap::cmdEdgescroll_Click() {
    s_.edgescroll_on = !s_.edgescroll_on;
    toggle_check(action("mnuEdgescroll"));
    set_shaded(button("cmdEdgescroll"), s_.edgescroll_on);
}

void FrmMap::mnuPref_Click() { show_preferences(s_, this); }

void FrmMap::mnuAbout_Click() {
    FrmAbout about(picture_folder_ + QStringLiteral("/about.png"), this);
    show_modal(about);
}

// Page Up goes to the next unit and Page Down to the previous one. Other codes go to the map for
// scrolling, and nothing happens while keys_blocked returns true.
void FrmMap::Form_KeyDown(int key_code, int /*shift*/) {
    if (keys_blocked && keys_blocked()) return;
    if (key_code == 33) {
        if (next_unit) next_unit();
        return;
    }
    if (key_code == 34) {
        if (previous_unit) previous_unit();
        return;
    }
    view_->scroll_by_key(key_code);
}

namespace {

// The key code the program's handlers know: the keypad digits are 96..105, Page Up 33,
// Page Down 34; 0 for keys the main window does not handle.
int program_key_code(const QKeyEvent& key) {
    if (key.key() == Qt::Key_PageUp) return 33;
    if (key.key() == Qt::Key_PageDown) return 34;
    // Keypad 7 gives 96 + 7 = 103. The 7 of the top row lacks the keypad modifier and gives 0.
    if ((key.modifiers() & Qt::KeypadModifier) && key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)
        return 96 + (key.key() - Qt::Key_0);
    return 0;
}

}  // namespace

bool FrmMap::eventFilter(QObject* watched, QEvent* event) {
    // The key goes on to the focused control afterwards: nothing is consumed. Whether this window
    // is the active one does not matter: a key that reaches one of its widgets is its key (after a
    // modeless dialog closed the window may get keys before it is made active again).
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Asked before the key is decoded, so that last_key_ also records presses the window does
        // not handle.
        if (!is_key_propagation(*key, static_cast<QWidget*>(watched))) {
            const int code = program_key_code(*key);
            // Code 0 ends here, so ordinary typing never reaches Form_KeyDown.
            if (code) {
                run_handler([&] { Form_KeyDown(code, 0); },
                            [&] { return escaped_error_place(watched, event->type()); });
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Example: a press in a field is new and returns false; when the field leaves it unaccepted, its
// parent receives the same event and the result is true. The address alone would not do, since a
// later event can reuse it, so timestamp and key are compared as well. A held key's repeats are
// separate events with their own timestamps.
bool FrmMap::is_key_propagation(const QKeyEvent& key, QWidget* receiver) {
    // A key press that its first receiver leaves unaccepted travels on to the parents as the same
    // event: it is handled once, where it was first delivered.
    const bool onwards = &key == last_key_.event && key.timestamp() == last_key_.timestamp &&
                         key.key() == last_key_.key && last_key_.receiver && receiver != last_key_.receiver &&
                         receiver->isAncestorOf(last_key_.receiver);
    // Updated on every call, after the comparison, so each further parent is checked against the
    // receiver just before it.
    last_key_ = {&key, key.timestamp(), key.key(), receiver};
    return onwards;
}

}  // namespace vimra
