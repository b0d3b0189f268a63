/*
 * Builds the game's windows for a test and keeps its event loop under control. Modal windows block
 * their caller, so an answer is queued on a timer before the window opens and then runs inside the
 * modal's own event loop. Other helpers drain pending events until none are delivered, or run
 * queued work at the start of a simulated wait.
 */
#include "tests/ui/support/UiHarness.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "BenutzerFrm/TBenutzerF.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/TMainF.h"

namespace {

void PollForModal(std::function<void(QWidget*)> action, QElapsedTimer started) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr) {
        action(modal);
        return;
    }
    // Gives up after 30 seconds with a warning only, so the test does not fail here. The clock
    // started in AnswerNextModal and is passed along with each retry.
    if (started.elapsed() > 30000) {
        qWarning("No modal window appeared");
        return;
    }
    QTimer::singleShot(10,
                       [action = std::move(action), started] { PollForModal(action, started); });
}

// Counts the events delivered to the main thread's objects.
class EventCounter : public QObject {
public:
    long long delivered = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++delivered;
        return false;
    }
};

}  // namespace

bool RunPendingEvents() {
    EventCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    bool quiet = false;
    // Far more passes than any chain of the game's events takes.
    for (int pass = 0; pass < 10000 && !quiet; ++pass) {
        const long long before = counter.delivered;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Quiet means a whole pass delivered nothing; events that keep causing new ones use up the
        // passes and give false.
        quiet = counter.delivered == before;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    return quiet;
}

void AnswerNextModal(std::function<void(QWidget*)> action) {
    QElapsedTimer started;
    started.start();
    QTimer::singleShot(0, [action = std::move(action), started] { PollForModal(action, started); });
}

void AcceptNextModal() {
    AnswerNextModal([](QWidget* modal) {
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            if (button->isDefault()) {
                button->click();
                return;
            }
        }
        // Reached only without a default button; a modal that is no QDialog is then left open.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
    });
}

void HookedEventLoop::RunFor(std::int64_t milliseconds) {
    if (!duringWaits.empty()) {
        // Taken off the queue before it runs, so work that waits again itself starts the next
        // entry, not this one.
        const std::function<void()> work = std::move(duringWaits.front());
        duringWaits.pop_front();
        work();
    }
    real_.RunFor(milliseconds);
}

GameWindows::GameWindows() { MakeWindows(); }

GameWindows::GameWindows(SettingsStore& settings)
    : services{platform, platform, qt, events, qt, platform, platform.saveFiles, settings} {
    MakeWindows();
}

void GameWindows::MakeWindows() {
    // Made first, because the editor window takes its Game() and the information window its
    // pointer.
    mainF = std::make_unique<TMainF>(state, funky);
    // The tests' files go to a folder of their own.
    funky.DataFolder = dataFolder.path().toStdString() + "/";
    funky.SaveFolder = funky.DataFolder;
    benutzerF = std::make_unique<TBenutzerF>(editor, mainF->Game());
    mainF->SetEditor(benutzerF.get());
    infoF = std::make_unique<TInfoF>(funky, mainF.get());
    mainF->SetInformation(infoF.get());
}

GameWindows::~GameWindows() = default;

void GameWindows::StartUp() {
    // Queued before show(), so a modal that opens while the window comes up is already provided
    // for.
    AcceptNextModal();
    mainF->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainF.get()));
}
