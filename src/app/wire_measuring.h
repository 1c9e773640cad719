#pragma once
// Joins the measuring tools, the area-of-operations tool and edge scrolling to the main window:
// their menu items and toolbar buttons, and the map's tool procedures. The tools live in an
// object owned by the window.

#include "interaction/aoo_tool.h"
#include "interaction/range_tool.h"

#include <QObject>

namespace vimra {

class FrmMap;

class Measuring : public QObject {
public:
    Measuring(FrmMap& w, QObject* parent);

    RangeTool& range() { return range_; }
    AooTool& aoo() { return aoo_; }

    // The unit panel's cmdDrawArea and cmdClearArea.
    void start_aoo() { aoo_.start_aoo(); }
    void clear_aoo() { aoo_.clear_aoo(); }

private:
    RangeTool range_;
    AooTool aoo_;
};

// Wires everything and returns the tools (a child of w, objectName "measuring"); a second call
// returns the same tools.
Measuring& wire_measuring(FrmMap& w);

}  // namespace vimra
