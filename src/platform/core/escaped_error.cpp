#include "platform/core/escaped_error.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QObject>
#include <exception>
#include <new>

namespace vimra {

namespace {

// The exception being handled as the run-time error it stands for.
RunTimeError current_error() {
    try {
        throw;
    } catch (const RunTimeError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return RunTimeError(err::kOutOfMemory);
    } catch (const std::exception& e) {
        // No number of its own: its text is the only trace of where it came from.
        qWarning("escaped error: %s", e.what());
    } catch (...) {
    }
    return RunTimeError(err::kInternalError);
}

}  // namespace

QString escaped_error_place(const QObject* receiver, QEvent::Type type) {
    QString name;
    for (const QObject* o = receiver; o && name.isEmpty(); o = o->parent()) name = o->objectName();
    return escaped_error_place(name, type);
}

QString escaped_error_place(const QString& name, QEvent::Type type) {
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    const QString event_name = key ? QString::fromLatin1(key).toLower() : QString::number(type);
    return name + QLatin1Char('/') + event_name;
}

void report_escaped_error(const QString& place) {
    const RunTimeError error = current_error();
    if (auto* sink = dynamic_cast<EscapedErrorSink*>(QCoreApplication::instance())) {
        sink->escaped_error(place, error);
        return;
    }
    qCritical("%s", qUtf8Printable(error_window_text(place, error.number())));
}

}  // namespace vimra
