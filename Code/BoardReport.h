#pragma once
// What one command on a board changed, as the board controller tells it:
// the one source of news for the painting and for the screen reader.
#include <cstdint>
#include <optional>
#include <vector>

#include "Code/SquareGeometry.h"

// How a move on the board ended.
enum class BoardOutcome : std::uint8_t {
    None,
    BonusUsed,   // the first mine hit was flagged for the player
    Lost,        // a mine hit without the bonus: every mine shows
    Solved,      // a field of a single game solved
    NextLevel,   // a level of an ascending game solved: the next one began
    WrongFlags,  // as many flags as mines, some of them on safe squares
};

struct BoardReport {
    // The squares whose face changed, row by row, also those out of view.
    // Empty on a reset.
    std::vector<Square> squares;
    // A new field (maybe of another size): every square is new.
    bool reset = false;
    // The view scrolled. No square changes by it.
    bool scrolled = false;
    // The cursor moved, showed or hid.
    bool cursor = false;
    // A key only brought the cursor back (it was hidden): no square was
    // acted on.
    bool cursorBack = false;
    // The square a square key or a click acted on.
    std::optional<Square> acted;
    BoardOutcome outcome = BoardOutcome::None;

    bool Empty() const {
        return squares.empty() && !reset && !scrolled && !cursor && !cursorBack && !acted &&
               outcome == BoardOutcome::None;
    }
};

// Who hears of every report: the window, which repaints from it and tells
// the screen reader.
class BoardListener {
public:
    virtual ~BoardListener() = default;
    virtual void BoardChanged(const BoardReport& report) = 0;
};
