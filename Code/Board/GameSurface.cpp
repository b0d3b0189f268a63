#include "Code/Board/GameSurface.h"

#include "Code/Board/BoardView.h"
#include "Code/Field/SquareFace.h"
#include "Code/Rules/Moves.h"

int GameSurface::Columns() const { return game_.state.Columns; }
int GameSurface::Rows() const { return game_.state.Rows; }
std::uint64_t GameSurface::FieldNumber() const { return game_.state.FieldNumber; }

std::uint8_t GameSurface::Face(Square square) const {
    const GameState& s = game_.state;
    if (!BoardSquares(s).Contains(square.column, square.row)) return 0;
    return static_cast<std::uint8_t>(FaceOf(s.Grid(square.column, square.row)));
}

int GameSurface::GameFaces::Columns() const { return game_.state.Columns; }
int GameSurface::GameFaces::Rows() const { return game_.state.Rows; }

SquareFace GameSurface::GameFaces::FaceAt(Square square) const {
    return FaceOf(game_.state.Grid(square.column, square.row));
}

SquareArea GameSurface::View() const { return GameView(game_); }
int GameSurface::PageRows() const { return game_.state.VisibleRows; }

ScrollPositions GameSurface::Scroll() const {
    return {game_.board.HorizontalPosition(), game_.board.VerticalPosition()};
}

void GameSurface::ScrollToShow(Square square) {
    const ScrollPositions to =
        ::ScrollToShow(square, Scroll(), game_.state.VisibleColumns, game_.state.VisibleRows);
    game_.board.SetHorizontalPosition(to.horizontal);
    game_.board.SetVerticalPosition(to.vertical);
}

BoardMove GameSurface::Act(SquareKey key, Square square) {
    return PlaySquare(game_, key == SquareKey::Open ? MouseButton::Left : MouseButton::Right,
                      square);
}

BoardMove GameSurface::Click(MouseButton button, BoardPixel pixel,
                             const std::function<void(Square)>& at) {
    return HandleBoardClick(game_, button, pixel.x, pixel.y, at);
}
