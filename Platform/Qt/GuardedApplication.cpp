#include "Platform/Qt/GuardedApplication.h"

#include <QAccessible>
#include <QKeyEvent>
#include <exception>

#include "Platform/Platform.h"
#include "Platform/Qt/QtPlatform.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(kApplicationTitle));
}

void MarkScreenReaderCommand(QEvent* event) {
    static bool held = false;
    // Its release may go to another program.
    if (event->type() == QEvent::ApplicationDeactivate) held = false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return;
    if (!event->spontaneous()) return;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Insert || key->key() == Qt::Key_CapsLock) {
        held = event->type() == QEvent::KeyPress || key->isAutoRepeat();
        return;
    }
    if (held && QAccessible::isActive())
        key->setModifiers(key->modifiers() | Qt::GroupSwitchModifier);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    MarkScreenReaderCommand(event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (messages_ != nullptr) messages_->ShowError(e.what());
    } catch (...) {
        if (messages_ != nullptr) messages_->ShowError("Unbekannter Fehler.");
    }
    return false;
}
