#pragma once
#include <QApplication>

class MessageBoxes;
class QEvent;

// The application object: an exception that escapes any event handler is
// shown in the error box, and the message loop goes on. A key pressed while
// a screen reader's own modifier key is held is marked as the screen
// reader's (see MarkScreenReaderCommand).
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    void SetErrorBox(MessageBoxes* messages) { messages_ = messages; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    MessageBoxes* messages_ = nullptr;
};

// The screen reader's modifier key (Orca's Insert, or Caps Lock in its
// laptop layout), as the window system delivers the keys, before any event
// filter: Qt's bridge to the screen reader is one, and it hands every key
// to the screen reader first, dropping those it keeps. Orca 43 keeps its
// modifier key, so no window ever sees it, but hands on a key pressed with
// it that is no command of its own (Insert+Return in its desktop layout)
// as if it were pressed alone. While a screen reader listens, a key
// pressed while the modifier key is held is marked here with
// Qt::GroupSwitchModifier, which the bridge does not pass to the screen
// reader and keeps in the copy it hands on; the board and the editor's box
// take no key with a modifier other than Ctrl and Shift.
void MarkScreenReaderCommand(QEvent* event);
