#pragma once
// The commands that write the three reports: their checks and messages, their save dialogs and
// the file.

#include "orders/reports/unit_list_report.h"
#include "orders/reports/unit_report.h"

#include <QString>
#include <functional>

namespace vimra {

struct State;
class FileDialog;
class ImageControl;
template <class T>
class ControlArray;

inline const QString kReportErrorText = QStringLiteral("Error when saving report. Error number: ");

// frmOrders' "Generate text report" (cmdReport): refuses a report without speed, combat mode or
// a readable end coordinate (calling `refuse_end_coord`, which moves the focus to the end
// coordinate and colours it red), then asks for the file in the orders dialog's own `comdlg`
// and writes the report. A cancelled dialog or a file that cannot be written is told with the
// error number. Changes neither the unit nor any saved flag.
void write_unit_report(const UnitReportInput& in, FileDialog& comdlg, const QString& app_path,
                       const std::function<void()>& refuse_end_coord = {});

// Reports > "Detailed unit list..." (every slot in use) and "Single unit list..." (cur_unit),
// through the main window's shared dialog.
void write_unit_list(const State& s, const ControlArray<ImageControl>& icons, FileDialog& dialog,
                     UnitListKind kind);

}  // namespace vimra
