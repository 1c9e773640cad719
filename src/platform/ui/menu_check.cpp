/*
 * Keeps one inversion per command: for a checked item, Qt's trigger unchecks it, on_command checks
 * it again, then the handler's toggle_check leaves it unchecked.
 */
#include "platform/ui/menu_check.h"

#include <QAction>

namespace vimra {

bool toggle_check(QAction* action) {
    action->setCheckable(true);
    action->setChecked(!action->isChecked());
    return action->isChecked();
}

void on_command(QAction* action, std::function<void()> handler) {
    QObject::connect(action, &QAction::triggered, action, [action, handler = std::move(handler)] {
        if (action->isCheckable()) action->setChecked(!action->isChecked());
        if (handler) handler();
    });
}

}  // namespace vimra
