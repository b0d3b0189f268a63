/*
 * Connects the board controller to the running game: questions are answered straight from the game
 * state and the board host, and moves are passed on to the rules. Around each move the square's
 * face is noted before and read again after, and the pair, together with the move's result, picks
 * the sound. The field's number is noted as well, because a move may end with another field in
 * place.
 */
#include "Code/Board/GameSurface.h"

#include "Code/Board/BoardView.h"
#include "Code/Field/SquareFace.h"
#include "Code/Rules/Moves.h"

int GameSurface::Columns() const { return game_.state.Columns; }
int GameSurface::Rows() const { return game_.state.Rows; }
std::uint64_t GameSurface::FieldNumber() const { return game_.state.FieldNumber; }

std::uint8_t GameSurface::Face(Square square) const {
    const GameState& s = game_.state;
    // Squares off the field give 0 here, while GameFaces::FaceAt reads the grid unchecked, so its
    // callers have to test the square first.
    if (!BoardSquares(s).Contains(square.column, square.row)) return 0;
    return static_cast<std::uint8_t>(FaceOf(s.Grid(square.column, square.row)));
}

SquareFace GameFaces::FaceAt(Square square) const {
    return FaceOf(state_.Grid(square.column, square.row));
}

std::optional<std::string> OutcomeCue(SquareFace before, SquareFace after, const BoardMove& move) {
    // The order decides: an ended game or level has no cue here, then the count of opened squares
    // speaks, and only a move that opened none or one reaches the flag test. Taking a flag away
    // gives no cue.
    if (move.outcome != BoardOutcome::None) return std::nullopt;
    if (move.opened > 1) return "Flut";
    if (move.opened == 1 && FaceCount(after) > 0) return "Zahl";
    if (move.opened == 1 && after == SquareFace::Empty) return "Leer";
    if (before != SquareFace::Flag && after == SquareFace::Flag) return "Fahne";
    return std::nullopt;
}

void GameSurface::SoundOutcome(Square square, SquareFace before, std::uint64_t field,
                               const BoardMove& move) {
    const GameState& s = game_.state;
    // Another field number means that the square now belongs to a new field, whose face says
    // nothing about this move.
    if (!game_.funky.settings.outcomeSounds || s.FieldNumber != field) return;
    if (!BoardSquares(s).Contains(square.column, square.row)) return;
    if (const std::optional<std::string> cue = OutcomeCue(before, faces_.FaceAt(square), move))
        PlayCueAfter(game_.funky, *cue);
}

void GameSurface::AtEdge() {
    if (game_.funky.settings.outcomeSounds) PlayCueAfter(game_.funky, kEdgeCue);
}

SquareArea GameSurface::View() const { return GameView(game_); }
int GameSurface::PageRows() const { return game_.state.VisibleRows; }

ScrollPositions GameSurface::Scroll() const {
    return {game_.board.HorizontalPosition(), game_.board.VerticalPosition()};
}

void GameSurface::ScrollToShow(Square square) {
    // The leading :: calls the free function, which only computes the new positions; without it
    // the name would mean this method.
    const ScrollPositions to =
        ::ScrollToShow(square, Scroll(), game_.state.VisibleColumns, game_.state.VisibleRows);
    game_.board.SetHorizontalPosition(to.horizontal);
    game_.board.SetVerticalPosition(to.vertical);
}

BoardMove GameSurface::Act(SquareKey key, Square square) {
    const std::uint64_t field = game_.state.FieldNumber;
    // Has to be read before PlaySquare, which changes the grid; afterwards a new flag could not be
    // told from one that was there already.
    const SquareFace before = SquareFace(Face(square));
    const BoardMove move =
        PlaySquare(game_, key == SquareKey::Open ? MouseButton::Left : MouseButton::Right, square);
    SoundOutcome(square, before, field, move);
    return move;
}

BoardMove GameSurface::Click(MouseButton button, BoardPixel pixel,
                             const std::function<void(Square)>& at) {
    const std::uint64_t field = game_.state.FieldNumber;
    std::optional<Square> clicked;
    SquareFace before = SquareFace::Covered;
    // Runs while the click is being handled, once the pixel has been turned into a square, and
    // notes the face before handing the square to the caller. If it is not called, clicked stays
    // empty and no outcome sounds.
    const auto seen = [&](Square square) {
        clicked = square;
        before = SquareFace(Face(square));
        if (at) at(square);
    };
    const BoardMove move = HandleBoardClick(game_, button, pixel.x, pixel.y, seen);
    if (clicked) SoundOutcome(*clicked, before, field, move);
    return move;
}
