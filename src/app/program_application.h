#pragma once
// The application object of the program. Every event of every window passes through notify(): a
// run-time error that escapes an event handler ends there at the latest, is reported in the error
// window, and the program goes on with the next event, as after "Continue". The program's own
// handlers catch theirs before Qt's frames (platform/core/escaped_error.h) and report here too.

#include "platform/core/escaped_error.h"

#include <QApplication>
#include <QString>
#include <functional>

class QEvent;

namespace vimra {

class ProgramApplication : public QApplication, public EscapedErrorSink {
    Q_OBJECT
public:
    ProgramApplication(int& argc, char** argv);

    // How an escaped error is reported; the program shows it in the error window. `place` names
    // the control and the event ("cmdGrid/mousebuttonrelease").
    using ErrorReport = std::function<void(const QString& place, const RunTimeError& error)>;
    void set_error_report(ErrorReport report) { report_ = std::move(report); }

    bool notify(QObject* receiver, QEvent* event) override;
    void escaped_error(const QString& place, const RunTimeError& error) override;

private:
    ErrorReport report_;
};

}  // namespace vimra
