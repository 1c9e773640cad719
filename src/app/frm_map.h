#pragma once
// The main window frmMap: the toolbar, the menus, the map view with its rulers and overview, the
// logo, the status bar, and the commands of the frame itself (zoom, edge scrolling, keypad
// scrolling, preferences, about boxes). Everything else plugs into it through its public parts.

#include "app/data_kinds.h"
#include "platform/ui/file_dialog.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QAction;
class QAbstractButton;
class QKeyEvent;

namespace vimra {

struct State;
class MainMenu;
class Toolbar;
class ToolFrame;
class MapView;
class StatusBar;
class UnitGraphics;
class UnitLayer;
class MapMouse;
class UnitIconMouse;
class UnitCommands;
class FindMarker;
class FindCoordinate;
class UnitInfoPanel;
class OverlayPainter;
class FrmAddunits;

class FrmMap : public QMainWindow {
    Q_OBJECT

public:
    // `picture_folder` holds the toolbar pictures and the logo.
    FrmMap(State& state, const QString& picture_folder, QWidget* parent = nullptr);
    ~FrmMap() override;

    State& state() const { return s_; }
    MainMenu& menu() const { return *menu_; }
    Toolbar& toolbar() const { return *toolbar_; }
    ToolFrame& tool_frame() const { return *tool_frame_; }
    MapView& view() const { return *view_; }
    StatusBar& sbarMap() const { return *status_; }
    QWidget* client() const { return client_; }
    // The shared file dialog of every data-file command; keeps its settings between commands.
    FileDialog& comdialogMain() { return comdialogMain_; }
    // The commands of the nine kinds of data file, for the batch, exit and clear commands.
    DataKinds& data_kinds() { return data_kinds_; }

    QAction* action(const char* name) const;
    QAbstractButton* button(const char* name) const;

    // The main window's initialisation, run once by its load with the map set loaded. Ends by
    // loading the unit graphics; false when the user chose to end the program there.
    bool init_map();
    UnitGraphics& unit_graphics() const { return *unit_graphics_; }
    // The units' icons, name tags and overview markers; the mouse handlers of the map and of
    // the unit icons, whose tool procedures the subsystems of the tools fill in.
    UnitLayer& unit_layer() const { return *units_; }
    MapMouse& map_mouse() const { return *map_mouse_; }
    UnitIconMouse& unit_icon_mouse() const { return *icon_mouse_; }
    UnitCommands& unit_commands() const { return *unit_commands_; }
    FindMarker& find_marker() const { return *find_marker_; }
    UnitInfoPanel& unit_panel() const { return *unit_panel_; }
    // The line-drawn layers above the map; they follow the edits announced on the state's changes.
    OverlayPainter& overlays() const { return *overlays_; }
    // The add/edit unit dialog, loaded on first use (its close box unloads it again).
    FrmAddunits& frmAddunits();
    // F1, Tools > "Add units..." and cmdAddUnits: opens frmAddunits for a new unit, modally.
    std::function<void()> show_addunits;
    // Page Up / Page Down, while no unit blinks.
    std::function<void()> next_unit;
    std::function<void()> previous_unit;
    // While it returns true every key is ignored (the selected unit is blinking).
    std::function<bool()> keys_blocked;

    // --- public procedures of the window ---
    void disable_all();
    void enable_all();

    // --- commands ---
    void mnuZoomIn_Click();
    void mnuZoomOut_Click();
    void cmdEdgescroll_Click();
    void mnuUnits_Click();
    void mnuPref_Click();
    void mnuAbout_Click();
    // File > "Exit" and the close box: the save questions, then the end; false on Cancel.
    bool mnuExit_Click();

    // The key preview: the main window sees every key before the focused control.
    void Form_KeyDown(int key_code, int shift);

    // The window's size at design: the map view 715 x 592 with the regions around it.
    QSize design_size() const;
    // Opens the window as the program starts it: maximised; restored, it has its design size,
    // no larger than the screen's work area holds with a frame, centred on that area.
    void show_at_start();

    // The client area's size, as the layout reads it.
    int inner_width() const;
    int inner_height() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void wire_commands();
    void wire_units();
    void Form_Resize();
    bool is_key_propagation(const QKeyEvent& key, QWidget* receiver);

    State& s_;
    QString picture_folder_;
    QWidget* client_ = nullptr;
    std::unique_ptr<MainMenu> menu_;
    Toolbar* toolbar_ = nullptr;
    std::unique_ptr<ToolFrame> tool_frame_;
    MapView* view_ = nullptr;
    StatusBar* status_ = nullptr;
    QLabel* imgLogo_ = nullptr;
    QWidget* picUnitInfo_ = nullptr;
    FileDialog comdialogMain_;
    DataKinds data_kinds_;
    std::unique_ptr<UnitGraphics> unit_graphics_;
    std::unique_ptr<UnitLayer> units_;
    std::unique_ptr<MapMouse> map_mouse_;
    std::unique_ptr<UnitIconMouse> icon_mouse_;
    std::unique_ptr<UnitCommands> unit_commands_;
    std::unique_ptr<FindMarker> find_marker_;
    std::unique_ptr<FindCoordinate> find_;
    std::unique_ptr<OverlayPainter> overlays_;
    bool exit_confirmed_ = false;
    UnitInfoPanel* unit_panel_ = nullptr;
    QPointer<FrmAddunits> addunits_;
    std::vector<QPointer<QObject>> features_;  // what the subsystems' wiring keeps, newest last
    struct DeliveredKey {
        const QKeyEvent* event = nullptr;
        quint64 timestamp = 0;
        int key = 0;
        QPointer<QWidget> receiver;
    };
    DeliveredKey last_key_;  // the key press handled last and where it was delivered
};

}  // namespace vimra
