// The single-unit export: the unit clicked while export_unit_mode was set, written as a unit
// file of one unit at base scale.

#include "model/state.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/ui_services.h"
#include "units/unit_commands.h"

namespace vimra {

void UnitCommands::export_unit(int index) {
    s_.export_unit_mode = false;
    if (!slot_placed(index) || !file_dialog || !write_unit_file) return;

    FileDialog& dialog = *file_dialog;
    dialog.file_name.clear();
    dialog.initial_folder = s_.app_path;
    dialog.filter = QStringLiteral("uni|*.uni");
    dialog.filter_index = 1;
    dialog.cancel_error = false;
    if (!dialog.show_save()) return;  // cancelled: no message

    const int number = write_unit_file(dialog.file_name, index);
    if (number == 0) return;
    ui().message_box(QStringLiteral("An error occured. Error number ") + QString::number(number) +
                         QStringLiteral(" Please report this to ") + support_address,
                     MsgButtons::OK, MsgIcon::Exclamation);
}

}  // namespace vimra
