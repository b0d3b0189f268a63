// The game as a screen reader sees it, through Qt's accessibility
// interfaces on the real windows: every part's role and German name, the
// board and the editor's box as tables of the whole field, the events a
// cursor move, a move and a new field send, and no null child anywhere.
// A recording update handler stands in for the screen reader.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QVersionNumber>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

#include "BenutzerFrm/EditorBoxAccessible.h"
#include "BenutzerFrm/EditorPaintBox.h"
#include "BenutzerFrm/TBenutzerF.h"
#include "Code/Board/BoardPainting.h"
#include "Code/Rules/StartField.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/BoardAccessible.h"
#include "MainFrm/BoardWidget.h"
#include "MainFrm/TMainF.h"
#include "Platform/Fake/FakePlatform.h"
#include "Platform/Qt/GuardedApplication.h"
#include "Widgets/GridAccessible.h"
#include "Widgets/GridAnnouncer.h"
#include "tests/support/GridCounts.h"
#include "tests/ui/support/BoardDriver.h"
#include "tests/ui/support/ScreenReader.h"
#include "tests/ui/support/UiHarness.h"

namespace {

// What the screen reader was told, copied while the event lives.
struct Told {
    QAccessible::Event type;
    QObject* object;  // the widget, for events about a widget
    QString name;     // the name of what the event is about, then
    QString spoken;   // the news an announcement speaks
    bool focused;
    bool isCell;
    int row;
    int column;
    QAccessibleTableModelChangeEvent::ModelChangeType change;
    int firstRow, lastRow, firstColumn, lastColumn;
};

std::vector<Told>& Heard() {
    static std::vector<Told> heard;
    return heard;
}

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    Told told{event->type(),
              event->object(),
              {},
              {},
              false,
              false,
              -1,
              -1,
              QAccessibleTableModelChangeEvent::ModelReset,
              -1,
              -1,
              -1,
              -1};
    if (about != nullptr) {
        told.name = about->text(QAccessible::Name);
        told.focused = about->state().focused;
        if (QAccessibleTableCellInterface* cell = about->tableCellInterface()) {
            told.isCell = true;
            told.row = cell->rowIndex();
            told.column = cell->columnIndex();
        }
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        told.spoken = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
    // Before announcements, news is a notification that shows.
    if (event->type() == QAccessible::ObjectShow && about != nullptr &&
        about->role() == QAccessible::Notification)
        told.spoken = about->text(QAccessible::Name);
#endif
    if (event->type() == QAccessible::TableModelChanged) {
        auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        told.change = change->modelChangeType();
        told.firstRow = change->firstRow();
        told.lastRow = change->lastRow();
        told.firstColumn = change->firstColumn();
        told.lastColumn = change->lastColumn();
    }
    Heard().push_back(told);
}

std::vector<Told> HeardOf(QAccessible::Event type) {
    std::vector<Told> found;
    for (const Told& told : Heard())
        if (told.type == type) found.push_back(told);
    return found;
}

// The news a screen reader was given to speak, in order.
QStringList Spoken() {
    QStringList spoken;
    for (const Told& told : Heard())
        if (!told.spoken.isEmpty()) spoken << told.spoken;
    return spoken;
}

// The new names the cells of a grid were told.
std::vector<Told> CellRenames() {
    std::vector<Told> found;
    for (const Told& told : HeardOf(QAccessible::NameChanged))
        if (told.isCell) found.push_back(told);
    return found;
}

std::vector<Told> TableChanges(QObject* table,
                               QAccessibleTableModelChangeEvent::ModelChangeType change) {
    std::vector<Told> found;
    for (const Told& told : HeardOf(QAccessible::TableModelChanged))
        if (told.object == table && told.change == change) found.push_back(told);
    return found;
}

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

GridAccessible* Table(QObject* grid) { return dynamic_cast<GridAccessible*>(Accessible(grid)); }

// The game after start-up with its mines where the picture puts them, one
// string a row: '.' a safe square, '*' a mine; every square covered.
struct Game : GameWindows {
    explicit Game(const std::vector<std::string>& rows = {}) {
        StartUp();
        if (!rows.empty()) FieldFromPicture(*mainF, rows);
        // Reveals without the spade's pause: the events, not the animation.
        state.RevealPause = 0;
        Board()->setFocus();
        QCoreApplication::processEvents();
    }

    BoardWidget* Board() const { return Find<BoardWidget>(mainF.get(), "Image1"); }
    void Click(Qt::MouseButton button, int column, int row) {
        ClickSquare(Board(), button, {column, row}, 24);
    }
    void CursorTo(Square square) { ::CursorTo(Board(), mainF->Controller(), square); }
    // Where a key goes: the board, or the field editor's box, opened from
    // the menu with its cursor shown.
    QWidget* KeyTarget(bool inEditor) {
        if (!inEditor) return Board();
        mainF->Benutzerdeffiniert1Click();
        QWidget* box = Find<EditorPaintBox>(benutzerF.get(), "Image1");
        box->activateWindow();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);  // the editor's cursor shows
        return box;
    }
    int EditorMines() const {
        int mines = 0;
        for (int r = 1; r <= editor.EditorRows; ++r)
            for (int c = 1; c <= editor.EditorColumns; ++c)
                mines += editor.EditorGrid(c, r).Mine != 0 ? 1 : 0;
        return mines;
    }
};

// Walks the tree below an interface; fails on a null child, a child that
// does not know its parent, or a cell whose place is not its index.
void WalkTree(QAccessibleInterface* node, int depth, int& visited) {
    QVERIFY(node != nullptr);
    QVERIFY(node->isValid());
    ++visited;
    QVERIFY2(depth < 30, "the tree is deeper than any window of the game");
    const int count = node->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = node->child(i);
        QVERIFY2(child != nullptr, qPrintable(QStringLiteral("child %1 of \"%2\" is null")
                                                  .arg(i)
                                                  .arg(node->text(QAccessible::Name))));
        QCOMPARE(node->indexOfChild(child), i);
        QVERIFY(child->parent() != nullptr);
        WalkTree(child, depth + 1, visited);
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { Heard().clear(); }
    void partsHaveRolesAndGermanNames_data();
    void partsHaveRolesAndGermanNames();
    void editsAreLabelledByTheirCaptions();
    void countersFollowTheTimer();
    void squareNamesSayWhatThePlayerSees_data();
    void squareNamesSayWhatThePlayerSees();
    void boardIsATableOfTheWholeField();
    void editorBoxIsATableOfMinesAndFreeSquares();
    void noIndexGivesANullCell();
    void noNullChildInAnyWindow();
    void aLargeFieldMakesOnlyTheCellsAskedFor();
    void theWindowsFocusIsTheBoardsCursorCell();
    void cursorMoveFocusesItsCell();
    void aMoveRenamesTheCellsAClientHolds();
    void aFloodTellsOnlyTheHeldCells();
    void aScrollKeepsTheCellsAndTellsNoChange();
    void aRepaintMovesNeitherCursorNorFocus();
    void aNewFieldResetsTheTable();
    void editorToggleRenamesItsCell();
    void nothingIsToldWithoutAClient();
    void eachMomentIsSpokenOnce_data();
    void eachMomentIsSpokenOnce();
    void aQuestionKeyIsOneAnnouncementWithoutAFocusChange_data();
    void aQuestionKeyIsOneAnnouncementWithoutAFocusChange();
    void aMoveSaysWhatTheSettingsAsk_data();
    void aMoveSaysWhatTheSettingsAsk();
    void aFloodIsSpokenAsItStartsAndCountedWhenItEnds();
    void keysDuringAFloodActAfterItInOrder();
    void aClickDuringAFloodIsCountedApart();
    void aNewFieldDuringAFloodStopsItAndDropsTheKeys_data();
    void aNewFieldDuringAFloodStopsItAndDropsTheKeys();
    void theLossIsSpokenWithItsSquare();
    void theStatusKeySaysTheGameAsItIsNow();
    void theEditorSpeaksItsSquaresAndItsField();
    void aScreenReadersKeysLeaveTheFieldAlone_data();
    void aScreenReadersKeysLeaveTheFieldAlone();
    void theKeypadsZoomKeysAreTheScreenReaders();
    void keysHeldWithTheScreenReadersKeyLeaveTheFieldAlone_data();
    void keysHeldWithTheScreenReadersKeyLeaveTheFieldAlone();
    void aHeldScreenReadersKeyEndsWithItsReleaseOrAfterABound_data();
    void aHeldScreenReadersKeyEndsWithItsReleaseOrAfterABound();
    void withoutAScreenReaderInsertIsNoModifier();
    void aMessageIsReadAsItIsHeard_data();
    void aMessageIsReadAsItIsHeard();
    void theEditorsNewsComesWithoutItsCaption();
    void anOpenedMenuIsNamedAfterItsItem_data();
    void anOpenedMenuIsNamedAfterItsItem();
};

void AccessibilityTest::initTestCase() {
    // The recording handler is the client: with it, Qt is active.
    QVERIFY(AttachScreenReader(Record));
}

void AccessibilityTest::partsHaveRolesAndGermanNames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    auto row = [](const char* tag, const char* window, const char* part, QAccessible::Role role,
                  const QString& name) {
        QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(part)
                           << static_cast<int>(role) << name;
    };
    row("red counter", "MainF", "Panel3", QAccessible::StaticText, QStringLiteral("Finden: 12"));
    row("green counter", "MainF", "Panel4", QAccessible::StaticText, QStringLiteral("Bomben: 12"));
    row("bonus icon", "MainF", "Image2", QAccessible::Button, QStringLiteral("1 Minenbonus"));
    row("new game", "MainF", "BitBtn2", QAccessible::Button, QStringLiteral("Neu"));
    row("board", "MainF", "Image1", QAccessible::Table, QStringLiteral("Spielfeld"));
    row("columns", "MainF", "ScrollBar1", QAccessible::ScrollBar, QStringLiteral("Spalten"));
    row("rows", "MainF", "ScrollBar2", QAccessible::ScrollBar, QStringLiteral("Zeilen"));
    row("status bar", "MainF", "StatusBar1", QAccessible::StatusBar, QStringLiteral("Feldgröße"));
    row("field size", "MainF", "StatusPanel0", QAccessible::StaticText,
        QStringLiteral("15 x 10 = 150"));
    row("width", "BenutzerF", "Edit1", QAccessible::EditableText, QStringLiteral("Länge"));
    row("height", "BenutzerF", "Edit2", QAccessible::EditableText, QStringLiteral("Breite"));
    row("mines", "BenutzerF", "Edit3", QAccessible::EditableText, QStringLiteral("Mienen"));
    row("editor box", "BenutzerF", "Image1", QAccessible::Table, QStringLiteral("Feld"));
    row("take over", "BenutzerF", "BitBtn5", QAccessible::Button, QStringLiteral("Übernehmen"));
    row("notice", "InfoF", "Memo1", QAccessible::EditableText, QStringLiteral("Hinweis"));
    row("mine picture", "InfoF", "Image1", QAccessible::Graphic, QStringLiteral("Mine"));
    row("flag picture", "InfoF", "Image2", QAccessible::Graphic, QStringLiteral("Fahne"));
    row("description", "InfoF", "BitBtn2", QAccessible::Button, QStringLiteral("Beschreibung"));
}

void AccessibilityTest::partsHaveRolesAndGermanNames() {
    QFETCH(QString, window);
    QFETCH(QString, part);
    QFETCH(int, role);
    QFETCH(QString, name);
    Game w;
    w.mainF->Timer1Timer();
    QWidget* root = window == QLatin1String("MainF") ? static_cast<QWidget*>(w.mainF.get())
                    : window == QLatin1String("BenutzerF")
                        ? static_cast<QWidget*>(w.benutzerF.get())
                        : static_cast<QWidget*>(w.infoF.get());
    auto* widget = root->findChild<QWidget*>(part);
    QVERIFY2(widget != nullptr, qPrintable(part));
    QAccessibleInterface* accessible = Accessible(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(static_cast<int>(accessible->role()), role);
}

void AccessibilityTest::editsAreLabelledByTheirCaptions() {
    Game w;
    for (const auto& [edit, label] :
         {std::pair{"Edit1", "Label1"}, std::pair{"Edit2", "Label2"}, std::pair{"Edit3", "Label3"}})
    {
        QAccessibleInterface* accessible = Accessible(Find<QWidget>(w.benutzerF.get(), edit));
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), Find<QObject>(w.benutzerF.get(), label));
    }
}

void AccessibilityTest::countersFollowTheTimer() {
    Game w({".....", ".*...", "...*."});
    QWidget* red = Find<QWidget>(w.mainF.get(), "Panel3");
    w.mainF->Timer1Timer();
    QCOMPARE(Accessible(red)->text(QAccessible::Name), QStringLiteral("Finden: 2"));
    Heard().clear();
    w.Click(Qt::RightButton, 1, 1);  // a flag: one fewer to find
    w.mainF->Timer1Timer();
    QCOMPARE(Accessible(red)->text(QAccessible::Name), QStringLiteral("Finden: 1"));
    QCOMPARE(Accessible(Find<QWidget>(w.mainF.get(), "Panel4"))->text(QAccessible::Name),
             QStringLiteral("Bomben: 2"));
    int renamed = 0;
    for (const Told& told : HeardOf(QAccessible::NameChanged)) renamed += told.object == red;
    QCOMPARE(renamed, 1);
    // The same count again tells nothing new.
    w.mainF->Timer1Timer();
    renamed = 0;
    for (const Told& told : HeardOf(QAccessible::NameChanged)) renamed += told.object == red;
    QCOMPARE(renamed, 1);
}

void AccessibilityTest::squareNamesSayWhatThePlayerSees_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("mine");
    QTest::addColumn<QString>("name");
    const struct {
        const char* tag;
        int value, mine;
        const char* name;
    } cases[] = {
        {"covered", CellCovered, 0, "verdeckt"},
        {"covered mine", CellCovered, 1, "verdeckt"},
        {"flag", CellFlagged, 0, "Fahne"},
        {"flag on a mine", CellFlagged, 1, "Fahne"},
        {"question mark", CellQuestioned, 1, "Fragezeichen"},
        {"opened empty", 0, 0, "leer"},
        {"one", 1, 0, "1"},
        {"eight", 8, 0, "8"},
        {"shown mine", CellMineShown, 1, "Mine"},
        // Values only a file edited by hand brings, named as they are drawn.
        {"shown mine without a mine", CellMineShown, 0, "leer"},
        {"count above eight", 9, 0, "leer"},
        {"other negative", -50, 0, "verdeckt"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << c.value << c.mine << QString::fromUtf8(c.name);
}

void AccessibilityTest::squareNamesSayWhatThePlayerSees() {
    QFETCH(int, value);
    QFETCH(int, mine);
    QFETCH(QString, name);
    const Cell cell{static_cast<std::int16_t>(value), 0, static_cast<std::uint8_t>(mine)};
    QCOMPARE(SquareName(cell), name);
}

void AccessibilityTest::boardIsATableOfTheWholeField() {
    Game w;
    QAccessibleInterface* board = Accessible(w.Board());
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->columnCount(), 15);
    QCOMPARE(board->childCount(), 150);

    w.state.Grid(4, 2).Value = 3;
    w.state.Grid(15, 10).Value = CellFlagged;
    QAccessibleInterface* opened = table->cellAt(1, 3);
    QCOMPARE(opened->role(), QAccessible::Cell);
    QCOMPARE(opened->text(QAccessible::Name), QStringLiteral("3"));
    QCOMPARE(opened->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(opened->tableCellInterface()->columnIndex(), 3);
    QCOMPARE(opened->tableCellInterface()->table(), board);
    QCOMPARE(opened->parent(), board);
    QCOMPARE(board->indexOfChild(opened), 1 * 15 + 3);
    QCOMPARE(board->child(1 * 15 + 3), opened);  // the same cell, not a second one
    QCOMPARE(table->cellAt(9, 14)->text(QAccessible::Name), QStringLiteral("Fahne"));
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("verdeckt"));

    // A cell knows its square on screen, and the point finds the cell.
    const QRect square = opened->rect();
    QCOMPARE(square.size(), QSize(24, 24));
    QCOMPARE(square.topLeft(), w.Board()->mapToGlobal(QPoint(3 * 24, 1 * 24)));
    QCOMPARE(board->childAt(square.center().x(), square.center().y()), opened);
}

void AccessibilityTest::editorBoxIsATableOfMinesAndFreeSquares() {
    Game w;
    w.mainF->Benutzerdeffiniert1Click();
    auto* box = Find<EditorPaintBox>(w.benutzerF.get(), "Image1");
    QAccessibleInterface* editor = Accessible(box);
    QAccessibleTableInterface* table = editor->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 20);
    QCOMPARE(table->columnCount(), 30);
    int mines = 0;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 30; ++c) {
            const QString name = table->cellAt(r, c)->text(QAccessible::Name);
            QVERIFY2(name == QLatin1String("Mine") || name == QLatin1String("frei"),
                     qPrintable(name));
            mines += name == QLatin1String("Mine");
            QCOMPARE(name == QLatin1String("Mine"), w.editor.EditorGrid(c + 1, r + 1).Mine != 0);
        }
    QCOMPARE(mines, 25);
    QCOMPARE(table->cellAt(2, 5)->rect().topLeft(), box->mapToGlobal(QPoint(5 * 16, 2 * 16)));
    w.benutzerF->hide();
}

void AccessibilityTest::noIndexGivesANullCell() {
    Game w;
    QAccessibleInterface* board = Accessible(w.Board());
    QAccessibleTableInterface* table = board->tableInterface();
    for (const auto& [row, column] : {std::pair{-1, -1}, std::pair{0, 15}, std::pair{10, 0},
                                      std::pair{1000000, -1000000}, std::pair{9, 14}})
    {
        QAccessibleInterface* cell = table->cellAt(row, column);
        QVERIFY(cell != nullptr);
        QVERIFY(cell->tableCellInterface() != nullptr);
        QVERIFY(cell->isValid());
    }
    for (int index : {-1, 150, 1 << 30}) QVERIFY(board->child(index) != nullptr);
    QVERIFY(board->focusChild() != nullptr);
    // A cell is a leaf: walking down by point ends at it.
    QAccessibleInterface* cell = table->cellAt(0, 0);
    QCOMPARE(cell->childAt(cell->rect().center().x(), cell->rect().center().y()), nullptr);
    QCOMPARE(cell->childCount(), 0);
}

void AccessibilityTest::noNullChildInAnyWindow() {
    Game w;
    w.mainF->Benutzerdeffiniert1Click();
    int visited = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(w.mainF.get()), static_cast<QWidget*>(w.benutzerF.get()),
          static_cast<QWidget*>(w.infoF.get())})
    {
        WalkTree(Accessible(window), 0, visited);
        if (QTest::currentTestFailed()) return;
    }
    // Every square of both fields was among them.
    QVERIFY(visited > 150 + 600);
    WalkTree(Accessible(qApp), 0, visited);
    w.benutzerF->hide();
}

void AccessibilityTest::aLargeFieldMakesOnlyTheCellsAskedFor() {
    Game w;
    w.state.Columns = 250;
    w.state.Rows = 250;
    w.state.MineCount = 1000;
    StartField(w.mainF->Game(), FieldSquares::Generate);
    GridAccessible* board = Table(w.Board());
    QCOMPARE(board->rowCount(), 250);
    QCOMPARE(board->columnCount(), 250);
    QCOMPARE(board->childCount(), 250 * 250);
    QCOMPARE(board->cellAt(249, 249)->text(QAccessible::Name), QStringLiteral("verdeckt"));
    QCOMPARE(board->cellAt(0, 249)->tableCellInterface()->columnIndex(), 249);
    QCOMPARE(board->child(250 * 250 - 1), board->cellAt(249, 249));
    // The two asked for, and the first, told as the new field's child.
    QCOMPARE(board->CellsMade(), 3);
}

void AccessibilityTest::theWindowsFocusIsTheBoardsCursorCell() {
    Game w;
    QTRY_VERIFY(w.Board()->hasFocus());
    Find<QWidget>(w.mainF.get(), "BitBtn2")->setFocus();
    Heard().clear();
    // The window's keyboard goes to the board, and so does its focus as a
    // screen reader hears it.
    w.mainF->setFocus();
    QTRY_VERIFY(w.Board()->hasFocus());
    QCOMPARE(QGuiApplication::focusObject(), w.Board());
    const std::vector<Told> focus = HeardOf(QAccessible::Focus);
    QVERIFY(!focus.empty());
    QCOMPARE(focus.back().object, w.Board());
    QCOMPARE(focus.back().name, QStringLiteral("Spielfeld"));
    // Within the board, the focus is the cursor's cell.
    w.CursorTo({3, 2});
    QAccessibleInterface* cell = Accessible(QGuiApplication::focusObject())->focusChild();
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
    QVERIFY(cell->state().focused);
}

void AccessibilityTest::cursorMoveFocusesItsCell() {
    Game w;
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({3, 3});
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_Right);
    std::vector<Told> focus = HeardOf(QAccessible::Focus);
    QCOMPARE(focus.size(), size_t(1));
    QVERIFY(focus[0].isCell);
    QCOMPARE(focus[0].row, 2);
    QCOMPARE(focus[0].column, 3);
    QVERIFY(focus[0].focused);
    QCOMPARE(focus[0].name, QStringLiteral("verdeckt"));
    GridAccessible* board = Table(w.Board());
    QCOMPARE(board->focusChild(), board->cellAt(2, 3));
    QVERIFY(!board->cellAt(2, 4)->state().focused);

    QTest::keyClick(w.Board(), Qt::Key_Right);
    focus = HeardOf(QAccessible::Focus);
    QCOMPARE(focus.size(), size_t(2));
    QCOMPARE(focus[1].column, 4);
    QVERIFY(!board->cellAt(2, 3)->state().focused);

    // A click hides the cursor: its cell is focused no more, and no new
    // focus is told.
    w.Click(Qt::MiddleButton, 5, 3);
    QCOMPARE(HeardOf(QAccessible::Focus).size(), size_t(2));
    QVERIFY(!board->cellAt(2, 4)->state().focused);
}

// Counts of this field, row by row:   0 0 0 0 0
//                                      1 1 1 0 0
//                                      1 * 1 0 0
// Cells a client holds stay the same cells and are told their new names;
// cells nobody asked for are told nothing, and the table as a whole is
// never told of a change.
void AccessibilityTest::aMoveRenamesTheCellsAClientHolds() {
    Game w({".....", ".....", ".*..."});
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({5, 1});
    GridAccessible* board = Table(w.Board());
    QAccessibleInterface* cursorCell = board->cellAt(0, 4);
    QAccessibleInterface* held = board->cellAt(1, 1);
    const QAccessible::Id heldId = QAccessible::uniqueId(held);
    const int made = board->CellsMade();
    Heard().clear();
    // The flood from the top right corner opens all but the mine's row's
    // left part.
    QTest::keyClick(w.Board(), Qt::Key_Space);
    // The walk there made the cells of the first row: those five and the
    // one asked for are held, and all six opened.
    QCOMPARE(made, 6);
    QTRY_COMPARE(CellRenames().size(), size_t(6));
    for (const Told& told : CellRenames())
        QCOMPARE(told.name, board->cellAt(told.row, told.column)->text(QAccessible::Name));
    const auto renamedTo = [](int row, int column) {
        for (const Told& told : CellRenames())
            if (told.row == row && told.column == column) return told.name;
        return QString();
    };
    QCOMPARE(renamedTo(0, 4), QStringLiteral("leer"));
    QCOMPARE(renamedTo(1, 1), QStringLiteral("1"));
    QVERIFY(HeardOf(QAccessible::TableModelChanged).empty());
    // The same cells as before, reading their new faces; no cell was made.
    QCOMPARE(board->cellAt(0, 4), cursorCell);
    QCOMPARE(QAccessible::uniqueId(board->cellAt(1, 1)), heldId);
    QCOMPARE(held->text(QAccessible::Name), QStringLiteral("1"));
    QCOMPARE(board->CellsMade(), made);
    QCOMPARE(board->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("verdeckt"));

    // A flag on the mine, whose cell is held now: one square, one name.
    Heard().clear();
    w.Click(Qt::RightButton, 2, 3);
    QTRY_COMPARE(CellRenames().size(), size_t(1));
    QCOMPARE(CellRenames()[0].row, 2);
    QCOMPARE(CellRenames()[0].column, 1);
    QCOMPARE(CellRenames()[0].name, QStringLiteral("Fahne"));
    QVERIFY(HeardOf(QAccessible::TableModelChanged).empty());
}

// A flood of ten thousand squares tells the two cells a client holds, and
// makes no other.
void AccessibilityTest::aFloodTellsOnlyTheHeldCells() {
    Game w(std::vector<std::string>(100, std::string(100, '.')));
    GridAccessible* board = Table(w.Board());
    board->cellAt(0, 0);
    board->cellAt(99, 99);
    Heard().clear();
    w.Click(Qt::LeftButton, 1, 1);
    QCOMPARE(CoveredSquares(w.state.Grid), 0);
    QTRY_COMPARE(CellRenames().size(), size_t(2));
    QCOMPARE(board->CellsMade(), 2);
    QVERIFY(HeardOf(QAccessible::TableModelChanged).empty());
    QCOMPARE(board->cellAt(99, 99)->text(QAccessible::Name), QStringLiteral("leer"));
}

// Scrolling by the wheel, by a key at the view's edge and by Ctrl+End
// changes no square: a held cell stays, and the table hears of no change.
void AccessibilityTest::aScrollKeepsTheCellsAndTellsNoChange() {
    Game w(std::vector<std::string>(120, std::string(150, '.')));
    GridAccessible* board = Table(w.Board());
    QAccessibleInterface* held = board->cellAt(5, 5);
    const QAccessible::Id heldId = QAccessible::uniqueId(held);
    auto* vertical = Find<QScrollBar>(w.mainF.get(), "ScrollBar2");
    Heard().clear();
    QWheelEvent wheel(QPointF(50, 50), w.Board()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.Board(), &wheel);
    QVERIFY(vertical->value() > 0);
    w.CursorTo({1, w.state.VisibleRows + vertical->value() + 1});  // one past the bottom
    QTest::keyClick(w.Board(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(vertical->value(), vertical->maximum());
    QCoreApplication::processEvents();
    QVERIFY(HeardOf(QAccessible::TableModelChanged).empty());
    QVERIFY(CellRenames().empty());
    QCOMPARE(QAccessible::uniqueId(board->cellAt(5, 5)), heldId);
    QVERIFY(held->isValid());
    QCOMPARE(held->text(QAccessible::Name), QStringLiteral("verdeckt"));
}

// Painting the board moves neither the cursor nor the focus.
void AccessibilityTest::aRepaintMovesNeitherCursorNorFocus() {
    Game w({"...", "...", "..."});
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    w.CursorTo({2, 2});
    auto* newButton = Find<QWidget>(w.mainF.get(), "BitBtn2");
    newButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), newButton);
    Heard().clear();
    PaintBoard(w.mainF->Game(), 0, 0);
    w.Board()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), newButton);
    QCOMPARE(w.mainF->Controller().CursorSquare(), (Square{2, 2}));
    QVERIFY(HeardOf(QAccessible::Focus).empty());
}

void AccessibilityTest::aNewFieldResetsTheTable() {
    Game w;
    GridAccessible* board = Table(w.Board());
    board->cellAt(3, 3);
    board->cellAt(9, 14);
    QCOMPARE(board->CellsMade(), 3);  // with the first, told as a new child
    Heard().clear();
    w.state.Columns = 20;
    w.state.Rows = 12;
    w.state.MineCount = 30;
    StartField(w.mainF->Game(), FieldSquares::Generate);
    const std::vector<Told> resets =
        TableChanges(w.Board(), QAccessibleTableModelChangeEvent::ModelReset);
    QCOMPARE(resets.size(), size_t(1));
    QCOMPARE(resets[0].lastRow, 11);
    QCOMPARE(resets[0].lastColumn, 19);
    // ...and a new child told, so that a client forgets the old size.
    const std::vector<Told> created = HeardOf(QAccessible::ObjectCreated);
    QCOMPARE(created.size(), size_t(1));
    QVERIFY(created[0].isCell);
    QCOMPARE(created[0].row, 0);
    QCOMPARE(created[0].column, 0);
    QCOMPARE(board->CellsMade(), 1);  // the old cells gone, the told one made
    QCOMPARE(board->rowCount(), 12);
    QCOMPARE(board->columnCount(), 20);

    // "&Neu" deals the same size anew: a new field all the same. The
    // square under the cursor, a new cell now, takes the focus again.
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({2, 2});
    Heard().clear();
    Find<QAbstractButton>(w.mainF.get(), "BitBtn2")->click();
    QCOMPARE(TableChanges(w.Board(), QAccessibleTableModelChangeEvent::ModelReset).size(),
             size_t(1));
    const std::vector<Told> focus = HeardOf(QAccessible::Focus);
    QCOMPARE(focus.size(), size_t(1));
    QVERIFY(focus[0].isCell);
    QCOMPARE(focus[0].row, 1);
    QCOMPARE(focus[0].column, 1);
}

void AccessibilityTest::editorToggleRenamesItsCell() {
    Game w;
    w.mainF->Benutzerdeffiniert1Click();
    auto* box = Find<EditorPaintBox>(w.benutzerF.get(), "Image1");
    QAccessibleTableInterface* table = Accessible(box)->tableInterface();
    const bool mined = w.editor.EditorGrid(3, 2).Mine != 0;
    QAccessibleInterface* held = table->cellAt(1, 2);
    Heard().clear();
    ClickSquare(box, Qt::LeftButton, {3, 2}, 16);
    const QString now = mined ? QStringLiteral("frei") : QStringLiteral("Mine");
    QCOMPARE(held->text(QAccessible::Name), now);
    QTRY_COMPARE(CellRenames().size(), size_t(1));
    QCOMPARE(CellRenames()[0].name, now);
    QVERIFY(TableChanges(box, QAccessibleTableModelChangeEvent::DataChanged).empty());

    // A field of another size is a new field.
    Find<QLineEdit>(w.benutzerF.get(), "Edit1")->setText(QStringLiteral("12"));
    Heard().clear();
    w.benutzerF->BitBtn1Click();
    QCOMPARE(TableChanges(box, QAccessibleTableModelChangeEvent::ModelReset).size(), size_t(1));
    QCOMPARE(table->columnCount(), 12);
    w.benutzerF->hide();
}

void AccessibilityTest::nothingIsToldWithoutAClient() {
    QVERIFY(!AttachScreenReader(nullptr));
    const long long cellsBefore = GridAccessible::CellsMadeInAll();
    {
        Game w({".....", ".....", ".*..."});
        w.mainF->Benutzerdeffiniert1Click();
        w.Board()->setFocus();
        QTRY_VERIFY(w.Board()->hasFocus());
        w.CursorTo({5, 1});
        QTest::keyClick(w.Board(), Qt::Key_Space);
        w.Click(Qt::RightButton, 2, 3);
        w.mainF->Timer1Timer();
        w.state.Columns = 20;
        StartField(w.mainF->Game(), FieldSquares::Generate);
        auto* box = Find<EditorPaintBox>(w.benutzerF.get(), "Image1");
        ClickSquare(box, Qt::LeftButton, {1, 1}, 16);
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_Space);
        w.benutzerF->hide();
    }
    // No square was made an accessible object: nobody asked for one.
    QCOMPARE(GridAccessible::CellsMadeInAll(), cellsBefore);
    QVERIFY(AttachScreenReader(Record));
}

// The news expected, written for both kinds of screen reader: "=FACE" is
// the face of the square a key acted on, which screen readers of Qt 6.8's
// time read themselves from the square's new name (so the game does not
// say it again) and older ones are told; "=FACE|MORE" says MORE either
// way.
QStringList Expected(const QStringList& written) {
    QStringList expected;
    for (const QString& item : written) {
        if (!item.startsWith(QLatin1Char('='))) {
            expected << item;
            continue;
        }
        const QStringList parts = item.mid(1).split(QLatin1Char('|'));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (parts.size() > 1) expected << parts[1];
#else
        expected << parts.join(QStringLiteral(", "));
#endif
    }
    return expected;
}

// What a key on the board has spoken, on a field of the picture with the
// cursor shown on `at` first (a column and row from 1). Keys are pressed on
// the board; a key name of "click" releases the left button on `at`
// instead, which hides the cursor there.
void AccessibilityTest::eachMomentIsSpokenOnce_data() {
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("spoken");
    const QStringList field{"*....", ".....", "....."};
    // Space on a square beside the mine: its count.
    QTest::newRow("open a count") << field << QPoint(2, 1) << QStringList{"Space"}
                                  << QStringList{"=1"};
    // Return on a square away from it: a flood, its square as it starts,
    // and how many it opened when it ends.
    QTest::newRow("open a flood") << field << QPoint(5, 3) << QStringList{"Return"}
                                  << QStringList{"=leer", "14 Felder geöffnet"};
    // (Two mines: one flag is not yet as many flags as mines.)
    QTest::newRow("mark thrice") << QStringList{"*...*", ".....", "....."} << QPoint(3, 3)
                                 << QStringList{"F", "F", "Ctrl+Space"}
                                 << QStringList{"=Fahne", "=Fragezeichen", "=verdeckt"};
    // A mark key on an opened square leaves it alone and says it again.
    QTest::newRow("mark an opened square")
        << field << QPoint(2, 2) << QStringList{"Space", "F"} << QStringList{"=1", "1"};
    // A cursor move is read through the focus alone.
    QTest::newRow("moves say nothing more")
        << field << QPoint(3, 2) << QStringList{"Left", "Down", "End"} << QStringList{};
    // A key on a hidden cursor only brings it back: where it stands. The
    // cell took the focus anew, and the screen reader reads its face.
    QTest::newRow("first key after a click elsewhere")
        << field << QPoint(4, 3) << QStringList{"click:5,1", "Down"}
        << QStringList{"Zeile 1, Spalte 5"};
    // The cell had the focus already: its face is said with the place.
    QTest::newRow("first key on the square that had the focus")
        << field << QPoint(2, 2) << QStringList{"Up", "Down", "click:2,2", "Space"}
        << QStringList{"1, Zeile 2, Spalte 2"};
    // A move against the edge says so, each time.
    QTest::newRow("the edge") << field << QPoint(1, 1) << QStringList{"Left", "Up", "Home"}
                              << QStringList{"Rand", "Rand", "Rand"};
    // A jump is read through the focus, as a move; with none left that
    // way, the cursor stays and says so.
    QTest::newRow("jumps") << field << QPoint(5, 1)
                           << QStringList{"Return", "Ctrl+Left", "Ctrl+Down"}
                           << QStringList{"=leer", "14 Felder geöffnet",
                                          "kein verdecktes Feld mehr"};
}

// Each question key says its answer once, from the cursor's square, and
// leaves the focus where it is. The field has two mines; the test opens
// the square at 2,2 and flags 3,3 first (the cursor then on 3,3).
void AccessibilityTest::aQuestionKeyIsOneAnnouncementWithoutAFocusChange_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("K: position") << int(Qt::Key_K) << QStringLiteral("Zeile 3, Spalte 3");
    QTest::newRow("U: neighbours")
        << int(Qt::Key_U)
        << QStringLiteral(
               "4 verdeckt: oben links 1, oben verdeckt, oben rechts verdeckt, "
               "rechts verdeckt, links verdeckt");
    QTest::newRow("Z: row") << int(Qt::Key_Z) << QStringLiteral("Zeile 3: 4 verdeckt, 1 Fahne");
    QTest::newRow("S: column") << int(Qt::Key_S) << QStringLiteral("Spalte 3: 2 verdeckt, 1 Fahne");
    QTest::newRow("L: flags") << int(Qt::Key_L) << QStringLiteral("1 Fahne: Zeile 3, Spalte 3");
}

void AccessibilityTest::aQuestionKeyIsOneAnnouncementWithoutAFocusChange() {
    QFETCH(int, key);
    QFETCH(QString, spoken);
    Game w({"*...*", ".....", "....."});
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({2, 2});
    QTest::keyClick(w.Board(), Qt::Key_Space);
    w.CursorTo({3, 3});
    QTest::keyClick(w.Board(), Qt::Key_F);
    QCOMPARE(w.state.Grid(3, 3).Value, CellFlagged);
    Heard().clear();
    QTest::keyClick(w.Board(), static_cast<Qt::Key>(key));
    QCOMPARE(Spoken(), QStringList{spoken});
    QVERIFY(HeardOf(QAccessible::Focus).empty());
    QCOMPARE(QApplication::focusWidget(), w.Board());
    QCOMPARE(w.mainF->Controller().CursorSquare(), (Square{3, 3}));
    QVERIFY(w.platform.messages.empty());
}

void AccessibilityTest::eachMomentIsSpokenOnce() {
    QFETCH(QStringList, picture);
    QFETCH(QPoint, at);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, spoken);
    std::vector<std::string> rows;
    for (const QString& row : picture) rows.push_back(row.toStdString());
    Game w(rows);
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({at.x(), at.y()});
    Heard().clear();
    for (const QString& key : keys) {
        if (key.startsWith(QStringLiteral("click:"))) {
            const QStringList place = key.mid(6).split(QLatin1Char(','));
            w.Click(Qt::LeftButton, place[0].toInt(), place[1].toInt());
            Heard().clear();
            continue;
        }
        const QKeySequence sequence(key);
        QTest::keyClick(w.Board(), static_cast<Qt::Key>(sequence[0].key()),
                        sequence[0].keyboardModifiers());
    }
    QCOMPARE(Spoken(), Expected(spoken));
    QVERIFY(w.platform.messages.empty());
}

// A cursor move is read through the focus: the square under the cursor
// says what the player's settings ask for (its face alone by default),
// and the square left is named by its face again. Nothing else is said.
// The test opens 2,2 (a 1) and starts from 1,2.
void AccessibilityTest::aMoveSaysWhatTheSettingsAsk_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("verbosity");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    const int none = int(PositionSpoken::None), after = int(PositionSpoken::AfterFace);
    const int before = int(PositionSpoken::BeforeFace);
    const int brief = int(Verbosity::Short), detailed = int(Verbosity::Detailed);
    QTest::newRow("the face alone") << none << brief << int(Qt::Key_Right) << QStringLiteral("1");
    QTest::newRow("position after")
        << after << brief << int(Qt::Key_Right) << QStringLiteral("1, Zeile 2, Spalte 2");
    QTest::newRow("position before")
        << before << brief << int(Qt::Key_Right) << QStringLiteral("Zeile 2, Spalte 2, 1");
    QTest::newRow("detailed") << none << detailed << int(Qt::Key_Down)
                              << QStringLiteral("verdeckt, 2 verdeckt daneben");
    QTest::newRow("detailed with the position")
        << after << detailed << int(Qt::Key_Right)
        << QStringLiteral("1, 8 verdeckt daneben, Zeile 2, Spalte 2");
}

void AccessibilityTest::aMoveSaysWhatTheSettingsAsk() {
    QFETCH(int, position);
    QFETCH(int, verbosity);
    QFETCH(int, key);
    QFETCH(QString, name);
    Game w({"*....", ".....", "....."});
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({2, 2});
    QTest::keyClick(w.Board(), Qt::Key_Space);
    w.CursorTo({1, 2});
    Settings settings;
    settings.position = static_cast<PositionSpoken>(position);
    settings.verbosity = static_cast<Verbosity>(verbosity);
    ChangeSettings(w.funky, settings);
    Heard().clear();
    QTest::keyClick(w.Board(), static_cast<Qt::Key>(key));
    const std::vector<Told> focus = HeardOf(QAccessible::Focus);
    QCOMPARE(focus.size(), std::size_t{1});
    QCOMPARE(focus.back().name, name);
    QVERIFY(Spoken().isEmpty());
    // The square left, 1,2, is named by its face again, when its name said
    // more.
    int leftRenamed = 0;
    for (const Told& told : CellRenames())
        if (told.row == 1 && told.column == 0 && told.name == QStringLiteral("verdeckt"))
            ++leftRenamed;
    QCOMPARE(leftRenamed, name == QStringLiteral("1") ? 0 : 1);
    // The position key says the position alone, whatever the settings.
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_K);
    QVERIFY(Spoken().size() == 1 && Spoken().front().startsWith(QStringLiteral("Zeile ")));
    QVERIFY(!Spoken().front().contains(QStringLiteral("daneben")));
}

// A flood of this field from the top left corner opens the first two
// columns, eight squares; the mines of the third stop it:
//   0 2 * . . .
//   0 3 * . . .
//   0 3 * . . .
//   0 2 * . . .
const std::vector<std::string> kWalledField{"..*...", "..*...", "..*...", "..*..."};

// The square a flood opens first is spoken as the flood starts, while it
// still runs (here in the pause before its second square), not when it
// ends; the end says how many squares opened, as many as the field shows
// open.
void AccessibilityTest::aFloodIsSpokenAsItStartsAndCountedWhenItEnds() {
    Game w(kWalledField);
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({1, 1});
    w.state.RevealPause = 0.001;  // the real event loop pauses
    QStringList spokenThen;
    int openedThen = -1;
    bool renamedThen = false;
    // The first pause shows the spade on the first square; the second is
    // the next square's, opened in the field already, the spade still on
    // it.
    w.events.duringWaits.push_back([] {});
    w.events.duringWaits.push_back([&] {
        spokenThen = Spoken();
        openedThen = OpenedSquares(w.state.Grid);
        for (const Told& told : CellRenames())
            renamedThen = renamedThen || (told.row == 0 && told.column == 0 &&
                                          told.name == QStringLiteral("leer"));
    });
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_Return);
    QCOMPARE(openedThen, 2);
    // The cursor's cell took its new name at once; a screen reader of
    // Qt 6.8's time reads that itself, an older one is told the face.
    QVERIFY(renamedThen);
    QCOMPARE(spokenThen, Expected({QStringLiteral("=leer")}));
    QCOMPARE(OpenedSquares(w.state.Grid), 8);
    QCOMPARE(Spoken(), Expected({QStringLiteral("=leer"), QStringLiteral("8 Felder geöffnet")}));
    // The cell was told its new name once.
    int renames = 0;
    for (const Told& told : CellRenames()) renames += told.row == 0 && told.column == 0;
    QCOMPARE(renames, 1);
}

// Keys pressed during a flood act once it has ended, in the order they
// came, and the count spoken is the flood's own: the squares the keys
// change are not counted as the flood's.
void AccessibilityTest::keysDuringAFloodActAfterItInOrder() {
    Game w(kWalledField);
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({1, 1});
    w.state.RevealPause = 0.001;
    Square cursorThen{};
    int coveredThen = -1;
    w.events.duringWaits.push_back([] {});
    w.events.duringWaits.push_back([&] {
        QTest::keyClick(w.Board(), Qt::Key_Right);
        QTest::keyClick(w.Board(), Qt::Key_Right);
        QTest::keyClick(w.Board(), Qt::Key_F);
        // The status, asked for now, tells the game as it is when the
        // flood and the keys before it are through.
        QTest::keyClick(w.Board(), Qt::Key_I);
        // The key after the status opens a square beside the flood.
        QTest::keyClick(w.Board(), Qt::Key_Down);
        QTest::keyClick(w.Board(), Qt::Key_Right);
        QTest::keyClick(w.Board(), Qt::Key_Space);
        cursorThen = w.mainF->Controller().CursorSquare();
        coveredThen = CoveredSquares(w.state.Grid);
    });
    Heard().clear();
    const int coveredBefore = CoveredSquares(w.state.Grid);
    QTest::keyClick(w.Board(), Qt::Key_Return);
    // Nothing acted inside the pause.
    QCOMPARE(cursorThen, (Square{1, 1}));
    QCOMPARE(coveredThen, coveredBefore - 2);
    // Then, in order: two squares on, the mine there flagged, the status,
    // one down and one on, and that square opened: it has mines beside it.
    QCOMPARE(w.mainF->Controller().CursorSquare(), (Square{4, 2}));
    QCOMPARE(w.state.Grid(3, 1).Value, CellFlagged);
    QCOMPARE(w.state.Grid(4, 2).Value, 3);
    QCOMPARE(OpenedSquares(w.state.Grid), 8 + 1);
    QCOMPARE(Spoken(), Expected({QStringLiteral("=leer"), QStringLiteral("8 Felder geöffnet"),
                                 QStringLiteral("=Fahne"),
                                 QStringLiteral("Finden: 3, Bomben: 4, Feld: 6 mal 4"),
                                 QStringLiteral("=3")}));
    QVERIFY(w.platform.messages.empty());
}

// A click in a flood's pause runs at once, inside it: its own flood (the
// second area, twelve squares) is spoken and counted, and then the first
// flood's count is its own eight.
void AccessibilityTest::aClickDuringAFloodIsCountedApart() {
    Game w(kWalledField);
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({1, 1});
    w.state.RevealPause = 0.001;
    w.events.duringWaits.push_back([] {});
    w.events.duringWaits.push_back([&] { w.Click(Qt::LeftButton, 6, 1); });
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_Return);
    QCOMPARE(OpenedSquares(w.state.Grid), 8 + 12);
    QCOMPARE(Spoken(),
             Expected({QStringLiteral("=leer"), QStringLiteral("leer"),
                       QStringLiteral("12 Felder geöffnet"), QStringLiteral("8 Felder geöffnet")}));
}

// A key that starts a field ("&Neu" by Alt+N, or a field from the menu
// through F10) acts at once in a flood's pause and stops the flood; the
// board keys that waited for the flood were meant for the old field and
// are dropped: none acts on the new one.
void AccessibilityTest::aNewFieldDuringAFloodStopsItAndDropsTheKeys_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Alt+N") << QStringList{"Alt+N"};
    QTest::newRow("F10, Spielart, Zufallsgröße") << QStringList{"F10", "Right", "Down", "Return"};
}

void AccessibilityTest::aNewFieldDuringAFloodStopsItAndDropsTheKeys() {
    QFETCH(QStringList, keys);
    Game w(kWalledField);
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({1, 1});
    w.state.RevealPause = 0.001;
    const std::uint64_t field = w.state.FieldNumber;
    int openedThen = -1;
    w.events.duringWaits.push_back([] {});
    w.events.duringWaits.push_back([&] {
        QTest::keyClick(w.Board(), Qt::Key_Right);
        QTest::keyClick(w.Board(), Qt::Key_Space);
        openedThen = OpenedSquares(w.state.Grid);
        for (const QString& key : keys) {
            const QKeySequence sequence(key);
            QWidget* to = QApplication::activePopupWidget() != nullptr
                              ? QApplication::activePopupWidget()
                              : QApplication::focusWidget();
            QTest::keyClick(to, static_cast<Qt::Key>(sequence[0].key()),
                            sequence[0].keyboardModifiers());
            if (key == QLatin1String("F10") || key == QLatin1String("Right"))
                QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        }
        // The new field comes while the flood still pauses.
        QTRY_VERIFY(w.state.FieldNumber != field);
    });
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_Return);
    QCOMPARE(openedThen, 2);
    QVERIFY(w.state.FieldNumber != field);
    // The new field is untouched, and the cursor stayed where it was.
    QCOMPARE(OpenedSquares(w.state.Grid), 0);
    QCOMPARE(w.state.FlagCount, 0);
    QCOMPARE(w.mainF->Controller().CursorSquare(), (Square{1, 1}));
    QVERIFY(w.platform.messages.empty());
    // The flood's square was said as it started; the stopped move says
    // nothing of the new field's square (the new field's focus reads it).
    QCOMPARE(Spoken(), Expected({QStringLiteral("=leer")}));
}

void AccessibilityTest::theLossIsSpokenWithItsSquare() {
    // The mine hit last has a mined neighbour, so that hitting it opens no
    // flood around it.
    Game w({"*..**", ".....", "..*.."});
    QTRY_VERIFY(w.Board()->hasFocus());
    // The first mine is the bonus: its message speaks, nothing else does.
    w.CursorTo({1, 1});
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_Space);
    QCOMPARE(w.platform.messages.size(), size_t(1));
    QVERIFY(Spoken().isEmpty());
    // A wrong flag, on a covered safe square.
    w.CursorTo({3, 2});
    QTest::keyClick(w.Board(), Qt::Key_F);
    // The client holds every cell, so that every change is told.
    GridAccessible* board = Table(w.Board());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) QVERIFY(board->cellAt(row, column));
    QCOMPARE(board->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("Fahne"));
    // The last mine of the first row loses: no message, the loss and the
    // square hit.
    w.CursorTo({5, 1});
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_Space);
    QCOMPARE(w.platform.messages.size(), size_t(1));
    QCOMPARE(Spoken(), QStringList{QStringLiteral("verloren: Mine in Zeile 1, Spalte 5")});
    // The cells the loss changed, and only they, were told their new names,
    // row by row (row and column from 0): the mine hit and the two mines
    // not found show, the wrong flag goes; the mine the bonus flagged keeps
    // its flag.
    QStringList renames;
    for (const Told& told : CellRenames())
        renames << QStringLiteral("%1,%2 %3").arg(told.row).arg(told.column).arg(told.name);
    QCOMPARE(renames, (QStringList{QStringLiteral("0,3 Mine"), QStringLiteral("0,4 Mine"),
                                   QStringLiteral("1,2 verdeckt"), QStringLiteral("2,2 Mine")}));
    QCOMPARE(board->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Fahne"));
}

void AccessibilityTest::theStatusKeySaysTheGameAsItIsNow() {
    Game w({"*...*", ".....", "....."});
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({1, 1});
    QTest::keyClick(w.Board(), Qt::Key_F);
    // The counters' panels tick later; the status is the game's now.
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_I);
    QCOMPARE(Spoken(), QStringList{QStringLiteral("Finden: 1, Bomben: 2, Feld: 5 mal 3")});
    // The cursor and the field are as they were.
    QCOMPARE(w.mainF->Controller().CursorSquare(), (Square{1, 1}));
    QVERIFY(CellRenames().empty());

    // An ascending game adds the level's title: its first level, one
    // square without a mine...
    w.mainF->Steigend1Click();
    QTRY_VERIFY(w.Board()->hasFocus());
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_I);
    QCOMPARE(Spoken(),
             QStringList{QStringLiteral("Finden: 0, Bomben: 0, Feld: 1 mal 1, Level: Schimpanse")});
    // ...and a field of the level with four columns, two rows, three mines
    // and a flag.
    FieldFromPicture(*w.mainF, {"*.*.", "...*"});
    w.state.LevelDealt = true;  // as the level dealt it
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({2, 2});
    QTest::keyClick(w.Board(), Qt::Key_F);
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_I);
    QCOMPARE(Spoken(),
             QStringList{QStringLiteral("Finden: 2, Bomben: 3, Feld: 4 mal 2, Level: Schimpanse")});
    // A random field in the ascending game is no level of it: the caption
    // keeps the title, the status names none.
    w.mainF->Zufall1Click();
    w.mainF->Timer1Timer();
    QCOMPARE(w.mainF->windowTitle(), QStringLiteral("Level: Schimpanse"));
    QTRY_VERIFY(w.Board()->hasFocus());
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key_I);
    QCOMPARE(Spoken().size(), 1);
    QVERIFY2(!Spoken().first().contains(QStringLiteral("Schimpanse")),
             qPrintable(Spoken().first()));
}

void AccessibilityTest::theEditorSpeaksItsSquaresAndItsField() {
    Game w;
    w.mainF->Benutzerdeffiniert1Click();
    auto* box = Find<EditorPaintBox>(w.benutzerF.get(), "Image1");
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Right);
    const Square cursor = w.benutzerF->Controller().CursorSquare();
    const bool mined = w.editor.EditorGrid(cursor.column, cursor.row).Mine != 0;
    Heard().clear();
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(Spoken(),
             Expected(mined ? QStringList({"=frei", "=Mine"}) : QStringList({"=Mine", "=frei"})));
    // K says where the cursor stands, as on the board.
    Heard().clear();
    QTest::keyClick(box, Qt::Key_K);
    QCOMPARE(Spoken(),
             QStringList{QStringLiteral("Zeile %1, Spalte %2").arg(cursor.row).arg(cursor.column)});

    // "OK" takes the numbers over and says the field it made.
    auto* ok = Find<QAbstractButton>(w.benutzerF.get(), "BitBtn1");
    Find<QLineEdit>(w.benutzerF.get(), "Edit1")->setText(QStringLiteral("12"));
    ok->setFocus(Qt::TabFocusReason);
    Heard().clear();
    QTest::keyClick(ok, Qt::Key_Space);
    const QString summary = Find<QLabel>(w.benutzerF.get(), "Panel1")->text();
    QVERIFY(summary.contains(QStringLiteral("12")));
    QCOMPARE(Spoken(), QStringList{summary});
    // The news came from the editor's window and left the keyboard on "OK".
    QCOMPARE(QApplication::focusWidget(), ok);
    w.benutzerF->hide();
}

// The keypad is the screen reader's (Orca's where-am-I is keypad Enter, its
// flat review the keypad's digits with Num Lock off, minus and plus). A
// reader that answers late lets Qt hand the key on; while one listens, the
// key changes nothing: no square, no cursor, no news. The field
// holds a flood's worth of empty squares, so an opening shows at once.
void AccessibilityTest::aScreenReadersKeysLeaveTheFieldAlone_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int pad = Qt::KeypadModifier;
    QTest::newRow("Enter: where-am-I") << int(Qt::Key_Enter) << pad;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Enter) << int(pad | Qt::ControlModifier);
    QTest::newRow("7: Home") << int(Qt::Key_Home) << pad;
    QTest::newRow("8: Up") << int(Qt::Key_Up) << pad;
    QTest::newRow("9: Page Up") << int(Qt::Key_PageUp) << pad;
    QTest::newRow("4: Left") << int(Qt::Key_Left) << pad;
    QTest::newRow("5: Clear") << int(Qt::Key_Clear) << pad;
    QTest::newRow("6: Right") << int(Qt::Key_Right) << pad;
    QTest::newRow("Ctrl+6: a jump right") << int(Qt::Key_Right) << int(pad | Qt::ControlModifier);
    QTest::newRow("1: End") << int(Qt::Key_End) << pad;
    QTest::newRow("Ctrl+1: Ctrl+End") << int(Qt::Key_End) << int(pad | Qt::ControlModifier);
    QTest::newRow("2: Down") << int(Qt::Key_Down) << pad;
    QTest::newRow("3: Page Down") << int(Qt::Key_PageDown) << pad;
    QTest::newRow("minus") << int(Qt::Key_Minus) << pad;
    QTest::newRow("plus") << int(Qt::Key_Plus) << pad;
    QTest::newRow("0: Insert") << int(Qt::Key_Insert) << pad;
}

void AccessibilityTest::aScreenReadersKeysLeaveTheFieldAlone() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Game w({"........", "........", "........", "...*....", "........"});
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({4, 2});
    const int coveredBefore = CoveredSquares(w.state.Grid);
    Heard().clear();
    QTest::keyClick(w.Board(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(CoveredSquares(w.state.Grid), coveredBefore);
    QCOMPARE(w.mainF->Controller().CursorSquare(), (Square{4, 2}));
    QVERIFY(w.mainF->Controller().CursorShown());
    QVERIFY(HeardOf(QAccessible::Focus).empty());
    QVERIFY(CellRenames().empty());
    QVERIFY(Spoken().isEmpty());
    // The same key from the main keyboard acts as ever.
    if (key == Qt::Key_Enter) {
        QTest::keyClick(w.Board(), Qt::Key_Return);
        QVERIFY(CoveredSquares(w.state.Grid) < coveredBefore);
    }
}

// The zoom keys on the keypad (Ctrl with its plus, minus and 0) are the
// screen reader's while one listens: the board keeps its size. The main
// keyboard's zoom keys act as ever.
void AccessibilityTest::theKeypadsZoomKeysAreTheScreenReaders() {
    Game w({"........", "........", "...*...."});
    QTRY_VERIFY(w.Board()->hasFocus());
    QVERIFY(QAccessible::isActive());
    w.mainF->Zoom(ZoomChange::In);
    w.mainF->Zoom(ZoomChange::In);
    QCOMPARE(int(w.state.CellSize), 36);
    const Qt::KeyboardModifiers padCtrl = Qt::KeypadModifier | Qt::ControlModifier;
    // On the board, and on "Neu", whose window takes the zoom keys.
    QWidget* newButton = Find<QWidget>(w.mainF.get(), "BitBtn2");
    for (QWidget* at : {static_cast<QWidget*>(w.Board()), newButton}) {
        for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) {
            QTest::keyClick(at, key, padCtrl);
            QCOMPARE(int(w.state.CellSize), 36);
            QCOMPARE(w.funky.settings.zoomPercent, 150);
        }
    }
    QTest::keyClick(newButton, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(int(w.state.CellSize), 30);
    QTest::keyClick(newButton, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(int(w.state.CellSize), 36);
    QTest::keyClick(w.Board(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(int(w.state.CellSize), 30);
    QTest::keyClick(w.Board(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(int(w.state.CellSize), 24);

    // The menu "Ansicht" open: its items are read by their names alone,
    // the keypad's plus leaves the zoom alone there too, the main
    // keyboard's acts through the item.
    QMenu* view = Find<QMenu>(w.mainF.get(), "Ansicht1");
    QVERIFY(view != nullptr);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(view);
    QVERIFY(menu != nullptr);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i) names << menu->child(i)->text(QAccessible::Name);
    QVERIFY2(names.contains(QStringLiteral("Größer")), qPrintable(names.join(u'|')));
    QVERIFY2(names.contains(QStringLiteral("Hoher Kontrast")), qPrintable(names.join(u'|')));
    w.mainF->menuBar()->setActiveAction(view->menuAction());
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Plus, padCtrl);
    QCOMPARE(int(w.state.CellSize), 24);
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(int(w.state.CellSize), 30);
    view->hide();
}

void AccessibilityTest::keysHeldWithTheScreenReadersKeyLeaveTheFieldAlone_data() {
    QTest::addColumn<int>("readerKey");
    QTest::addColumn<int>("readerModifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("editor");
    // The screen reader keeps its key, so that no window sees it (Orca 43
    // does); otherwise it answers late and Qt hands the key on.
    QTest::addColumn<bool>("kept");
    const int insert = Qt::Key_Insert, caps = Qt::Key_CapsLock, none = Qt::NoModifier;
    const int pad = Qt::KeypadModifier;
    auto row = [](const char* tag, int readerKey, int readerModifiers, Qt::Key key, bool editor,
                  bool kept) {
        QTest::newRow(tag) << readerKey << readerModifiers << int(key) << editor << kept;
    };
    row("Insert+Return: where-am-I", insert, none, Qt::Key_Return, false, false);
    row("Insert+Space", insert, none, Qt::Key_Space, false, false);
    row("Insert+F", insert, none, Qt::Key_F, false, false);
    row("Insert+I", insert, none, Qt::Key_I, false, false);
    row("Insert+Down", insert, none, Qt::Key_Down, false, false);
    row("keypad Insert+Return", insert, pad, Qt::Key_Return, false, false);
    row("Caps Lock+Return: where-am-I", caps, none, Qt::Key_Return, false, false);
    row("Caps Lock+Space", caps, none, Qt::Key_Space, false, false);
    row("Caps Lock+Left", caps, none, Qt::Key_Left, false, false);
    row("editor: Insert+Space", insert, none, Qt::Key_Space, true, false);
    row("editor: Caps Lock+Return", caps, none, Qt::Key_Return, true, false);
    row("Insert kept, Return", insert, none, Qt::Key_Return, false, true);
    row("Insert kept, Space", insert, none, Qt::Key_Space, false, true);
    row("Insert kept, Down", insert, none, Qt::Key_Down, false, true);
    row("Caps Lock kept, Return", caps, none, Qt::Key_Return, false, true);
    row("editor: Insert kept, Space", insert, none, Qt::Key_Space, true, true);
    // Escape would close the editor, as its "Abbrechen" does.
    row("editor: Caps Lock+Escape", caps, none, Qt::Key_Escape, true, false);
    row("editor: Insert kept, Escape", insert, none, Qt::Key_Escape, true, true);
}

// Stands in for Qt's bridge to a screen reader that keeps its own key: an
// event filter on the application, which sees the keys after the
// application object and drops that key before any window sees it.
class KeepsKey : public QObject {
public:
    explicit KeepsKey(int key) : key_(key) {}
    bool eventFilter(QObject*, QEvent* event) override {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        return isKey && static_cast<QKeyEvent*>(event)->key() == key_;
    }

private:
    int key_;
};

// The application's note of the screen reader's modifier key reads the
// time from a fake clock while this lives.
class ReaderClock {
public:
    explicit ReaderClock(Clock& clock) { Note().SetClock(&clock); }
    ~ReaderClock() { Note().SetClock(nullptr); }
    ReaderClock(const ReaderClock&) = delete;
    ReaderClock& operator=(const ReaderClock&) = delete;

private:
    static ScreenReaderModifier& Note() {
        return static_cast<GuardedApplication*>(QCoreApplication::instance())->ReaderModifier();
    }
};

void AccessibilityTest::keysHeldWithTheScreenReadersKeyLeaveTheFieldAlone() {
    QFETCH(int, readerKey);
    QFETCH(int, readerModifiers);
    QFETCH(int, key);
    QFETCH(bool, editor);
    QFETCH(bool, kept);
    Game w({"........", "........", "........", "...*....", "........"});
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({4, 2});
    QWidget* target = w.KeyTarget(editor);
    KeepsKey keeps(readerKey);
    if (kept) qApp->installEventFilter(&keeps);
    // Time stands still: however slow the machine, the keys come within
    // the modifier's time.
    ReaderClock frozen(w.platform);
    const int coveredBefore = CoveredSquares(w.state.Grid);
    const int editorMinesBefore = w.EditorMines();
    const Square cursorBefore = w.mainF->Controller().CursorSquare();
    Heard().clear();
    const auto readerModifier = Qt::KeyboardModifiers(readerModifiers);
    QTest::keyPress(target, Qt::Key(readerKey), readerModifier);
    QTest::keyClick(target, Qt::Key(key));
    QTest::keyClick(target, Qt::Key(key));  // twice: the detailed where-am-I
    QTest::keyRelease(target, Qt::Key(readerKey), readerModifier);
    qApp->removeEventFilter(&keeps);
    if (editor) QVERIFY(w.benutzerF->isVisible());
    QCOMPARE(CoveredSquares(w.state.Grid), coveredBefore);
    QCOMPARE(w.EditorMines(), editorMinesBefore);
    QCOMPARE(w.mainF->Controller().CursorSquare(), cursorBefore);
    QVERIFY(HeardOf(QAccessible::Focus).empty());
    QVERIFY(CellRenames().empty());
    QVERIFY(Spoken().isEmpty());
    // Released, the keys act again.
    QTest::keyClick(target, Qt::Key_Space);
    if (editor) {
        QVERIFY(w.EditorMines() != editorMinesBefore);
        w.benutzerF->hide();
    } else {
        QVERIFY(CoveredSquares(w.state.Grid) < coveredBefore);
    }
}

void AccessibilityTest::aHeldScreenReadersKeyEndsWithItsReleaseOrAfterABound_data() {
    QTest::addColumn<int>("readerKey");
    // What happens, in order, each at a time in milliseconds after the
    // first step: "press@0" and "release@0" the screen reader's key,
    // "deactivate@0" the application leaving the desktop's front, "key@0"
    // the key whose effect is checked (the last step).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("acts");
    const int bound = int(ScreenReaderModifier::kHeldAtMost);
    const int caps = Qt::Key_CapsLock, insert = Qt::Key_Insert;
    auto row = [](const char* tag, int readerKey, const QString& steps, Qt::Key key, bool editor,
                  bool acts) {
        QTest::newRow(tag) << readerKey << steps << int(key) << editor << acts;
    };
    const QString held = QStringLiteral("press@0 key@%1");
    row("Caps Lock, no release: Return at once", caps, held.arg(0), Qt::Key_Return, false, false);
    row("Caps Lock, no release: Return at the bound", caps, held.arg(bound), Qt::Key_Return, false,
        false);
    row("Caps Lock, no release: Return after the bound", caps, held.arg(bound + 1), Qt::Key_Return,
        false, true);
    row("Caps Lock, no release: Down after the bound", caps, held.arg(bound + 1), Qt::Key_Down,
        false, true);
    row("Insert, no release: Space at the bound", insert, held.arg(bound), Qt::Key_Space, false,
        false);
    row("Insert, no release: Space after the bound", insert, held.arg(bound + 1), Qt::Key_Space,
        false, true);
    row("editor: Caps Lock, no release: Space at the bound", caps, held.arg(bound), Qt::Key_Space,
        true, false);
    row("editor: Caps Lock, no release: Space after the bound", caps, held.arg(bound + 1),
        Qt::Key_Space, true, true);
    row("Caps Lock released: Return at once", caps, QStringLiteral("press@0 release@0 key@0"),
        Qt::Key_Return, false, true);
    row("Insert released: Down at once", insert, QStringLiteral("press@0 release@1 key@1"),
        Qt::Key_Down, false, true);
    row("editor: Caps Lock released: Space at once", caps,
        QStringLiteral("press@0 release@0 key@0"), Qt::Key_Space, true, true);
    row("deactivated: Return at once", caps, QStringLiteral("press@0 deactivate@1 key@1"),
        Qt::Key_Return, false, true);
    // A press, its release, and a second press that comes without one, as
    // a double press of Caps Lock reaches the game: the second press
    // starts the time anew.
    const QString twice = QStringLiteral("press@0 release@100 press@300 key@%1");
    row("Caps Lock twice, no release: Return at the new bound", caps, twice.arg(300 + bound),
        Qt::Key_Return, false, false);
    row("Caps Lock twice, no release: Return after the new bound", caps, twice.arg(301 + bound),
        Qt::Key_Return, false, true);
    row("Caps Lock twice, no release: Down after the first bound only", caps, twice.arg(bound + 1),
        Qt::Key_Down, false, false);
    // Two presses without a release between them.
    const QString again = QStringLiteral("press@0 press@600 key@%1");
    row("Caps Lock again, no release: Return at the new bound", caps, again.arg(600 + bound),
        Qt::Key_Return, false, false);
    row("Caps Lock again, no release: Return after the new bound", caps, again.arg(601 + bound),
        Qt::Key_Return, false, true);
}

// The screen reader's key pressed and never released (the screen reader
// kept the release) holds only for a bounded time after its press; its
// release, and the application's deactivation, end the hold at once.
void AccessibilityTest::aHeldScreenReadersKeyEndsWithItsReleaseOrAfterABound() {
    QFETCH(int, readerKey);
    QFETCH(QString, steps);
    QFETCH(int, key);
    QFETCH(bool, editor);
    QFETCH(bool, acts);
    Game w({"........", "........", "........", "...*....", "........"});
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({4, 2});
    QWidget* target = w.KeyTarget(editor);
    FakePlatform clock;
    const std::int64_t start = clock.now;
    ReaderClock fake(clock);
    const int coveredBefore = CoveredSquares(w.state.Grid);
    const int editorMinesBefore = w.EditorMines();
    const Square cursorBefore = w.mainF->Controller().CursorSquare();
    const Square editorCursorBefore = w.benutzerF->Controller().CursorSquare();
    Heard().clear();
    for (const QString& step : steps.split(u' ')) {
        const QStringList parts = step.split(u'@');
        QCOMPARE(parts.size(), 2);
        bool isNumber = false;
        clock.now = start + parts[1].toInt(&isNumber);
        QVERIFY2(isNumber, qPrintable(step));
        if (parts[0] == u"press") {
            QTest::keyPress(target, Qt::Key(readerKey));
        } else if (parts[0] == u"release") {
            QTest::keyRelease(target, Qt::Key(readerKey));
        } else if (parts[0] == u"deactivate") {
            QEvent deactivate(QEvent::ApplicationDeactivate);
            QCoreApplication::sendEvent(qApp, &deactivate);
        } else {
            QCOMPARE(parts[0], QStringLiteral("key"));
            QTest::keyClick(target, Qt::Key(key));
        }
    }
    const bool changed = CoveredSquares(w.state.Grid) != coveredBefore ||
                         w.EditorMines() != editorMinesBefore ||
                         w.mainF->Controller().CursorSquare() != cursorBefore ||
                         w.benutzerF->Controller().CursorSquare() != editorCursorBefore;
    // The modifier's release, for the next test (the note lives as long
    // as the application).
    QTest::keyRelease(target, Qt::Key(readerKey));
    if (editor) w.benutzerF->hide();
    QCOMPARE(changed, acts);
    if (!acts) {
        QVERIFY(HeardOf(QAccessible::Focus).empty());
        QVERIFY(Spoken().isEmpty());
    }
}

void AccessibilityTest::withoutAScreenReaderInsertIsNoModifier() {
    Game w({"........", "........", "........", "...*....", "........"});
    QTRY_VERIFY(w.Board()->hasFocus());
    w.CursorTo({1, 1});
    const int coveredBefore = CoveredSquares(w.state.Grid);
    QVERIFY(!AttachScreenReader(nullptr));
    QTest::keyPress(w.Board(), Qt::Key_Insert);
    QTest::keyClick(w.Board(), Qt::Key_Return);
    QTest::keyRelease(w.Board(), Qt::Key_Insert);
    const int coveredAfter = CoveredSquares(w.state.Grid);
    QVERIFY(AttachScreenReader(Record));
    QVERIFY(coveredAfter < coveredBefore);
}

void AccessibilityTest::aMessageIsReadAsItIsHeard_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heard");
    QTest::newRow("solved") << QStringLiteral(" * * *  Gelöst !  * * *")
                            << QStringLiteral("Gelöst !");
    QTest::newRow("next level") << QStringLiteral(" * * *  Gelöst !  * * *\r\nViel Glück !")
                                << QStringLiteral("Gelöst !\r\nViel Glück !");
    QTest::newRow("as shown") << QStringLiteral("Nur Zahlen !") << QStringLiteral("Nur Zahlen !");
}

// The real message box: the screen shows the text as it stands, a screen
// reader reads the label that shows it by what is heard.
void AccessibilityTest::aMessageIsReadAsItIsHeard() {
    QFETCH(QString, shown);
    QFETCH(QString, heard);
    Game w;
    QString onScreen, read, described;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        described = Accessible(box)->text(QAccessible::Description);
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisible()) continue;
            onScreen = label->text();
            read = Accessible(label)->text(QAccessible::Name);
        }
        box->close();
    });
    w.qt.ShowMessage(shown.toStdString(), heard.toStdString());
    QString lines = shown;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString heardLines = heard;
    heardLines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(onScreen, lines);
    // With Qt 6.8 and newer, what is heard is the box's description (Orca
    // 48 reads that in place of the labels), and the label is named as it
    // shows; before, the label is named with what is heard.
    const bool byDescription = QLibraryInfo::version() >= QVersionNumber(6, 8);
    QCOMPARE(read, byDescription ? lines : heardLines);
    if (byDescription && heard != shown) QCOMPARE(described, heardLines);
}

// A screen reader reads a notification with the dialog around it (its
// caption and its summary line), but not with a main window: the editor's
// news, a square toggled and the field "OK" made, is spoken from the main
// window, once each.
void AccessibilityTest::theEditorsNewsComesWithoutItsCaption() {
    Game w;
    w.mainF->Benutzerdeffiniert1Click();
    auto* box = Find<EditorPaintBox>(w.benutzerF.get(), "Image1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Right);
    Heard().clear();
    QTest::keyClick(box, Qt::Key_Space);
    Find<QLineEdit>(w.benutzerF.get(), "Edit1")->setText(QStringLiteral("12"));
    w.benutzerF->BitBtn1Click();
    const QStringList spoken = Spoken();
    QCOMPARE(spoken.size(), 2);
    QCOMPARE(spoken.last(), QStringLiteral("Feld: 12 x 20 = 240 mit 25 Minen"));
    for (const Told& told : Heard()) {
        if (told.spoken.isEmpty()) continue;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        auto* news = qobject_cast<QWidget*>(told.object);
        QVERIFY(news != nullptr);
        QCOMPARE(news->window(), static_cast<QWidget*>(w.mainF.get()));
#endif
    }
    w.benutzerF->hide();
}

// A menu opened by keyboard is named as news, after the focus of its
// highlighted item, which a screen reader has read by then: the screen
// readers of this time say no menu's name with its item. Each step is
// "KEY|MENU LINE'S HIGHLIGHT|NEWS": a key, the title then highlighted on the
// menu line (none once the menus are left) and the news it adds, if any.
void AccessibilityTest::anOpenedMenuIsNamedAfterItsItem_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("F10") << QStringList{"F10|Spiel|Menü Spiel", "Escape||"};
    QTest::newRow("F10, Right, Right, Left")
        << QStringList{"F10|Spiel|Menü Spiel", "Right|Spielart|Menü Spielart",
                       "Right|Disk|Menü Disk", "Left|Spielart|Menü Spielart", "Escape||"};
    QTest::newRow("Alt, Right, Down")
        << QStringList{"Alt|Spiel|", "Right|Spielart|", "Down|Spielart|Menü Spielart", "Escape||"};
}

void AccessibilityTest::anOpenedMenuIsNamedAfterItsItem() {
    QFETCH(QStringList, steps);
    Game w;
    QVERIFY(QTest::qWaitForWindowActive(w.mainF.get()));
    QTRY_VERIFY(w.Board()->hasFocus());
    QMenuBar* bar = w.mainF->menuBar();
    Heard().clear();
    QStringList news;
    for (const QString& step : steps) {
        const QStringList parts = step.split(QLatin1Char('|'));
        const QKeySequence key(parts[0]);
        QWidget* to = QApplication::activePopupWidget() != nullptr
                          ? QApplication::activePopupWidget()
                          : QApplication::focusWidget();
        if (parts[0] == QLatin1String("Alt")) {
            QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(to, Qt::Key_Alt);
        } else {
            QTest::keyClick(to, static_cast<Qt::Key>(key[0].key()));
        }
        QTRY_COMPARE(bar->activeAction() != nullptr ? bar->activeAction()->text() : QString(),
                     parts[1]);
        if (!parts[2].isEmpty()) news << parts[2];
        QTRY_COMPARE(Spoken(), news);
    }
    // Each name came after its menu's highlighted item had the focus.
    std::vector<Told> heard = Heard();
    for (size_t i = 0; i < heard.size(); ++i) {
        if (heard[i].spoken.isEmpty()) continue;
        auto focus =
            std::find_if(heard.rbegin() + static_cast<long>(heard.size() - i), heard.rend(),
                         [](const Told& told) { return told.type == QAccessible::Focus; });
        QVERIFY2(focus != heard.rend(), qPrintable(heard[i].spoken));
        auto* menu = qobject_cast<QMenu*>(focus->object);
        QVERIFY2(menu != nullptr, qPrintable(heard[i].spoken));
        QCOMPARE(QStringLiteral("Menü ") + menu->title(), heard[i].spoken);
        QVERIFY(focus->focused);
        // The item highlighted as the menu opens: its first that is enabled.
        const QList<QAction*> items = menu->actions();
        auto first = std::find_if(items.begin(), items.end(),
                                  [](const QAction* item) { return item->isEnabled(); });
        QVERIFY(first != items.end());
        QCOMPARE(focus->name, (*first)->text());
    }
}

// The game's own application object, which sees every key before any event
// filter does.
int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    AccessibilityTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "AccessibilityTest.moc"
