#pragma once
// Menu items with a check mark that their command inverts once per run. Qt inverts a checkable
// action by itself before its triggered() handler runs, while the program's command handlers
// invert the mark themselves and are also called directly from code (a toolbar button running
// a menu item's handler). on_command undoes Qt's inversion so that the handler's toggle_check is
// the only one, whichever way the command came.

#include <functional>

class QAction;

namespace vimra {

// Inverts the action's check mark (making it checkable) and returns the new state.
bool toggle_check(QAction* action);

// Runs handler on every trigger of action (menu, shortcut or QAction::trigger()) with the check
// mark as it was before the trigger.
void on_command(QAction* action, std::function<void()> handler);

}  // namespace vimra
