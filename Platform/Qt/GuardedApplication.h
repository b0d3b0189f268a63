#pragma once
#include <QApplication>

class MessageBoxes;

// The application object: an exception that escapes any event handler is
// shown in the error box, and the message loop goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    void SetErrorBox(MessageBoxes* messages) { messages_ = messages; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    MessageBoxes* messages_ = nullptr;
};
