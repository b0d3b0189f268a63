// The main window played from the keyboard: the board holds the focus, Tab
// walks the board, "&Neu" and the bonus icon, the cursor moves and scrolls
// the view, and the keys on a square are the mouse buttons released at its
// centre. F10 and Alt reach the menu, Escape leaves it.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <string>
#include <vector>

#include "BenutzerFrm/TBenutzerF.h"
#include "Code/Board/BoardCursor.h"
#include "Code/Rules/Commands.h"
#include "Code/Rules/StartField.h"
#include "MainFrm/BoardWidget.h"
#include "MainFrm/TMainF.h"
#include "Widgets/CursorKeys.h"
#include "tests/support/GridCounts.h"
#include "tests/ui/support/BoardDriver.h"
#include "tests/ui/support/FocusPixels.h"
#include "tests/ui/support/ScreenPixels.h"
#include "tests/ui/support/UiHarness.h"

namespace {

struct Keyboard : GameWindows {
    Keyboard() {
        StartUp();
        QCoreApplication::processEvents();
        platform.sounds.clear();
        platform.messages.clear();
    }

    BoardWidget* Board() const { return Find<BoardWidget>(mainF.get(), "Image1"); }
    QScrollBar* Bar(const char* name) const { return Find<QScrollBar>(mainF.get(), name); }
    int Horizontal() const { return Bar("ScrollBar1")->value(); }
    int Vertical() const { return Bar("ScrollBar2")->value(); }

    // A new field of the given size, with its mines at random.
    void Field(int columns, int rows, int mines) {
        state.Columns = columns;
        state.Rows = rows;
        state.MineCount = mines;
        StartField(mainF->Game(), FieldSquares::Generate);
        QCoreApplication::processEvents();
    }

    // A field drawn from a picture: '.' a safe square, '*' a mine.
    void Field(const std::vector<std::string>& picture) {
        FieldFromPicture(*mainF, picture);
        platform.sounds.clear();
        platform.messages.clear();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Board(), key, modifiers);
    }

    void CursorTo(Square square) { ::CursorTo(Board(), mainF->Controller(), square); }

    // Releases a mouse button at the centre of a square of the view as it
    // is scrolled now.
    void Click(Qt::MouseButton button, Square square) {
        ClickSquare(Board(), button, square, 24, Horizontal(), Vertical());
    }

    std::vector<int> Values() const {
        std::vector<int> values;
        for (int r = 1; r <= state.Rows; ++r)
            for (int c = 1; c <= state.Columns; ++c) values.push_back(state.Grid(c, r).Value);
        return values;
    }

    std::vector<std::string> Cues() const { return CueNames(platform, funky); }
};

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
    int count = 0;
};

// A key press the keyboard repeats while the key is held.
void Repeat(QWidget* widget, Qt::Key key) {
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(widget, &repeat);
}

// What a game ended in: the squares, the counters, the bonus, what the
// player saw and heard.
struct Outcome {
    std::vector<int> values;
    int flags = 0;
    int correctFlags = 0;
    int bonus = 0;
    std::vector<std::string> messages;
    std::vector<std::string> cues;
    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const Keyboard& w) {
    return {w.Values(),
            w.state.FlagCount,
            w.state.CorrectFlagCount,
            static_cast<int>(w.state.BonusState),
            w.platform.messages,
            w.Cues()};
}

// The field of the twin games: three mines, one of them beside an empty
// corner that a click floods.
// A field larger than the screen lets the view be, both ways.
constexpr int kColumns = 60;
constexpr int kRows = 40;

const std::vector<std::string> kTwinField{".....", ".....", "...*.", "*...*"};

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void boardHasTheFocusAfterStartUp();
    void boardTakesTheFocusBackAfterCommandsAndDialogs();
    void tabWalksBoardNewButtonAndBonusIcon();
    void keysMapOntoTheBoardsCommands_data();
    void keysMapOntoTheBoardsCommands();
    void keyReachesTheControllerAndItsFrame();
    void mouseReleaseMovesAndHidesTheCursor();
    void cursorScrollsTheViewAsLittleAsNeeded();
    void keysPlayAsTheMouseDoes();
    void keysActAtTheCursorInAScrolledView();
    void keysOnAHiddenCursorOnlyShowIt();
    void newFieldKeepsTheCursorInside();
    void keysDuringAPausedRevealActOnceAfterIt();
    void f10OpensTheFirstMenuAndEscapeReturnsToTheBoard();
    void altHighlightsTheMenuLine();
    void bonusIconIsAButton();
    void cursorFrameIsDrawnOnWholeDevicePixels_data();
    void cursorFrameIsDrawnOnWholeDevicePixels();
    void cursorFrameShowsOnlyWithTheFocus();
    void focusMarkShowsWithTheKeyboard_data();
    void focusMarkShowsWithTheKeyboard();
};

void KeyboardTest::boardHasTheFocusAfterStartUp() {
    Keyboard w;
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    QCOMPARE(QApplication::focusWidget(), w.Board());
    QCOMPARE(w.mainF->focusProxy(), w.Board());
}

void KeyboardTest::boardTakesTheFocusBackAfterCommandsAndDialogs() {
    Keyboard w;
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    auto* newButton = Find<QPushButton>(w.mainF.get(), "BitBtn2");

    // "&Neu" pressed from the keyboard starts a field; the board has the keys.
    newButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), newButton);
    QTest::keyClick(newButton, Qt::Key_Space);
    QCOMPARE(w.state.FieldNumber, 2u);
    QCOMPARE(QApplication::focusWidget(), w.Board());

    // Alt+N presses "&Neu" (the button shows the press a moment first).
    QTest::keyClick(w.Board(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(w.state.FieldNumber, 3u);
    QCOMPARE(QApplication::focusWidget(), w.Board());

    // So does a field from the menu.
    newButton->setFocus(Qt::TabFocusReason);
    Find<QAction>(w.mainF.get(), "Zufall1")->trigger();
    QCOMPARE(QApplication::focusWidget(), w.Board());

    // And the information dialog, once it is closed.
    newButton->setFocus(Qt::TabFocusReason);
    AcceptNextModal();
    Find<QAction>(w.mainF.get(), "In1")->trigger();
    // The window system gives the main window back its activation; the
    // board is the widget that then has the keys.
    QCOMPARE(w.mainF->focusWidget(), w.Board());
    w.mainF->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), w.Board());

    // And the field editor, once "Abbrechen" hides it.
    newButton->setFocus(Qt::TabFocusReason);
    Find<QAction>(w.mainF.get(), "Benutzerdeffiniert1")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(w.benutzerF.get()));
    Find<QPushButton>(w.benutzerF.get(), "BitBtn4")->click();
    QCOMPARE(w.mainF->focusWidget(), w.Board());
    QTRY_COMPARE(QApplication::focusWidget(), w.Board());
}

void KeyboardTest::tabWalksBoardNewButtonAndBonusIcon() {
    Keyboard w;
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    QWidget* board = w.Board();
    QWidget* newButton = Find<QWidget>(w.mainF.get(), "BitBtn2");
    QWidget* bonus = Find<QWidget>(w.mainF.get(), "Image2");
    const auto tab = [](Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    };
    QCOMPARE(QApplication::focusWidget(), board);
    QCOMPARE(tab(), newButton);
    QCOMPARE(tab(), bonus);
    QCOMPARE(tab(), board);
    QCOMPARE(tab(Qt::ShiftModifier), bonus);

    // Without the bonus the icon is hidden and out of the way.
    w.state.BonusState = Bonus::Used;
    w.mainF->SetBonusIconVisible(false);
    QCOMPARE(QApplication::focusWidget(), board);  // the focus left the hidden icon
    QCOMPARE(tab(), newButton);
    QCOMPARE(tab(), board);

    // The scroll bars never take the focus.
    for (const char* name : {"ScrollBar1", "ScrollBar2"})
        QCOMPARE(w.Bar(name)->focusPolicy(), Qt::NoFocus);
}

void KeyboardTest::keysMapOntoTheBoardsCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("move");      // a CursorMove, or -1
    QTest::addColumn<int>("square");    // a SquareKey, or -1
    QTest::addColumn<int>("jump");      // a CursorMove, or -1
    QTest::addColumn<int>("question");  // a BoardQuestion, or -1

    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, pad = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    const auto move = [](CursorMove m) { return static_cast<int>(m); };
    const auto square = [](SquareKey k) { return static_cast<int>(k); };
    const auto question = [](BoardQuestion q) { return static_cast<int>(q); };
    QTest::newRow("right") << int(Qt::Key_Right) << none << move(CursorMove::Right) << -1 << -1
                           << -1;
    QTest::newRow("left") << int(Qt::Key_Left) << none << move(CursorMove::Left) << -1 << -1 << -1;
    QTest::newRow("up") << int(Qt::Key_Up) << none << move(CursorMove::Up) << -1 << -1 << -1;
    QTest::newRow("keypad down") << int(Qt::Key_Down) << pad << move(CursorMove::Down) << -1 << -1
                                 << -1;
    QTest::newRow("shift down") << int(Qt::Key_Down) << shift << move(CursorMove::Down) << -1 << -1
                                << -1;
    QTest::newRow("home") << int(Qt::Key_Home) << none << move(CursorMove::RowStart) << -1 << -1
                          << -1;
    QTest::newRow("end") << int(Qt::Key_End) << none << move(CursorMove::RowEnd) << -1 << -1 << -1;
    QTest::newRow("ctrl+home") << int(Qt::Key_Home) << ctrl << move(CursorMove::FieldStart) << -1
                               << -1 << -1;
    QTest::newRow("ctrl+end") << int(Qt::Key_End) << ctrl << move(CursorMove::FieldEnd) << -1 << -1
                              << -1;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << none << move(CursorMove::PageUp) << -1 << -1
                             << -1;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << none << move(CursorMove::PageDown) << -1
                               << -1 << -1;
    QTest::newRow("space") << int(Qt::Key_Space) << none << -1 << square(SquareKey::Open) << -1
                           << -1;
    QTest::newRow("return") << int(Qt::Key_Return) << none << -1 << square(SquareKey::Open) << -1
                            << -1;
    QTest::newRow("enter") << int(Qt::Key_Enter) << pad << -1 << square(SquareKey::Open) << -1
                           << -1;
    QTest::newRow("f") << int(Qt::Key_F) << none << -1 << square(SquareKey::Mark) << -1 << -1;
    QTest::newRow("ctrl+space") << int(Qt::Key_Space) << ctrl << -1 << square(SquareKey::Mark) << -1
                                << -1;
    QTest::newRow("ctrl+right") << int(Qt::Key_Right) << ctrl << -1 << -1 << move(CursorMove::Right)
                                << -1;
    QTest::newRow("ctrl+left") << int(Qt::Key_Left) << ctrl << -1 << -1 << move(CursorMove::Left)
                               << -1;
    QTest::newRow("ctrl+up") << int(Qt::Key_Up) << ctrl << -1 << -1 << move(CursorMove::Up) << -1;
    QTest::newRow("ctrl+keypad down")
        << int(Qt::Key_Down) << (ctrl | pad) << -1 << -1 << move(CursorMove::Down) << -1;
    QTest::newRow("k") << int(Qt::Key_K) << none << -1 << -1 << -1
                       << question(BoardQuestion::Position);
    QTest::newRow("u") << int(Qt::Key_U) << none << -1 << -1 << -1
                       << question(BoardQuestion::Neighbours);
    QTest::newRow("z") << int(Qt::Key_Z) << none << -1 << -1 << -1 << question(BoardQuestion::Row);
    QTest::newRow("shift+s") << int(Qt::Key_S) << shift << -1 << -1 << -1
                             << question(BoardQuestion::Column);
    QTest::newRow("l") << int(Qt::Key_L) << none << -1 << -1 << -1
                       << question(BoardQuestion::Flags);
    QTest::newRow("ctrl+k") << int(Qt::Key_K) << ctrl << -1 << -1 << -1 << -1;
    QTest::newRow("alt+s") << int(Qt::Key_S) << alt << -1 << -1 << -1 << -1;
    QTest::newRow("ctrl+f") << int(Qt::Key_F) << ctrl << -1 << -1 << -1 << -1;
    QTest::newRow("alt+space") << int(Qt::Key_Space) << alt << -1 << -1 << -1 << -1;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << -1 << -1 << -1 << -1;
}

void KeyboardTest::keysMapOntoTheBoardsCommands() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, move);
    QFETCH(int, square);
    QFETCH(int, jump);
    QFETCH(int, question);
    const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    const std::optional<BoardCommand> command = BoardCommandFor(press);
    QCOMPARE(command.has_value(), move >= 0 || square >= 0 || jump >= 0 || question >= 0);
    if (!command) return;
    QCOMPARE(command->move.has_value(), move >= 0);
    QCOMPARE(command->square.has_value(), square >= 0);
    if (command->move) QCOMPARE(static_cast<int>(*command->move), move);
    if (command->square) QCOMPARE(static_cast<int>(*command->square), square);
    QCOMPARE(command->jump.has_value(), jump >= 0);
    QCOMPARE(command->question.has_value(), question >= 0);
    if (command->jump) QCOMPARE(static_cast<int>(*command->jump), jump);
    if (command->question) QCOMPARE(static_cast<int>(*command->question), question);
}

// A key on the board reaches its controller, and the controller's report
// reaches the painting: the frame shows where the cursor went.
void KeyboardTest::keyReachesTheControllerAndItsFrame() {
    Keyboard w;
    w.Field(kColumns, kRows, 0);
    const auto frameAt = [&](Square square) {
        const QImage screen = w.Board()->grab().toImage();
        const BoardPixel corner = SquareCorner(24, w.Horizontal(), w.Vertical(), square);
        return screen.pixelColor(corner.x, corner.y) == QColor(255, 255, 255) &&
               screen.pixelColor(corner.x + 1, corner.y + 1) == QColor(0, 0, 0) &&
               screen.pixelColor(corner.x + 2, corner.y + 2) == QColor(0, 0, 0);
    };
    QVERIFY(!w.mainF->Controller().CursorShown());
    QVERIFY(!frameAt({1, 1}));
    w.Key(Qt::Key_Down);
    QVERIFY(w.mainF->Controller().CursorShown());
    QVERIFY(frameAt({1, 1}));
    w.Key(Qt::Key_Down);
    QCOMPARE(w.mainF->Controller().CursorSquare(), (Square{1, 2}));
    QVERIFY(frameAt({1, 2}));
    QVERIFY(!frameAt({1, 1}));
}

void KeyboardTest::mouseReleaseMovesAndHidesTheCursor() {
    Keyboard w;
    w.Field(kColumns, kRows, 0);
    w.CursorTo({2, 2});
    w.Bar("ScrollBar1")->setValue(4);
    w.Bar("ScrollBar2")->setValue(6);
    // A middle-button release: the cursor goes there, and nothing opens.
    w.Click(Qt::MiddleButton, {9, 8});
    QCOMPARE(w.Board()->CursorSquare(), (Square{9, 8}));
    QVERIFY(!w.Board()->CursorShown());
    QCOMPARE(CoveredSquares(w.state.Grid), kColumns * kRows);
    // The next key shows it there, where the mouse left it.
    w.Key(Qt::Key_Left);
    QCOMPARE(w.Board()->CursorSquare(), (Square{9, 8}));
    QVERIFY(w.Board()->CursorShown());
}

void KeyboardTest::cursorScrollsTheViewAsLittleAsNeeded() {
    Keyboard w;
    w.Field(kColumns, kRows, 0);
    const int columns = w.state.VisibleColumns, rows = w.state.VisibleRows;
    QSignalSpy horizontal(w.Bar("ScrollBar1"), &QScrollBar::valueChanged);
    QSignalSpy vertical(w.Bar("ScrollBar2"), &QScrollBar::valueChanged);

    // Inside the view nothing scrolls.
    w.CursorTo({columns, rows});
    horizontal.clear();
    vertical.clear();
    w.Key(Qt::Key_Left);
    w.Key(Qt::Key_Right);
    QCOMPARE(horizontal.count() + vertical.count(), 0);

    // One square past the right edge: one column.
    w.Key(Qt::Key_Right);
    QCOMPARE(w.Horizontal(), 1);
    QCOMPARE(w.Vertical(), 0);
    // One past the bottom: one row.
    w.Key(Qt::Key_Down);
    QCOMPARE(w.Horizontal(), 1);
    QCOMPARE(w.Vertical(), 1);
    // The far corner: the view's last positions, both bars moved and the
    // board painted once for the two.
    QCoreApplication::processEvents();
    PaintCounter paints(w.Board());
    w.Key(Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(w.Horizontal(), kColumns - columns);
    QCOMPARE(w.Vertical(), kRows - rows);
    QCOMPARE(paints.count, 1);
    // The row's start: back to the left, the rows stay.
    w.Key(Qt::Key_Home);
    QCOMPARE(w.Horizontal(), 0);
    QCOMPARE(w.Vertical(), kRows - rows);
    QCOMPARE(horizontal.count(), 3);
    QCOMPARE(vertical.count(), 2);

    // The scroll repainted the board: the top-left square on screen is the
    // first square in view, opened here to tell it apart.
    w.state.Grid(1, kRows - rows + 1).Value = 0;
    w.Bar("ScrollBar2")->setValue(w.Vertical() - 1);
    w.Key(Qt::Key_Down);
    QCOMPARE(w.Vertical(), kRows - rows);
    const QImage screen = w.Board()->grab().toImage();
    // A sunken square: its top-left pixel is the bevel's shadow.
    QCOMPARE(screen.pixelColor(0, 0), QColor(128, 128, 128));
}

// The same moves, once with the keys and once with the mouse, on two
// games with the same field, end alike in everything the player sees and
// hears.
void KeyboardTest::keysPlayAsTheMouseDoes() {
    Outcome byKeys, byMouse;
    {
        Keyboard w;
        w.Field(kTwinField);
        w.CursorTo({1, 1});
        w.Key(Qt::Key_Space);  // floods the empty corner
        w.CursorTo({4, 3});
        w.Key(Qt::Key_F);  // a flag on a mine
        w.CursorTo({5, 3});
        w.Key(Qt::Key_Space, Qt::ControlModifier);  // a flag on a safe square
        w.Key(Qt::Key_F);                           // ... turned into a question mark
        w.CursorTo({1, 4});
        w.Key(Qt::Key_Return);  // a mine: the bonus flags it
        w.CursorTo({5, 4});
        w.Key(Qt::Key_Enter, Qt::KeypadModifier);  // the last mine, without bonus: lost
        byKeys = OutcomeOf(w);
    }
    {
        Keyboard w;
        w.Field(kTwinField);
        w.Click(Qt::LeftButton, {1, 1});
        w.Click(Qt::RightButton, {4, 3});
        w.Click(Qt::RightButton, {5, 3});
        w.Click(Qt::RightButton, {5, 3});
        w.Click(Qt::LeftButton, {1, 4});
        w.Click(Qt::LeftButton, {5, 4});
        byMouse = OutcomeOf(w);
    }
    QCOMPARE(byKeys.values, byMouse.values);
    QCOMPARE(byKeys.flags, byMouse.flags);
    QCOMPARE(byKeys.correctFlags, byMouse.correctFlags);
    QCOMPARE(byKeys.bonus, byMouse.bonus);
    QCOMPARE(byKeys.messages, byMouse.messages);
    QCOMPARE(byKeys.cues, byMouse.cues);
    // The games did what the moves say: a flood, the bonus, the loss.
    QCOMPARE(byKeys.messages, std::vector<std::string>{"Der Minenbonus ist verbraucht !"});
    QCOMPARE(byKeys.bonus, static_cast<int>(Bonus::GameLost));
    QCOMPARE(byKeys.values[0], 0);
    QCOMPARE(byKeys.values[2 * 5 + 4], int(CellQuestioned));
}

void KeyboardTest::keysActAtTheCursorInAScrolledView() {
    Keyboard w;
    w.Field(kColumns, kRows, 0);
    w.CursorTo({kColumns - 2, kRows - 3});
    QVERIFY(w.Horizontal() > 0 && w.Vertical() > 0);
    w.Key(Qt::Key_F);
    QCOMPARE(w.state.Grid(kColumns - 2, kRows - 3).Value, CellFlagged);
    QCOMPARE(w.state.FlagCount, 1);
    QCOMPARE(CoveredSquares(w.state.Grid), kColumns * kRows - 1);
}

void KeyboardTest::keysOnAHiddenCursorOnlyShowIt() {
    Keyboard w;
    w.Field(kColumns, kRows, 0);
    w.Key(Qt::Key_Space);
    QVERIFY(w.Board()->CursorShown());
    QCOMPARE(CoveredSquares(w.state.Grid), kColumns * kRows);
    QVERIFY(w.Cues().empty());

    // A cursor scrolled out of view comes back into view first.
    w.Bar("ScrollBar1")->setValue(20);
    w.Key(Qt::Key_F);
    QCOMPARE(w.state.FlagCount, 0);
    QCOMPARE(w.Horizontal(), 0);
    w.Key(Qt::Key_F);
    QCOMPARE(w.state.Grid(1, 1).Value, CellFlagged);
}

// A new field keeps the cursor inside it, and shown when it was; a hidden
// cursor stays hidden.
void KeyboardTest::newFieldKeepsTheCursorInside() {
    Keyboard w;
    w.Field(kColumns, kRows, 0);
    w.CursorTo({30, 25});
    w.Field(10, 8, 0);
    QCOMPARE(w.Board()->CursorSquare(), (Square{10, 8}));
    QVERIFY(w.Board()->CursorShown());

    // The view of a new field starts at the first square; the next key
    // brings the cursor back into it.
    w.Field(kColumns, kRows, 0);
    w.CursorTo({kColumns - 2, kRows - 2});
    w.Field(kColumns, kRows, 0);
    QCOMPARE(w.Board()->CursorSquare(), (Square{kColumns - 2, kRows - 2}));
    QVERIFY(w.Board()->CursorShown());
    QCOMPARE(w.Horizontal(), 0);
    w.Key(Qt::Key_Right);
    QCOMPARE(w.Board()->CursorSquare(), (Square{kColumns - 1, kRows - 2}));
    QVERIFY(w.Horizontal() > 0);
    QVERIFY(w.mainF->Controller().CursorInView());

    w.Click(Qt::LeftButton, {3, 3});
    w.Field(2, 2, 0);
    QCOMPARE(w.Board()->CursorSquare(), (Square{2, 2}));
    QVERIFY(!w.Board()->CursorShown());
}

// A key during a reveal's pause waits for the reveal: the keys pressed
// then act once it has ended, in the order they came, each once (a held
// key's repeats add nothing).
void KeyboardTest::keysDuringAPausedRevealActOnceAfterIt() {
    Keyboard w;
    // A flood from the left stops at the mines of column 13; columns 14 and
    // 15 are a second, separate area.
    std::vector<std::string> picture(10, "............*..");
    w.Field(picture);
    w.state.RevealPause = 0.001;
    bool pressed = false;
    int coveredThen = 0;
    // Inside the reveal's first pause.
    w.events.duringWaits.push_back([&] {
        pressed = true;
        coveredThen = CoveredSquares(w.state.Grid);
        w.Key(Qt::Key_Home, Qt::ControlModifier);  // shows the cursor where the click left it
        w.Key(Qt::Key_End);
        // F held down: one flag, not a question mark.
        QTest::keyPress(w.Board(), Qt::Key_F);
        for (int repeat = 0; repeat < 3; ++repeat) Repeat(w.Board(), Qt::Key_F);
        QTest::keyRelease(w.Board(), Qt::Key_F);
        // Space held down on the second area: one reveal.
        w.Key(Qt::Key_End, Qt::ControlModifier);
        QTest::keyPress(w.Board(), Qt::Key_Space);
        for (int repeat = 0; repeat < 3; ++repeat) Repeat(w.Board(), Qt::Key_Space);
        QTest::keyRelease(w.Board(), Qt::Key_Space);
        // Nothing acted yet: the cursor where the click hid it, no flag,
        // no square opened.
        QCOMPARE(w.Board()->CursorSquare(), (Square{1, 1}));
        QVERIFY(!w.Board()->CursorShown());
        QCOMPARE(w.state.Grid(15, 1).Value, CellCovered);
        QCOMPARE(CoveredSquares(w.state.Grid), coveredThen);
    });
    w.Click(Qt::LeftButton, {1, 1});
    QVERIFY(pressed);
    QCOMPARE(coveredThen, 10 * 15 - 1);  // the keys came after the flood's first square
    // The first flood went on to its end; then the keys acted in order:
    // the flag went on once, at the end of the first row, and the second
    // area opened from the last square.
    QCOMPARE(w.state.Grid(15, 1).Value, CellFlagged);
    QCOMPARE(w.state.FlagCount, 1);
    QCOMPARE(CoveredSquares(w.state.Grid), 10);  // the mines
    QCOMPARE(w.Board()->CursorSquare(), (Square{15, 10}));
    QVERIFY(w.Board()->CursorShown());
    QCOMPARE(w.Cues(), (std::vector<std::string>{"highlite.wav", "highlite.wav", "highlite.wav"}));
}

void KeyboardTest::f10OpensTheFirstMenuAndEscapeReturnsToTheBoard() {
    Keyboard w;
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    auto* game = Find<QMenu>(w.mainF.get(), "Info1");
    QMenuBar* bar = w.mainF->menuBar();
    // From "&Neu" as well as from the board.
    Find<QWidget>(w.mainF.get(), "BitBtn2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_VERIFY(game->isVisible());
    QCOMPARE(bar->activeAction(), game->menuAction());
    QCOMPARE(game->activeAction(), Find<QAction>(w.mainF.get(), "In1"));
    // The captions are as they were.
    QCOMPARE(game->title(), QStringLiteral("Spiel"));
    // While the menus are open the menu bar holds the window's keyboard,
    // so that nothing else is given it (and told to a screen reader) in
    // between two menus.
    QCOMPARE(w.mainF->focusWidget(), bar);
    QTest::keyClick(game, Qt::Key_Right);
    auto* kind = Find<QMenu>(w.mainF.get(), "Spiel1");
    QTRY_VERIFY(kind->isVisible());
    QCOMPARE(w.mainF->focusWidget(), bar);
    QTest::keyClick(kind, Qt::Key_Left);
    QTRY_VERIFY(game->isVisible());

    QTest::keyClick(game, Qt::Key_Escape);
    QTRY_VERIFY(!game->isVisible());
    QCOMPARE(bar->activeAction(), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), w.Board());
    // The board has the keys again.
    w.Key(Qt::Key_Right);
    QVERIFY(w.Board()->CursorShown());

    // A menu closed otherwise (here by the window system) does the same.
    Find<QWidget>(w.mainF.get(), "BitBtn2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_VERIFY(game->isVisible());
    game->close();
    QTRY_COMPARE(w.mainF->focusWidget(), w.Board());
}

void KeyboardTest::altHighlightsTheMenuLine() {
    Keyboard w;
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    QMenuBar* bar = w.mainF->menuBar();
    auto* game = Find<QMenu>(w.mainF.get(), "Info1");
    const QRect title = bar->actionGeometry(game->menuAction());
    const QImage before = bar->grab(title).toImage();

    QTest::keyPress(w.Board(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w.Board(), Qt::Key_Alt);
    QTRY_COMPARE(bar->activeAction(), game->menuAction());
    QVERIFY(!game->isVisible());
    // The highlight shows: the title looks otherwise than before.
    const QImage highlighted = bar->grab(title).toImage();
    QVERIFY(highlighted != before);

    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), w.Board());
    QCOMPARE(bar->grab(title).toImage(), before);

    // Alt, then Down opens the menu; one Escape leaves the menus altogether.
    QTest::keyPress(w.Board(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w.Board(), Qt::Key_Alt);
    QTRY_COMPARE(bar->activeAction(), game->menuAction());
    QTest::keyClick(bar, Qt::Key_Down);
    QTRY_VERIFY(game->isVisible());
    QTest::keyClick(game, Qt::Key_Escape);
    QTRY_VERIFY(!game->isVisible());
    QCOMPARE(bar->activeAction(), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), w.Board());
    QCOMPARE(bar->grab(title).toImage(), before);
}

void KeyboardTest::bonusIconIsAButton() {
    Keyboard w;
    auto* bonus = Find<QAbstractButton>(w.mainF.get(), "Image2");
    QVERIFY(bonus != nullptr);
    bonus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bonus, Qt::Key_Space);
    QCOMPARE(w.platform.messages, std::vector<std::string>{kBonusStillAvailable});
    QTest::keyClick(bonus, Qt::Key_Return);
    QCOMPARE(w.platform.messages.size(), 2u);
    // A held Return is one press.
    QTest::keyPress(bonus, Qt::Key_Return);
    Repeat(bonus, Qt::Key_Return);
    QTest::keyRelease(bonus, Qt::Key_Return);
    QCOMPARE(w.platform.messages.size(), 3u);
    // A mouse click does not take the focus from the board.
    w.Board()->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(bonus, Qt::LeftButton);
    QCOMPARE(w.platform.messages.size(), 4u);
    QVERIFY(w.Board()->hasFocus());
}

void KeyboardTest::cursorFrameIsDrawnOnWholeDevicePixels_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << qreal(1);
    QTest::newRow("1.5") << qreal(1.5);
    QTest::newRow("2") << qreal(2);
}

// The board rendered at a screen's scale: with the cursor, exactly the
// two rings of its square change, each ring one colour all round, and the
// frame stands out on every face: opened, counted, flagged, questioned,
// a mine, covered.
void KeyboardTest::cursorFrameIsDrawnOnWholeDevicePixels() {
    QFETCH(qreal, scale);
    Keyboard w;
    w.Field({"....", ".*..", "...."});
    w.state.Grid(1, 1).Value = 0;
    w.state.Grid(2, 1).Value = 1;
    w.state.Grid(3, 1).Value = CellFlagged;
    w.state.Grid(4, 1).Value = CellQuestioned;
    w.state.Grid(2, 2).Value = CellMineShown;
    const auto render = [&] {
        QImage image((QSizeF(4 * 24, 2 * 24) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        w.Board()->render(&image, QPoint(), QRegion(0, 0, 4 * 24, 2 * 24));
        return image;
    };
    const Square squares[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}};
    for (const Square square : squares) {
        // The middle button leaves the square as it is and hides the
        // cursor on it; the next key shows it there.
        w.Click(Qt::MiddleButton, square);
        const QImage plain = render();
        w.Key(Qt::Key_Left);
        QCOMPARE(w.mainF->Controller().CursorSquare(), square);
        const QImage framed = render();
        const DeviceRect box = ToDevicePixels((square.column - 1) * 24, (square.row - 1) * 24,
                                              square.column * 24, square.row * 24, scale);
        const int ring = CursorRingWidth(scale);
        QString wrong = RingMismatch(plain, framed, box, ring);
        if (wrong.isEmpty()) {
            const QString faint = FrameContrastFault(plain, framed, box, 3 * ring);
            if (!faint.isEmpty()) wrong = QStringLiteral("faint on the %1 side").arg(faint);
        }
        if (!wrong.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("square %1,%2 %3").arg(square.column).arg(square.row).arg(wrong)));
    }
}

// The frame shows only while the board has the keyboard: Tab to "Neu"
// takes it away and Shift+Tab brings it back on the same square, the
// cursor staying where it was meanwhile.
void KeyboardTest::cursorFrameShowsOnlyWithTheFocus() {
    Keyboard w;
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    w.Field({"....", ".*..", "...."});
    QCOMPARE(QApplication::focusWidget(), w.Board());
    const QRect near(0, 0, 4 * 24, 3 * 24);
    const auto shown = [&] { return OnScreen(w.Board()).copy(near); };
    // The new field's paint has run: the board as it is, without a frame.
    QVERIFY(RunPendingEvents());
    const QImage plain = shown();
    w.CursorTo({2, 2});
    const DeviceRect box{24, 24, 48, 48};
    QTRY_VERIFY(RingMismatch(plain, shown(), box, 1).isEmpty());
    const QImage framed = shown();

    QTest::keyClick(w.Board(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BitBtn2"));
    QTRY_COMPARE(shown(), plain);
    QCOMPARE(w.mainF->Controller().CursorSquare(), (Square{2, 2}));
    QVERIFY(w.mainF->Controller().CursorShown());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.Board());
    QTRY_COMPARE(shown(), framed);
}

void KeyboardTest::focusMarkShowsWithTheKeyboard_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("clickable");  // a click gives it the focus
    QTest::newRow("Neu") << QStringLiteral("BitBtn2") << true;
    QTest::newRow("bonus icon") << QStringLiteral("Image2") << false;
}

void KeyboardTest::focusMarkShowsWithTheKeyboard() {
    QFETCH(QString, name);
    QFETCH(bool, clickable);
    Keyboard w;
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    QWidget* control = Find<QWidget>(w.mainF.get(), name.toLatin1().constData());
    CheckFocusMarkComesWithTheKeyboard(control, control, clickable);
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
