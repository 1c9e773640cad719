#pragma once
// A run-time error that escapes one of the program's event handlers ends in the error window,
// never in terminate(). It is caught where the handler hands control back to Qt: Qt's own frames
// are built without unwinding cleanup, so an error that passes through them loses what they hold
// (their copies of the event, their guard pointers). The application object's event loop still
// catches what a slot on a Qt signal lets through, as the last resort.

#include "platform/core/run_time_error.h"

#include <QEvent>
#include <QString>

class QObject;

namespace vimra {

// Where escaped errors go. The program's application object is one and shows them in the error
// window; without one they are printed.
class EscapedErrorSink {
public:
    virtual void escaped_error(const QString& place, const RunTimeError& error) = 0;

protected:
    ~EscapedErrorSink() = default;
};

// The place an escaped error is reported for: the name of the receiver (or of its nearest named
// parent) and the event's name in lower case ("cmdGrid/mousebuttonrelease").
QString escaped_error_place(const QObject* receiver, QEvent::Type type);
// The same for a handler that is no object of its own: a control on a picture ("imgUnit(3)").
QString escaped_error_place(const QString& name, QEvent::Type type);

// Reports the exception being handled (call it inside a catch): a run-time error as it is, a lack
// of memory as error 7, anything else as error 51.
void report_escaped_error(const QString& place);

// Runs `handler`; whatever it throws is reported for the place `place()` names and goes no
// further. The place is only made when something was thrown.
template <class Handler, class Place>
void run_handler(Handler&& handler, Place&& place) {
    try {
        handler();
    } catch (...) {
        report_escaped_error(place());
    }
}

}  // namespace vimra
