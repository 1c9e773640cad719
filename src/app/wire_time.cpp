#include "app/frm_map.h"
#include "app/status_bar.h"
#include "app/wire_features.h"
#include "orders/time/frm_datetime.h"
#include "platform/ui/menu_check.h"

#include <QAbstractButton>
#include <QAction>

namespace vimra {

namespace {

// Loaded at its first opening and kept, hidden, by the main window from then on.
FrmDateTime& frmDateTime(FrmMap& w) {
    if (auto* loaded = w.findChild<FrmDateTime*>(QStringLiteral("frmDateTime"), Qt::FindDirectChildrenOnly))
        return *loaded;
    return *new FrmDateTime(
        w.state(), [&w](const QString& text) { w.sbarMap().set_panel(4, text); }, &w);
}

}  // namespace

void wire_time(FrmMap& w) {
    const auto open = [&w] { show_default_datetime(frmDateTime(w)); };
    on_command(w.action("mnuDefaulDateTime"), open);
    QObject::connect(w.button("cmdDateTime"), &QAbstractButton::clicked, w.action("mnuDefaulDateTime"), open);
}

}  // namespace vimra
