#pragma once
// Closing the program's windows when it ends at once (the error window's Exit): no window gets
// the chance to ask a question or save anything.

#include <QStringList>

namespace vimra {

// The windows in the order they are closed; a window that is not loaded is skipped.
const QStringList& program_window_order();

// Hides the top-level windows named in program_window_order() in that order, then every other
// visible top-level window. Hiding, not closing: a close would run the windows' close handlers,
// and the main window's asks to save.
void close_program_windows();

}  // namespace vimra
