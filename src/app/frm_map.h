#pragma once
// The main window frmMap: the toolbar, the menus, the map view with its rulers and overview, the
// logo, the status bar, and the commands of the frame itself (zoom, edge scrolling, keypad
// scrolling, preferences, about boxes). Everything else plugs into it through its public parts.

#include "platform/ui/file_dialog.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QAction;
class QAbstractButton;

namespace vimra {

struct State;
class MainMenu;
class Toolbar;
class ToolFrame;
class MapView;
class StatusBar;
class UnitGraphics;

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

    QAction* action(const char* name) const;
    QAbstractButton* button(const char* name) const;

    // The main window's initialisation, run once by its load with the map set loaded. Ends by
    // loading the unit graphics; false when the user chose to end the program there.
    bool init_map();
    UnitGraphics& unit_graphics() const { return *unit_graphics_; }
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
    void mnuPref_Click();
    void mnuAbout_Click();

    // The key preview: the main window sees every key before the focused control.
    void Form_KeyDown(int key_code, int shift);

    // The client area's size, as the layout reads it.
    int inner_width() const;
    int inner_height() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void wire_commands();
    void Form_Resize();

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
    std::unique_ptr<UnitGraphics> unit_graphics_;
};

}  // namespace vimra
