#pragma once
// The game's windows on the offscreen platform with a fake platform under
// them, so a test states exactly what the player would see and hear.
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "BenutzerFrm/Field/EditorField.h"
#include "Code/Field/GameState.h"
#include "Funky/Funky.h"
#include "Platform/Fake/FakePlatform.h"
#include "Platform/Qt/QtPlatform.h"

class TMainF;
class TInfoF;
class TBenutzerF;

// Runs an action on the next modal window (dialog, file dialog) as soon as
// it is open; gives up after a few seconds so a test fails instead of hanging.
void AnswerNextModal(std::function<void(QWidget* modal)> action);

// Presses the default button of the next modal dialog (its "OK").
void AcceptNextModal();

// Lets the event loop deliver the events that wait (posted ones, the window
// system's) and those they post in turn, until a pass of it delivers none:
// whatever the windows do next without a timer (a layout, a repaint) has
// been done. Timers that are not yet due are not waited for. False when
// the events never ran out.
bool RunPendingEvents();

template <typename T>
T* Find(const QObject* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

// The real event loop with a hook: the next waits that let events run
// first run the work queued for them, one piece a wait, inside the pause,
// as a click or a key arriving then would run. A test acts inside a
// reveal's pause without depending on timers.
class HookedEventLoop : public EventLoop {
public:
    explicit HookedEventLoop(EventLoop& real) : real_(real) {}
    std::deque<std::function<void()>> duringWaits;
    void RunFor(std::int64_t milliseconds) override;
    void Sleep(std::int64_t milliseconds) override { real_.Sleep(milliseconds); }

private:
    EventLoop& real_;
};

struct GameWindows {
    GameWindows();
    // With the player's settings kept in `settings` instead of the fake's
    // memory.
    explicit GameWindows(SettingsStore& settings);
    ~GameWindows();

    // Shows the main window as the game does at start-up, answering the
    // information dialog with "OK".
    void StartUp();

    QTemporaryDir dataFolder;
    // What the player sees and hears is recorded by the fake; time, waits
    // and the screen are real, so a reveal pauses on the real event loop.
    FakePlatform platform;
    QtPlatform qt;
    HookedEventLoop events{qt};
    Platform services{
        platform, platform, qt, events, qt, platform, platform.saveFiles, platform.settingsStore};
    Funky funky{services};
    GameState state;
    EditorField editor;
    std::unique_ptr<TMainF> mainF;
    std::unique_ptr<TInfoF> infoF;
    std::unique_ptr<TBenutzerF> benutzerF;

private:
    void MakeWindows();
};
