#include "platform/ui/ui_services.h"

#include <stdexcept>

namespace vimra {

namespace {

// The one process-wide service pointer: dialogs deep inside any subsystem reach the user
// through it, and tests swap in the scripted implementation.
UiServices* g_services = nullptr;

}  // namespace

UiServices& ui() {
    if (g_services == nullptr) throw std::logic_error("no UI services installed (call set_ui first)");
    return *g_services;
}

void set_ui(UiServices* services) { g_services = services; }

ScopedUi::ScopedUi(UiServices& services) : previous_(g_services) { g_services = &services; }

ScopedUi::~ScopedUi() { g_services = previous_; }

}  // namespace vimra
