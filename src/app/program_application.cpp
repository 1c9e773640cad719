#include "app/program_application.h"

#include "platform/canvas/point_font.h"
#include "platform/core/run_time_error.h"

#include <QEvent>
#include <QTimer>

namespace vimra {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The windows were laid out for MS Sans Serif at 8 points: every control takes it unless it
    // names a font of its own.
    // Set in points: dialogs derive their smaller and larger texts from its point size.
    install_design_font_faces();
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(8.25);
    setFont(design);
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report_escaped_error(escaped_error_place(receiver, event->type()));
    }
    return false;
}

void ProgramApplication::escaped_error(const QString& place, const RunTimeError& error) {
    if (!report_) {
        qCritical("%s", qUtf8Printable(error_window_text(place, error.number())));
        return;
    }
    // The error window is modal; a paint that failed must not open it inside the next paint.
    ErrorReport show = report_;
    const RunTimeError copy = error;
    QTimer::singleShot(0, this, [show, place, copy] { show(place, copy); });
}

}  // namespace vimra
