/*
 * Wraps each event's delivery in a try block: an exception becomes an error box, or is dropped
 * silently while no box is set, and the event is then reported as unhandled.
 */
#include "Platform/Qt/GuardedApplication.h"

#include <exception>

#include "Platform/Platform.h"
#include "Platform/Qt/QtPlatform.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(kApplicationTitle));
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    readerModifier_.See(event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (messages_ != nullptr) messages_->ShowError(e.what());
    } catch (...) {
        if (messages_ != nullptr) messages_->ShowError("Unbekannter Fehler.");
    }
    return false;
}
