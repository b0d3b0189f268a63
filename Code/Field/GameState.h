#pragma once
#include <cstdint>
#include <string>

#include "Code/Field/Cell.h"
#include "Code/Field/GameFileContents.h"

// The largest field the game plays, in either direction.
inline constexpr int kMaxFieldSide = 250;

// The mouse button of a board click.
enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2, Other = 3 };

// The board's view: the square size in pixels, and how many squares the
// board shows (Visible*: whole or in part; View*: whole, within the field).
struct BoardViewState {
    std::uint8_t CellSize = 0;
    std::int32_t VisibleColumns = 0;
    std::int32_t ViewColumns = 0;
    std::int32_t VisibleRows = 0;
    std::int32_t ViewRows = 0;
};

// The reveal's animation: its pause per square, its stop, and the field it
// belongs to.
struct RevealAnimation {
    std::uint8_t AbortReveal = 0;
    double RevealPause = 0;
    // Advanced by every field start. A reveal remembers the number it began
    // on and never touches a field started after it.
    std::uint64_t FieldNumber = 0;
};

// What the last input on the board was: a left button (or key) opens with
// the spade and the pause, any other paints at once.
struct LastInput {
    MouseButton LastButton = MouseButton::Left;
};

// The running game: one record for the whole run, owned by the application,
// made of its parts. Columns, Rows, MineCount, FlagCount, CorrectFlagCount,
// BonusState, GameMode, Solved and Grid come from GameFileContents, the part
// the game file holds; the view, the animation and the last input are kept
// apart from it. Density and LevelTitle belong to the game as it runs (the
// file keeps neither).
struct GameState : GameFileContents, BoardViewState, RevealAnimation, LastInput {
    std::int32_t Density = 0;
    std::string LevelTitle = "Trabollin";
    // Whether the field in play is a level the ascending game dealt (its
    // first level, a next level, or such a level dealt again by "&Neu"),
    // so that LevelTitle names it. Every other field start clears it: a
    // random size, the editor's field, a loaded game.
    bool LevelDealt = false;
};

// The squares of the running game's field that its grid holds.
inline HeldSquares BoardSquares(const GameState& state) {
    return SquaresHeld(state.Grid, state.Columns, state.Rows);
}
