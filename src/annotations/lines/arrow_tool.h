#pragma once
// The arrow tool: cmdArrows and Tools > Arrows > "Draw arrows..." open frmDrawArrow; its Draw
// switches the tool on, and on the map each arrow takes two left presses, the tail and the tip,
// while the rubber band linRange(0) with a live head (elements 1 and 2) follows the pointer. A
// right press between arrows ends the tool. Each finished arrow is stored at base scale.
//
// The tip is the point of the second press, its head computed for that point, whether or not
// the pointer moved there first. The tool hands the toolbar back through the tool frame's
// release, so another tool still running keeps it disabled, and Draw does not start while
// another tool runs.

#include "annotations/lines/frm_line_style.h"
#include "annotations/lines/line_frame.h"

#include <QPointer>

namespace vimra {

struct State;
class LineControl;

inline constexpr int kArrowLimit = 500;

class ArrowTool {
public:
    ArrowTool(State& state, LineFrame frame);
    ~ArrowTool();
    ArrowTool(const ArrowTool&) = delete;
    ArrowTool& operator=(const ArrowTool&) = delete;

    // The dialog, loaded on first use and kept for the run.
    FrmLineStyle& frmDrawArrow();

    void cmdArrows_Click();  // also switches arrows visible
    void mnuArrows_Click();  // F3: leaves the View menu's choice alone

    void add_arrow_point(double x, double y);
    void draw_arrowhead();
    // A right press between arrows ended the tool (the mouse handler cleared arrow_mode).
    void arrow_tool_ended();
    // The arrow in progress goes: its records are being cleared.
    void abandon_arrow();

private:
    void open_dialog();
    void cmdDraw_Click();
    void cmdCancel_Click();
    bool limit_reached() const;
    void start_arrow(double x, double y);
    void store_arrow(double x, double y);
    LineControl& band(int element) const;

    State& s_;
    LineFrame f_;
    QPointer<FrmLineStyle> dialog_;
};

}  // namespace vimra
