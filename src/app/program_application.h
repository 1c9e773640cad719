#pragma once
// The application object of the program. Every event of every window passes through notify(): a
// run-time error that escapes an event handler ends there, is reported in the error window, and
// the program goes on with the next event, as after "Continue".

#include <QApplication>
#include <QString>
#include <functional>

class QEvent;

namespace vimra {

class RunTimeError;

class ProgramApplication : public QApplication {
    Q_OBJECT
public:
    ProgramApplication(int& argc, char** argv);

    // How an escaped error is reported; the program shows it in the error window. `place` names
    // the control and the event ("cmdGrid/mousebuttonrelease").
    using ErrorReport = std::function<void(const QString& place, const RunTimeError& error)>;
    void set_error_report(ErrorReport report) { report_ = std::move(report); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const QString& place, const RunTimeError& error);

    ErrorReport report_;
};

// The place an escaped error is reported for: the name of the receiver (or of its nearest named
// parent) and the event's name in lower case.
QString escaped_error_place(const QObject* receiver, const QEvent* event);

}  // namespace vimra
