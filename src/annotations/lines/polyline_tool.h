#pragma once
// The polyline tool: cmdPolyline (and F6, Tools > Polylines > "Draw polylines...") switches it on
// and off; on, frmDrawPolyline prepares each line with Draw. Every left press on the map adds a
// node to the line in progress, a right press ends it, and the 20th node ends it by itself. The
// rubber band linRange(0) runs from the last node to the pointer, in the dialog's pen.
//
// Presses before the first Draw of a switch-on add nothing: there is no prepared line for them.
// No node is ever written past node 20, and a line always starts from an empty slot. The tool
// hands the toolbar back through the tool frame's release.

#include "annotations/lines/frm_line_style.h"
#include "annotations/lines/line_frame.h"

#include <QPointer>

namespace vimra {

struct State;
class LineControl;

class PolylineTool {
public:
    PolylineTool(State& state, LineFrame frame);
    ~PolylineTool();
    PolylineTool(const PolylineTool&) = delete;
    PolylineTool& operator=(const PolylineTool&) = delete;

    FrmLineStyle& frmDrawPolyline();

    // The toggle of cmdPolyline, mnuDrawPolylines and F6.
    void cmdPolyline_Click();

    void add_polyline_node(double x, double y);
    void end_polyline();
    // After a deletion or a clear: unless the line in progress is still there, its rubber band
    // and count go.
    void line_removed();

    // The pen of the dialog's sample line, which the line being drawn shows.
    std::int32_t preview_colour() const;
    int preview_width() const;

private:
    void cmdDraw_Click();
    void cmdCancel_Click();
    void switch_off();
    LineControl& band() const;

    State& s_;
    LineFrame f_;
    QPointer<FrmLineStyle> dialog_;
    bool prepared_ = false;  // a Draw since the tool was switched on
};

}  // namespace vimra
