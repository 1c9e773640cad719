/*
 * Runs the report commands from start to finish: check the input, ask for a file name, compose the
 * whole text, then write it. Both commands go through ask_save and write_report_file and show a
 * failed write with its error number. They differ on a cancelled dialog, which the unit report
 * announces and the unit list passes over in silence.
 */
#include "orders/reports/report_commands.h"

#include "model/state.h"
#include "orders/reports/report_file.h"
#include "orders/reports/report_text.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/ui_services.h"

#include <vector>

namespace vimra {
namespace {

void tell(const QString& text) { ui().message_box(text, MsgButtons::OK, MsgIcon::None); }

void tell_report_error(int number) { tell(kReportErrorText + signed_text(number)); }

// Stops at the first failure, so the user sees one message at a time: speed, then combat mode,
// then end coordinate.
bool checks_pass(const UnitReportInput& in, const std::function<void()>& refuse_end_coord) {
    if (!in.speed) {
        tell(QStringLiteral("You must select a speed."));
        return false;
    }
    if (!in.combat) {
        tell(QStringLiteral("You must select a combat mode."));
        return false;
    }
    if (!end_coord_accepted(in.end_coord)) {
        tell(
            QStringLiteral("Incorrect format on End-Coordinates. Either enter a new one or add a waypoint."));
        // The callback is empty by default, and calling an empty std::function would throw. It
        // runs after the message box has returned, so a focus change it makes comes last.
        if (refuse_end_coord) refuse_end_coord();
        return false;
    }
    return true;
}

// The chosen name, or the error number of a cancelled dialog.
int ask_save(FileDialog& dialog, bool& chosen) {
    chosen = false;
    try {
        chosen = dialog.show_save();
    } catch (const RunTimeError& e) {
        // When show_save throws, the assignment never happens and chosen is still false, so
        // callers can test chosen alone.
        return e.number();
    }
    // A dialog that returns false without throwing is also given the cancel number.
    return chosen ? 0 : err::kCancel;
}

UnitIconState icon_state(const ControlArray<ImageControl>& icons, int slot) {
    // A slot without an icon control gives a default state, so the index below is only used on a
    // control that exists.
    if (!icons.exists(slot)) return {};
    const ImageControl& icon = icons(slot);
    return {icon.tag(), icon.visible(), icon.geometry()};
}

}  // namespace

void write_unit_report(const UnitReportInput& in, FileDialog& comdlg, const QString& app_path,
                       const std::function<void()>& refuse_end_coord) {
    // The null test comes first, so without a unit no message appears.
    if (in.unit == nullptr || !checks_pass(in, refuse_end_coord)) return;
    comdlg.cancel_error = true;
    comdlg.initial_folder = app_path;
    comdlg.filter = QStringLiteral("Unit text report|*.txt");
    comdlg.filter_index = 1;
    comdlg.overwrite_prompt = false;
    bool chosen = false;
    if (const int number = ask_save(comdlg, chosen); !chosen) {
        tell_report_error(number);
        return;
    }
    if (const int number = write_report_file(comdlg.file_name, unit_report_text(in)); number != 0) {
        tell_report_error(number);
    }
}

void write_unit_list(const State& s, const ControlArray<ImageControl>& icons, FileDialog& dialog,
                     UnitListKind kind) {
    if (s.unit_count <= 0) {
        tell(QStringLiteral("There are no units here!"));
        return;
    }
    std::vector<int> described;
    if (kind == UnitListKind::Detailed) {
        // Bounded by kUnitSlots as well as unit_count, so a count that is too large cannot index
        // past the slots.
        for (int i = 0; i < s.unit_count && i < kUnitSlots; ++i) described.push_back(i);
    } else if (s.cur_unit >= 0 && s.cur_unit < kUnitSlots) {
        // When cur_unit is out of range the list stays empty, and the name proposed below becomes
        // "unit.txt".
        described.push_back(s.cur_unit);
    }
    dialog.cancel_error = true;
    dialog.initial_folder = s.app_path;
    dialog.file_name = kind == UnitListKind::Detailed
                           ? QStringLiteral("Detail overview report")
                           : report_file_name(described.empty()
                                                  ? QString()
                                                  : s.units[static_cast<std::size_t>(described[0])].name);
    dialog.filter = QStringLiteral("txt|*.txt");
    dialog.filter_index = 1;
    dialog.overwrite_prompt = true;
    bool chosen = false;
    ask_save(dialog, chosen);
    if (!chosen) return;  // a cancel ends the command quietly

    UnitListInput in;
    in.state = &s;
    in.kind = kind;
    in.described = described;
    // Captures icons by reference, which holds because the text is composed before this function
    // returns.
    in.icon = [&icons](int slot) { return icon_state(icons, slot); };
    // Taken after the dialog has closed, so time spent choosing a name does not make the stamp
    // early.
    in.compiled_at = local_time_of_writing();
    if (const int number = write_report_file(dialog.file_name, unit_list_text(in)); number != 0) {
        tell_report_error(number);
    }
}

}  // namespace vimra
