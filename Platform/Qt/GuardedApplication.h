#pragma once
#include <QApplication>

#include "Platform/Qt/ScreenReaderModifier.h"

class MessageBoxes;
class QEvent;

// The application object: an exception that escapes any event handler is
// shown in the error box, and the message loop goes on. It sees every
// event first, and with it the screen reader's modifier key: a key pressed
// while that is held is marked as the screen reader's (see
// ScreenReaderModifier).
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    void SetErrorBox(MessageBoxes* messages) { messages_ = messages; }
    bool notify(QObject* receiver, QEvent* event) override;
    // The one note of the screen reader's modifier key, for tests to set
    // its clock.
    ScreenReaderModifier& ReaderModifier() { return readerModifier_; }

private:
    MessageBoxes* messages_ = nullptr;
    ScreenReaderModifier readerModifier_;
};
