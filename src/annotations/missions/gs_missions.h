#pragma once
// The general-support missions on the map: the records in gs_missions with their icons, the
// dialog frmGS in its two modes, the hand-over of a point from the map, the zoom step, and what
// the mission file's commands and Clear everything need of them.
//
// New mode runs as a map tool: its command calls disable_all, and its Exit hands the toolbar back
// through the tool frame's release, which keeps a tool still running in charge of its buttons.
// Edit mode starts from an icon, leaves the toolbar as it found it, and so never enables anything
// on its way out (FireDialog).
//
// Every change of a record or of a deleted mark is announced as ChangeKind::gs_missions, from
// which the painter draws the patterns again.

#include "annotations/missions/frm_gs.h"
#include "annotations/missions/gs_icons.h"
#include "interaction/range_tool_frame.h"
#include "platform/ui/forms.h"

#include <QString>

namespace vimra {

struct State;
struct GsMission;
struct CoordRequests;
class MapView;

inline const QString kGsLimitMessage = QStringLiteral(
    "No more than 500 GS missions allowed.\nYou must delete some first.");

class GsMissions {
public:
    GsMissions(State& state, MapView& view, CoordRequests& requests, ToolFrameHooks frame);
    GsMissions(const GsMissions&) = delete;
    GsMissions& operator=(const GsMissions&) = delete;

    State& state() const { return s_; }
    GsIcons& icons() { return icons_; }
    // The dialog while it is loaded, else nullptr.
    FrmGS* frmGS() const { return form_.loaded(); }

    // Tools > "Place general support missions...": a fresh dialog in new mode, modally.
    void mnuGS_Click();
    // A click on icon i while no tool waits: a fresh dialog filled from mission i, modally.
    void open_for_edit(int i);
    // The map click a pending "select coord. from map" waited for.
    void hand_over(const QString& east, const QString& north);
    // zoom_gs_missions.
    void zoom(int level);

    // --- for the mission file's commands ---
    // A loaded mission i (its record in place): its icon from the template, centred on the
    // record's grid reference and shown. Throws RunTimeError when the reference names no place,
    // leaving no icon i.
    void place_loaded(int i);
    // Takes back an icon a load created.
    void remove_loaded(int i) noexcept;
    // Clear everything's share: the dialog closed, every icon off the map, gs_count and cur_gs 0.
    void clear();
    // Tells the painter that the missions changed.
    void changed() const;

    // --- for frmGS ---
    // Stores an accepted mission at (x, y): a new slot in new mode (false, after the limit
    // message, when all 500 are used), else cur_gs.
    bool store(const GsMission& m, double x, double y, bool new_mode);
    // Hides cur_gs's icon for good, when there is one.
    void delete_current();

private:
    FrmGS& fresh_dialog();

    State& s_;
    MapView& view_;
    CoordRequests& requests_;
    ToolFrameHooks frame_;
    GsIcons icons_;
    FormSlot<FrmGS> form_;
};

// The missions of the main window, made when they were wired in.
class FrmMap;
GsMissions& gs_missions(FrmMap& w);

}  // namespace vimra
