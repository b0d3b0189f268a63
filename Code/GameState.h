#pragma once
#include <cstdint>
#include <string>

#include "Code/Cell.h"
#include "Code/GameFileContents.h"

// The largest field the game plays, in either direction.
inline constexpr int kMaxFieldSide = 250;

// The mouse button of a board click.
enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2, Other = 3 };

// The running game: one record for the whole run, owned by the application.
// Columns, Rows, MineCount, FlagCount, CorrectFlagCount, BonusState,
// GameMode, Solved and Grid come from GameFileContents, the part the game file
// holds.
struct GameState : GameFileContents {
    std::uint8_t AbortReveal = 0;
    std::uint8_t CellSize = 0;
    double RevealPause = 0;
    std::int32_t VisibleColumns = 0;
    std::int32_t ViewColumns = 0;
    std::int32_t VisibleRows = 0;
    std::int32_t ViewRows = 0;
    std::int32_t Density = 0;
    MouseButton LastButton = MouseButton::Left;
    std::string LevelTitle = "Trabollin";

    // Advanced by every field start. A reveal remembers the number it began
    // on and never touches a field started after it.
    std::uint64_t FieldNumber = 0;
};
