// The game as a screen reader sees it, through Qt's accessibility
// interfaces on the real windows: every part's role and German name, the
// board and the editor's box as tables of the whole field, the events a
// cursor move, a move and a new field send, and no null child anywhere.
// A recording update handler stands in for the screen reader.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <string>
#include <vector>

#include "BenutzerFrm/EditorBoxAccessible.h"
#include "BenutzerFrm/EditorPaintBox.h"
#include "BenutzerFrm/TBenutzerF.h"
#include "Code/StartField.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/BoardAccessible.h"
#include "MainFrm/BoardWidget.h"
#include "MainFrm/TMainF.h"
#include "Widgets/GridAccessible.h"
#include "Widgets/GridAnnouncer.h"
#include "tests/ui/support/ScreenReader.h"
#include "tests/ui/support/UiHarness.h"

namespace {

// What the screen reader was told, copied while the event lives.
struct Told {
    QAccessible::Event type;
    QObject* object;  // the widget, for events about a widget
    QString name;     // the name of what the event is about, then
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
        if (!rows.empty()) Field(rows);
        Board()->setFocus();
        QCoreApplication::processEvents();
    }

    void Field(const std::vector<std::string>& rows) {
        state.Columns = static_cast<int>(rows[0].size());
        state.Rows = static_cast<int>(rows.size());
        int mines = 0;
        for (const std::string& row : rows)
            for (char square : row) mines += square == '*';
        state.MineCount = mines;
        StartField(mainF->Game(), FieldSquares::Generate);
        for (int r = 1; r <= state.Rows; ++r)
            for (int c = 1; c <= state.Columns; ++c)
                state.Grid(c, r).Mine =
                    rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] == '*';
        // Reveals without the spade's pause: the events, not the animation.
        state.RevealPause = 0;
    }

    BoardWidget* Board() const { return Find<BoardWidget>(mainF.get(), "Image1"); }
    void Click(Qt::MouseButton button, int column, int row) {
        QTest::mouseClick(Board(), button, {}, QPoint((column - 1) * 24 + 12, (row - 1) * 24 + 12));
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
    void aMoveSendsOneChangeAndTheFocusedCellsNewName();
    void manyChangedSquaresMakeOneChange();
    void aNewFieldResetsTheTable();
    void editorToggleSendsAChange();
    void nothingIsToldWithoutAClient();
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
    row("bonus icon", "MainF", "Image2", QAccessible::Button, QStringLiteral("1 Bombenbonus"));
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
    QCOMPARE(board->CellsMade(), 2);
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
    w.Board()->SetCursor({3, 2}, true);
    QAccessibleInterface* cell = Accessible(QGuiApplication::focusObject())->focusChild();
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
    QVERIFY(cell->state().focused);
}

void AccessibilityTest::cursorMoveFocusesItsCell() {
    Game w;
    QTRY_VERIFY(w.Board()->hasFocus());
    Heard().clear();
    w.Board()->SetCursor({4, 3}, true);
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

    w.Board()->SetCursor({5, 3}, true);
    focus = HeardOf(QAccessible::Focus);
    QCOMPARE(focus.size(), size_t(2));
    QCOMPARE(focus[1].column, 4);
    QVERIFY(!board->cellAt(2, 3)->state().focused);

    // A hidden cursor focuses nothing.
    w.Board()->SetCursor({5, 3}, false);
    QCOMPARE(HeardOf(QAccessible::Focus).size(), size_t(2));
    QVERIFY(!board->cellAt(2, 4)->state().focused);
}

// Counts of this field, row by row:   0 0 0 0 0
//                                      1 1 1 0 0
//                                      1 * 1 0 0
void AccessibilityTest::aMoveSendsOneChangeAndTheFocusedCellsNewName() {
    Game w({".....", ".....", ".*..."});
    QTRY_VERIFY(w.Board()->hasFocus());
    w.Board()->SetCursor({5, 1}, true);
    GridAccessible* board = Table(w.Board());
    QAccessibleInterface* cursorCell = board->cellAt(0, 4);
    const QAccessible::Id asked = QAccessible::uniqueId(board->cellAt(1, 1));
    Heard().clear();
    // The flood from the top right corner opens all but the mine's row's
    // left part.
    w.mainF->Image1MouseUp(MouseButton::Left, 4 * 24 + 12, 12);
    QTRY_VERIFY(!TableChanges(w.Board(), QAccessibleTableModelChangeEvent::DataChanged).empty());
    const std::vector<Told> changes =
        TableChanges(w.Board(), QAccessibleTableModelChangeEvent::DataChanged);
    // One change per batch, covering every opened square.
    QVERIFY(changes.size() <= 2);
    QCOMPARE(changes.back().firstRow, 0);
    QCOMPARE(changes.back().lastRow, 2);
    QCOMPARE(changes.back().firstColumn, 0);
    QCOMPARE(changes.back().lastColumn, 4);
    // The square under the cursor says its new face.
    const std::vector<Told> renamed = HeardOf(QAccessible::NameChanged);
    QCOMPARE(renamed.size(), size_t(1));
    QVERIFY(renamed[0].isCell);
    QCOMPARE(renamed[0].row, 0);
    QCOMPARE(renamed[0].column, 4);
    QCOMPARE(renamed[0].name, QStringLiteral("leer"));
    QCOMPARE(board->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("1"));
    QCOMPARE(board->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("verdeckt"));
    // A changed cell a client had asked for is a new cell now, so that no
    // client keeps its old name; the cursor's cell stays, told of its name.
    QVERIFY(QAccessible::uniqueId(board->cellAt(1, 1)) != asked);
    QCOMPARE(board->cellAt(0, 4), cursorCell);

    // A flag on the mine: one square, one change, the cursor's name stays.
    Heard().clear();
    w.Click(Qt::RightButton, 2, 3);
    QTRY_VERIFY(!TableChanges(w.Board(), QAccessibleTableModelChangeEvent::DataChanged).empty());
    QCOMPARE(Table(w.Board())->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("Fahne"));
    QVERIFY(HeardOf(QAccessible::NameChanged).empty());
}

void AccessibilityTest::manyChangedSquaresMakeOneChange() {
    Game w;
    w.state.Columns = 100;
    w.state.Rows = 100;
    w.state.MineCount = 10;
    StartField(w.mainF->Game(), FieldSquares::Generate);
    QCoreApplication::processEvents();
    Heard().clear();
    // Thousands of squares repainted before the event loop runs again.
    for (int r = 20; r <= 60; ++r)
        for (int c = 10; c <= 70; ++c) w.mainF->RepaintSquare(c, r, std::nullopt);
    QVERIFY(HeardOf(QAccessible::TableModelChanged).empty());
    QTRY_COMPARE(TableChanges(w.Board(), QAccessibleTableModelChangeEvent::DataChanged).size(),
                 size_t(1));
    const Told change = TableChanges(w.Board(), QAccessibleTableModelChangeEvent::DataChanged)[0];
    QCOMPARE(change.firstRow, 19);
    QCOMPARE(change.lastRow, 59);
    QCOMPARE(change.firstColumn, 9);
    QCOMPARE(change.lastColumn, 69);
    QCOMPARE(Table(w.Board())->CellsMade(), 0);
}

void AccessibilityTest::aNewFieldResetsTheTable() {
    Game w;
    GridAccessible* board = Table(w.Board());
    board->cellAt(3, 3);
    board->cellAt(9, 14);
    QCOMPARE(board->CellsMade(), 2);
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
    QCOMPARE(board->CellsMade(), 0);
    QCOMPARE(board->rowCount(), 12);
    QCOMPARE(board->columnCount(), 20);

    // "&Neu" deals the same size anew: a new field all the same. The
    // square under the cursor, a new cell now, takes the focus again.
    QTRY_VERIFY(w.Board()->hasFocus());
    w.Board()->SetCursor({2, 2}, true);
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

void AccessibilityTest::editorToggleSendsAChange() {
    Game w;
    w.mainF->Benutzerdeffiniert1Click();
    auto* box = Find<EditorPaintBox>(w.benutzerF.get(), "Image1");
    QAccessibleTableInterface* table = Accessible(box)->tableInterface();
    const bool mined = w.editor.EditorGrid(3, 2).Mine != 0;
    Heard().clear();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2 * 16 + 8, 1 * 16 + 8));
    QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name),
             mined ? QStringLiteral("frei") : QStringLiteral("Mine"));
    QTRY_COMPARE(TableChanges(box, QAccessibleTableModelChangeEvent::DataChanged).size(),
                 size_t(1));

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
        w.Board()->SetCursor({5, 1}, true);
        w.mainF->Image1MouseUp(MouseButton::Left, 4 * 24 + 12, 12);
        w.Click(Qt::RightButton, 2, 3);
        w.mainF->Timer1Timer();
        w.state.Columns = 20;
        StartField(w.mainF->Game(), FieldSquares::Generate);
        auto* box = Find<EditorPaintBox>(w.benutzerF.get(), "Image1");
        box->SetCursor({2, 2}, true);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
        QTest::qWait(2 * GridAnnouncer::kBatchMilliseconds);
        w.benutzerF->hide();
    }
    // No square was made an accessible object: nobody asked for one.
    QCOMPARE(GridAccessible::CellsMadeInAll(), cellsBefore);
    QVERIFY(AttachScreenReader(Record));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
