#include "MainFrm/BoardAccessible.h"

#include <algorithm>

#include "Code/BoardHost.h"
#include "Code/GameState.h"
#include "Code/SquareGeometry.h"
#include "MainFrm/BoardWidget.h"
#include "Widgets/GridAnnouncer.h"

QString SquareName(const Cell& cell) {
    // As the board paints it: a raised square is covered unless it carries
    // a flag or a question mark; a sunken one shows its count, a mine, or
    // nothing.
    switch (cell.Value) {
    case CellFlagged:
        return QStringLiteral("Fahne");
    case CellQuestioned:
        return QStringLiteral("Fragezeichen");
    default:
        break;
    }
    if (cell.Value < 0) return QStringLiteral("verdeckt");
    if (cell.Value >= 1 && cell.Value <= 8) return QString::number(cell.Value);
    if (cell.Value == CellMineShown && cell.Mine != 0) return QStringLiteral("Mine");
    return QStringLiteral("leer");
}

BoardAccessible::BoardAccessible(BoardWidget* board)
    : GridAccessible(board, QStringLiteral("Spielfeld")), board_(board) {}

int BoardAccessible::Rows() const { return board_->State().Grid.Rows(); }
int BoardAccessible::Columns() const { return board_->State().Grid.Columns(); }

QString BoardAccessible::SquareName(int row, int column) const {
    return ::SquareName(board_->State().Grid(column + 1, row + 1));
}

QRect BoardAccessible::SquareRect(int row, int column) const {
    const int size = board_->State().CellSize;
    const BoardHost& host = board_->Host();
    const BoardPixel corner = SquareCorner(size, host.HorizontalPosition(), host.VerticalPosition(),
                                           {column + 1, row + 1});
    return QRect(corner.x, corner.y, size, size);
}

QPoint BoardAccessible::SquareAt(QPoint pixel) const {
    const int size = board_->State().CellSize;
    if (size <= 0) return {};
    const BoardHost& host = board_->Host();
    const Square square = SquareAtPixel(size, host.HorizontalPosition(), host.VerticalPosition(),
                                        pixel.x(), pixel.y());
    return {square.column - 1, square.row - 1};
}

QPoint BoardAccessible::CursorPlace() const {
    const Square square = board_->CursorSquare();
    return {square.column - 1, square.row - 1};
}

bool BoardAccessible::CursorShown() const { return board_->CursorShown(); }

namespace {

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<BoardWidget*>(object)) return new BoardAccessible(board);
    return nullptr;
}

}  // namespace

GridAnnouncer* AnnounceBoard(BoardWidget* board) {
    // The factory only says how to make the table once a client asks.
    QAccessible::installFactory(BoardFactory);
    const GameState& state = board->State();
    auto* announcer = new GridAnnouncer(board, [&state] {
        return GridShape{state.Grid.Rows(), state.Grid.Columns(), state.FieldNumber};
    });
    QObject::connect(board, &BoardWidget::cursorChanged, announcer, &GridAnnouncer::CursorMoved);
    return announcer;
}
