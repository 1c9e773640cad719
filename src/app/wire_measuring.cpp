/*
 * Connects the range, path and area tools to the main window. Menu items and buttons start the
 * range and path tools, while points clicked on the map reach the tools through the MapTools
 * hooks. All hooks refer to one Measuring object that belongs to the window, and it is looked up
 * by name before a new one is made.
 */
#include "app/wire_features.h"
#include "app/wire_measuring.h"

#include "app/frm_map.h"
#include "app/toolbar.h"
#include "interaction/edge_scroll.h"
#include "interaction/map_mouse.h"
#include "platform/ui/menu_check.h"

#include <QAbstractButton>
#include <QAction>

namespace vimra {

namespace {

// Extends the shared toolbar hooks with the tick of mnuShowAOO, which can be set or removed
// through the bool.
ToolFrameHooks frame_of(FrmMap& w) {
    ToolFrameHooks f = tool_frame_hooks(w);
    f.tick_show_aoo = [&w](bool on) {
        QAction* item = w.action("mnuShowAOO");
        item->setCheckable(true);
        item->setChecked(on);
    };
    return f;
}

}  // namespace

// Each tool gets its own copy of the hooks; both work on the same map mouse.
Measuring::Measuring(FrmMap& w, QObject* parent)
    : QObject(parent), range_(w.map_mouse(), frame_of(w)), aoo_(w.map_mouse(), frame_of(w)) {
    setObjectName(QStringLiteral("measuring"));
}

Measuring& wire_measuring(FrmMap& w) {
    // Wiring twice would create the anchors twice; the window keeps one set of tools.
    if (auto* done = dynamic_cast<Measuring*>(
            w.findChild<QObject*>(QStringLiteral("measuring"), Qt::FindDirectChildrenOnly)))
        return *done;
    auto* m = new Measuring(w, &w);
    RangeTool& range = m->range();
    AooTool& aoo = m->aoo();

    on_command(w.action("mnuCheckRange"), [&range] { range.cmdRangecheck_Click(); });
    on_command(w.action("mnuCheckPath"), [&range] { range.cmdPathRange_Click(); });
    QObject::connect(w.button("cmdRangecheck"), &QAbstractButton::clicked, m,
                     [&range] { range.cmdRangecheck_Click(); });
    QObject::connect(w.button("cmdPathRange"), &QAbstractButton::clicked, m,
                     [&range] { range.cmdPathRange_Click(); });

    MapTools& t = w.map_mouse().tools();
    t.set_range_anchor = [&range](double x, double y) { range.set_range_anchor(x, y); };
    t.add_path_node = [&range](double x, double y) { range.add_path_node(x, y); };
    t.end_range_tool = [&range] { range.end_range_tool(); };
    t.clear_path = [&range] { range.clear_path(); };
    t.show_range = [&range](int x, int y) { range.show_range(x, y); };
    t.add_aoo_node = [&aoo](double x, double y) { aoo.add_corner(x, y); };
    t.finish_aoo = [&aoo] { aoo.finish(); };
    MapView& view = w.view();
    // Edge scrolling needs no tool object, so this hook goes straight to the view.
    t.edge_scroll = [&view](int x, int y) { edge_scroll(view, x, y); };
    return *m;
}

}  // namespace vimra
