#pragma once
// The commands on units: copy, edit, delete, hide, "Delete all units...", the undelete and
// unhide lists (frmUndelete), next and previous unit with their blink, and the export of one
// unit to a unit file.
//
// Which of them clear units_saved: delete, copy and edit (after Update) do; hide, unhide,
// undelete and delete all leave it as it is. Each command that changes cur_unit or the unit
// slots first gives up a placement waiting for its map click (cancel_pending_placement).
//
// The unit slots have a generation: "Delete all units..." bumps it, and so must whatever else
// replaces the slots (loading units, "Clear everything") by calling unit_slots_replaced(). A
// new generation unloads the undelete/unhide list, which named the old slots, and ends a blink
// at once, its icon shown only when its slot still holds a unit that belongs on the map. Call it
// once the slots have been replaced.

#include "platform/ui/forms.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace vimra {

struct State;
class MapView;
class UnitLayer;
class UnitBlink;
class FrmUndelete;
class FrmAddunits;
class FileDialog;
class UnitGraphics;

class UnitCommands {
public:
    // `window` parents frmUndelete.
    UnitCommands(State& state, UnitLayer& layer, MapView& view, QWidget* window);
    ~UnitCommands();
    UnitCommands(const UnitCommands&) = delete;
    UnitCommands& operator=(const UnitCommands&) = delete;

    // --- what the main window provides ---
    // Hides the unit information panel (and disables Edit > "Edit unit").
    std::function<void()> hide_unit_panel;
    // The add/edit dialog, loaded on first use, and the unit pictures, which give an edited icon
    // its size while the dialog is open. Asked for only when a placed unit is edited.
    std::function<FrmAddunits*()> addunits_dialog;
    std::function<UnitGraphics*()> graphics;
    // The single-unit export's file dialog (comdialogMain) and its writer: the run-time error
    // number of a failure, 0 when the file was written.
    FileDialog* file_dialog = nullptr;
    std::function<int(const QString& path, int slot)> write_unit_file;
    QString support_address;

    // --- copying and editing ---
    // Copies cur_unit into slot unit_count, 10 pixels right of and below it, and clears
    // units_saved. Does nothing when no unit is in use or every slot is taken.
    void copy_unit();
    // Edits cur_unit in the add/edit dialog, shown modally, and rebuilds its icon in place.
    void edit_unit();

    // --- deleting and hiding ---
    void delete_unit();       // cmdDeleteUnit, mnuDeleteUnit
    void hide_unit();         // cmdHideUnit
    void delete_all_units();  // mnuDelAllUnits
    // What it does after its question, also Clear everything's share: no unit left, slot 0 next.
    void remove_all_units();
    // mnuUndelete (false) and mnuUnhide (true): (re)loads frmUndelete for that list.
    void open_undelete_list(bool unhide);
    FrmUndelete* frmUndelete() const;  // null while not loaded

    // --- cycling ---
    void next_unit();      // Page Up
    void previous_unit();  // Page Down
    // The main window ignores keys while this is true.
    bool blinking() const;
    UnitBlink& blink() { return *blink_; }

    // --- export ---
    // The next click on a unit icon while export_unit_mode is set.
    void export_unit(int index);

    // --- the generation of the unit slots ---
    void unit_slots_replaced();
    std::uint32_t slots_generation() const { return generation_; }

private:
    void cycle(int step);
    void hide_panel();
    bool slot_placed(int slot) const;

    State& s_;
    UnitLayer& layer_;
    MapView& view_;
    QWidget* window_;
    std::unique_ptr<UnitBlink> blink_;
    FormSlot<FrmUndelete> undelete_;
    std::uint32_t generation_ = 0;
};

}  // namespace vimra
