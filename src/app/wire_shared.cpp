/*
 * Builds the hooks by which tools shade and enable toolbar buttons, looking each button up by name
 * at the moment of the call.
 */
#include "app/frm_map.h"
#include "app/wire_features.h"
#include "app/toolbar.h"

#include <QAbstractButton>

namespace vimra {

ToolFrameHooks tool_frame_hooks(FrmMap& w) {
    ToolFrameHooks f;
    f.shade = [&w](const char* name, bool shaded) { set_shaded(w.button(name), shaded); };
    f.enable = [&w](const char* name) { w.button(name)->setEnabled(true); };
    f.disable_all = [&w] { w.disable_all(); };
    f.enable_all = [&w] { w.enable_all(); };
    return f;
}

}  // namespace vimra
