#pragma once
// The subsystems that plug into the main window after the units, each wired by a procedure of
// its own file. They run in this order, which is also the order of their zoom rescalers.

#include "interaction/range_tool_frame.h"

namespace vimra {

class FrmMap;

// The main window's toolbar and tool frame as the map tools reach them: shading and enabling
// buttons by name, disable_all / enable_all (the View menu's area tick is the measuring's own).
ToolFrameHooks tool_frame_hooks(FrmMap& w);

void wire_labels(FrmMap& w);          // user labels, the label file
void wire_objectives(FrmMap& w);      // objectives and map areas, their files
void wire_lines(FrmMap& w);           // arrows and polylines, their lists and files
void wire_fire(FrmMap& w);            // artillery targets and observation points
void wire_missions(FrmMap& w);        // general-support missions; the three fire-support files
void wire_time(FrmMap& w);            // the default game date/time
void wire_orders(FrmMap& w);          // the orders dialog, waypoints
void wire_reports_export(FrmMap& w);  // the text reports, the map export and the screenshot
void wire_campaign(FrmMap& w);        // load/save all, named sets, load any, clear everything

}  // namespace vimra
