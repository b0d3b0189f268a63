// The main window's commands and status, driven through its menu, its
// buttons and its board.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "Code/Field/CellGrid.h"
#include "Code/Files/GameFile.h"
#include "Code/Rules/StartField.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/TMainF.h"
#include "tests/support/GridCounts.h"
#include "tests/ui/support/UiHarness.h"

namespace {

struct Started : GameWindows {
    int quits = 0;
    Started() {
        mainF->SetQuit([this] { ++quits; });
        StartUp();
        platform.sounds.clear();
    }
    QAction* Item(const char* name) { return Find<QAction>(mainF.get(), name); }
    QString Text(const char* name) { return Find<QLabel>(mainF.get(), name)->text(); }
    void Tick() { mainF->Timer1Timer(); }
    // A field as the editor or a load would hand it over.
    void Field(int columns, int rows, int mines) {
        state.Columns = columns;
        state.Rows = rows;
        state.MineCount = mines;
        StartField(mainF->Game(), FieldSquares::Generate);
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& s : platform.sounds)
            names.push_back(s.path.substr(funky.SoundFolder.size()));
        return names;
    }
};

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void statusShowsCountersSizeAndTitle();
    void ascendingGameStartsAtOneSquare();
    void newFieldKeepsTheLevel();
    void randomSizeAfterAscendingContinuesTheAscent();
    void loadingAnAscendingGameDisablesSaving();
    void loadingWithoutAFileReportsAndChangesNothing();
    void bonusIconTellsOfTheBonus();
    void leavingShowsTheDialogOnceAndEnds_data();
    void leavingShowsTheDialogOnceAndEnds();
    void formCloseIsTheWayOutOfTheCloseBox();
    void newFieldDuringAPausedRevealStopsIt();
    void leavingDuringAPausedRevealStopsIt();
};

void CommandsTest::statusShowsCountersSizeAndTitle() {
    Started w;
    w.state.FlagCount = 14;  // 12 mines, 14 flags
    w.Tick();
    QCOMPARE(w.Text("Panel3"), QStringLiteral("-2"));
    QCOMPARE(w.Text("Panel4"), QStringLiteral("12"));
    w.Field(100, 100, 1000);
    w.Tick();
    QCOMPARE(w.Text("StatusPanel0"), QStringLiteral("100 x 100 = 10000"));
    QCOMPARE(w.Text("Panel3"), QStringLiteral("1000"));
}

void CommandsTest::ascendingGameStartsAtOneSquare() {
    Started w;
    w.Item("Steigend1")->trigger();
    QCOMPARE(w.state.GameMode, PlayMode::Ascending);
    QCOMPARE(w.state.Columns, 1);
    QCOMPARE(w.state.Rows, 1);
    QCOMPARE(w.state.MineCount, 0);
    // Within half a second the status shows the first level.
    QTRY_COMPARE_WITH_TIMEOUT(w.mainF->windowTitle(), QStringLiteral("Level: Schimpanse"), 10000);
    QCOMPARE(w.Text("StatusPanel0"), QStringLiteral("1 x 1 = 1"));
    QCOMPARE(w.Text("Panel3"), QStringLiteral("0"));
    QCOMPARE(w.Text("Panel4"), QStringLiteral("0"));
}

void CommandsTest::newFieldKeepsTheLevel() {
    Started w;
    w.Item("Steigend1")->trigger();
    w.Field(7, 5, 6);
    w.state.BonusState = Bonus::Used;
    w.state.Solved = 1;
    w.mainF->SetBonusIconVisible(false);
    Find<QPushButton>(w.mainF.get(), "BitBtn2")->click();
    QCOMPARE(w.state.Columns, 7);
    QCOMPARE(w.state.Rows, 5);
    QCOMPARE(w.state.MineCount, 6);
    QCOMPARE(w.state.GameMode, PlayMode::Ascending);
    QCOMPARE(w.state.Solved, std::uint8_t(0));
    QCOMPARE(w.state.BonusState, Bonus::Available);
    QVERIFY(Find<QWidget>(w.mainF.get(), "Image2")->isVisibleTo(w.mainF.get()));
    QCOMPARE(w.state.LevelTitle, std::string("Level: Schimpanse"));
    QCOMPARE(w.Sounds(), std::vector<std::string>{"treffer.wav"});
    QCOMPARE(CoveredSquares(w.state.Grid), 7 * 5);
    QCOMPARE(MinedSquares(w.state.Grid), 6);
}

void CommandsTest::randomSizeAfterAscendingContinuesTheAscent() {
    Started w;
    w.Item("Steigend1")->trigger();
    w.Item("Zufall1")->trigger();
    QCOMPARE(w.state.GameMode, PlayMode::Ascending);
    QVERIFY(w.state.Columns >= 1 && w.state.Columns <= 100);
    QVERIFY(w.state.Density >= 2 && w.state.Density <= 30);
    QVERIFY(w.mainF->Save1Enabled());
    QVERIFY(!w.Item("Save1")->isVisible());
}

void CommandsTest::loadingAnAscendingGameDisablesSaving() {
    Started w;
    // An ascending game saved at its second level.
    w.Item("Steigend1")->trigger();
    w.Field(2, 1, 1);
    TransferGame(w.mainF->Game(), Transfer::Save, w.funky.DataFolder + "Save.dat");
    w.Item("Zufall1")->trigger();
    w.state.GameMode = PlayMode::Single;
    w.state.LevelTitle = "Profi";
    w.state.AbortReveal = 0;

    w.Item("Laden1")->trigger();
    QVERIFY(w.platform.errors.empty());
    QCOMPARE(w.state.Columns, 2);
    QCOMPARE(w.state.GameMode, PlayMode::Ascending);
    QVERIFY(!w.mainF->Save1Enabled());
    QCOMPARE(int(w.state.AbortReveal), 1);
    w.Tick();
    QCOMPARE(w.mainF->windowTitle(), QStringLiteral("Profi"));  // not in the file

    w.Item("Zufall1")->trigger();
    QVERIFY(w.mainF->Save1Enabled());
}

void CommandsTest::loadingWithoutAFileReportsAndChangesNothing() {
    Started w;
    w.Item("Zufall1")->trigger();
    const int columns = w.state.Columns;
    w.Item("Laden1")->trigger();
    QCOMPARE(w.platform.errors.size(), size_t(1));
    QVERIFY(QString::fromStdString(w.platform.errors[0]).contains(QStringLiteral("Save.dat")));
    QCOMPARE(w.state.Columns, columns);
    QVERIFY(w.mainF->Save1Enabled());
    // The error escaped the handler and was shown; the game goes on and
    // the board still takes moves.
    QVERIFY(w.mainF->isVisible());
    QTest::mouseClick(Find<QWidget>(w.mainF.get(), "Image1"), Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(w.state.FlagCount, 1);
    QCOMPARE(w.platform.errors.size(), size_t(1));
}

void CommandsTest::bonusIconTellsOfTheBonus() {
    Started w;
    const CellGrid before = w.state.Grid;
    // Only a click of the left button counts.
    QTest::mouseClick(Find<QWidget>(w.mainF.get(), "Image2"), Qt::RightButton);
    QTest::mouseClick(Find<QWidget>(w.mainF.get(), "Image2"), Qt::MiddleButton);
    QVERIFY(w.platform.messages.empty());
    QTest::mouseClick(Find<QWidget>(w.mainF.get(), "Image2"), Qt::LeftButton);
    QCOMPARE(w.platform.messages, std::vector<std::string>{"Du hast einen Minenbonus noch gut !"});
    QCOMPARE(w.state.BonusState, Bonus::Available);
    QVERIFY(w.state.Grid == before);
}

void CommandsTest::leavingShowsTheDialogOnceAndEnds_data() {
    QTest::addColumn<bool>("byMenu");  // else by the window's close box
    QTest::addColumn<bool>("escape");  // the dialog is left with Escape, else with "OK"
    QTest::newRow("ENDE, OK") << true << false;
    QTest::newRow("ENDE, Escape") << true << true;
    QTest::newRow("close box, OK") << false << false;
    QTest::newRow("close box, Escape") << false << true;
}

// The program ends after the dialog however it is left; only "OK" plays
// its cue.
void CommandsTest::leavingShowsTheDialogOnceAndEnds() {
    QFETCH(bool, byMenu);
    QFETCH(bool, escape);
    Started w;
    int greetings = 0;
    AnswerNextModal([&](QWidget* modal) {
        ++greetings;
        QCOMPARE(modal, static_cast<QWidget*>(w.infoF.get()));
        QCOMPARE(w.quits, 0);  // the end comes after the dialog
        if (escape)
            QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
        else
            Find<QPushButton>(modal, "BitBtn1")->click();
    });
    if (byMenu)
        w.Item("ENDE1")->trigger();
    else
        w.mainF->close();
    QCOMPARE(greetings, 1);
    QCOMPARE(w.quits, 1);
    QVERIFY(w.infoF->isHidden());
    QCOMPARE(w.Sounds(),
             escape ? std::vector<std::string>{} : std::vector<std::string>{"Einschlag.wav"});
    // Closing the window after "ENDE" does not greet again.
    if (byMenu) w.mainF->close();
    QCOMPARE(w.quits, 1);
}

// Closing the window runs the handler FormClose, which leaves as "ENDE"
// does; the close that follows its own quit greets no more.
void CommandsTest::formCloseIsTheWayOutOfTheCloseBox() {
    Started w;
    int greetings = 0;
    AnswerNextModal([&](QWidget* modal) {
        ++greetings;
        QCOMPARE(modal, static_cast<QWidget*>(w.infoF.get()));
        Find<QPushButton>(modal, "BitBtn1")->click();
    });
    w.mainF->FormClose();
    QCOMPARE(greetings, 1);
    QCOMPARE(w.quits, 1);
    QVERIFY(w.mainF->close());
    QCOMPARE(greetings, 1);
    QCOMPARE(w.quits, 1);
}

void CommandsTest::newFieldDuringAPausedRevealStopsIt() {
    Started w;
    w.Field(15, 10, 0);  // no mines: one click opens the whole field
    w.state.RevealPause = 0.001;
    bool pressed = false;
    // Inside the reveal's second pause.
    w.events.duringWaits.push_back([] {});
    w.events.duringWaits.push_back([&] {
        pressed = true;
        Find<QPushButton>(w.mainF.get(), "BitBtn2")->click();
    });
    QTest::mouseClick(Find<QWidget>(w.mainF.get(), "Image1"), Qt::LeftButton, {},
                      QPoint(5 * 24 + 3, 4 * 24 + 3));
    QVERIFY(pressed);
    QCOMPARE(CoveredSquares(w.state.Grid), 15 * 10);
    QVERIFY(w.platform.messages.empty());  // the click ended without an outcome
}

void CommandsTest::leavingDuringAPausedRevealStopsIt() {
    Started w;
    w.Field(15, 10, 0);
    w.state.RevealPause = 0.001;
    w.events.duringWaits.push_back([] {});
    w.events.duringWaits.push_back([&] {
        AcceptNextModal();
        w.Item("ENDE1")->trigger();
    });
    QTest::mouseClick(Find<QWidget>(w.mainF.get(), "Image1"), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(w.quits, 1);
    // Nobody would see the rest of the flood: it stopped.
    QCOMPARE(CoveredSquares(w.state.Grid), 15 * 10 - 2);
}

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
