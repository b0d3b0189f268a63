#pragma once
// Painting squares as a reveal opens them: the spade, the pause, the face.
#include <optional>

#include "Code/Cell.h"
#include "Code/GameContext.h"

// (0, 0) repaints every square in view; (c, r) repaints one square, after
// showing the spade and pausing when the last board click was the left one.
// The spade digs on the square's face before it was opened (the reveal
// passes it); without it, on the square as it is.
void PaintBoard(GameContext& game, int column, int row,
                const std::optional<Cell>& faceBefore = std::nullopt);
