/*
 * Answers a screen reader's questions about the board from the widget's game state, host and
 * settings at the moment of asking. The accessible table counts rows and columns from 0 and names
 * the row first, while the game counts squares from 1 and names the column first, so the methods
 * that take or return a square convert between the two.
 */
#include "MainFrm/BoardAccessible.h"

#include "Code/Board/BoardHost.h"
#include "Code/Board/GameSurface.h"
#include "Code/Board/SpokenTexts.h"
#include "Code/Board/SquareGeometry.h"
#include "Code/Field/GameState.h"
#include "MainFrm/BoardWidget.h"
#include "Widgets/GridAnnouncer.h"

QString SquareName(const Cell& cell) { return QString::fromStdString(FaceText(FaceOf(cell))); }

BoardAccessible::BoardAccessible(BoardWidget* board)
    : GridAccessible(board, QStringLiteral("Spielfeld"), board->Controller()), board_(board) {}

int BoardAccessible::Rows() const { return BoardSquares(board_->State()).rows; }
int BoardAccessible::Columns() const { return BoardSquares(board_->State()).columns; }

QString BoardAccessible::SquareName(int row, int column) const {
    // The leading :: reaches the free function, which the member of the same name hides. Row 0,
    // column 2 reads Grid(3, 1).
    return ::SquareName(board_->State().Grid(column + 1, row + 1));
}

QString BoardAccessible::CursorSquareName(int row, int column) const {
    return QString::fromStdString(
        MoveText(GameFaces(board_->State()), {column + 1, row + 1}, board_->PlayerSettings()));
}

bool BoardAccessible::CursorNameSaysMore() const {
    return MoveTextSaysMore(board_->PlayerSettings());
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
    // A cell size of zero or less never reaches the pixel arithmetic; the answer is then QPoint(0,
    // 0).
    if (size <= 0) return {};
    const BoardHost& host = board_->Host();
    const Square square = SquareAtPixel(size, host.HorizontalPosition(), host.VerticalPosition(),
                                        pixel.x(), pixel.y());
    // x carries the column and y the row: square {3, 1} becomes QPoint(2, 0).
    return {square.column - 1, square.row - 1};
}

GridAnnouncer* AnnounceBoard(BoardWidget* board) {
    return AnnounceGrid<BoardWidget, BoardAccessible>(board);
}
