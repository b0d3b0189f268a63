#pragma once
// What changed on a board: the one source of news for the painting and for
// the screen reader. The rules tell each change the moment it is to show
// (a live report: one square, the spade over one, or the whole view); the
// board controller tells what the whole command changed once it ends.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Code/Board/SquareGeometry.h"
#include "Code/Field/Cell.h"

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
    // Empty on a reset. In a live report, the one square to paint now.
    std::vector<Square> squares;
    // Told by the rules while a command runs, at the moment the change is
    // to show: the window paints it at once. A reveal tells each square it
    // opens in view twice, the spade and then the face, and pauses between
    // the two. The command's own report comes at its end and lists every
    // square it changed again, for the screen reader; the board has
    // painted those already.
    bool live = false;
    // Live: every square in view is painted again.
    bool wholeView = false;
    // Live: the square shows the spade, dug into this face (what it showed
    // before the reveal opened it), while the rules pause.
    std::optional<Cell> spadeOver;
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
    // Live: a flood begins from this square, the one the move opened,
    // which shows its face now; its neighbours open after it.
    std::optional<Square> floodFrom;
    // How many squares the move's reveal opened, by the rules' own count
    // (out of view too, and none that a click during its pauses opened).
    int opened = 0;
    // The player asked for the game's status (key I): the window answers.
    bool statusAsked = false;
    // What a key has the board say, in the board's words
    // (Code/Board/SpokenTexts.h): the answer to a question about the
    // cursor's square, the edge a move stopped at, or that no covered
    // square is left for a jump. The window speaks it as it stands.
    std::string spoken;
    BoardOutcome outcome = BoardOutcome::None;

    bool Empty() const {
        return squares.empty() && !wholeView && !reset && !scrolled && !cursor && !cursorBack &&
               !acted && !floodFrom && !statusAsked && spoken.empty() &&
               outcome == BoardOutcome::None;
    }
};

// What one move on a board did: how it ended, and how many squares its
// reveal opened (0 for a move that opened none).
struct BoardMove {
    BoardOutcome outcome = BoardOutcome::None;
    int opened = 0;
};

// Who hears of every report: the window, which paints from it and tells
// the screen reader.
class BoardListener {
public:
    virtual ~BoardListener() = default;
    virtual void BoardChanged(const BoardReport& report) = 0;
};
