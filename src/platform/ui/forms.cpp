/*
 * Modal display blocks in a nested event loop; modeless display clears modality, shows and raises.
 */
#include "platform/ui/forms.h"

namespace vimra {

void show_modal(QDialog& dialog) {
    dialog.setModal(true);
    dialog.exec();
}

void show_modeless(QWidget& window) {
    if (auto* dialog = qobject_cast<QDialog*>(&window)) dialog->setModal(false);
    window.show();
    window.raise();
}

}  // namespace vimra
