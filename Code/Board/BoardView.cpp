/*
 * Measures how many squares fit the board and sets the scrolling to match. UpdateViewport stores
 * its results in the game state: the View counts say how many squares would fit, the Visible ones
 * are capped at the field's size. GameView joins the Visible counts with the current scroll
 * positions, so after a change of size it is right only once UpdateViewport has run.
 */
#include "Code/Board/BoardView.h"

#include <algorithm>
#include <cstdint>

#include "Code/Board/BoardTables.h"
#include "Code/Rules/ExtendedMath.h"

SquareArea GameView(const GameContext& game) {
    return ViewArea(game.board.HorizontalPosition(), game.board.VerticalPosition(),
                    game.state.VisibleColumns, game.state.VisibleRows);
}

bool IsSquareInView(const GameContext& game, int column, int row) {
    return GameView(game).Contains(
        {static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(row)});
}

// The larger the view's share of the screen and the lower the density, the higher the index and
// the shorter the pause. On a 1920 x 1080 screen with 20-pixel squares, s is 5184; a view of 30 x
// 16 gives p = 7, density 15 gives q = 10, and 17 / 10 rounds to index 2, a pause of 0.045 s.
int PauseIndex(ScreenSize screen, int cellSize, int viewColumns, int viewRows, int density) {
    const Extended w = screen.width, h = screen.height, cs = cellSize;
    const Extended s = ((w / cs) * h) / cs;
    const std::int64_t squares = static_cast<std::int64_t>(viewColumns) * viewRows;
    const std::int64_t p = RoundHalfEven(80.0L / s * static_cast<Extended>(squares));
    const std::int64_t q = RoundHalfEven(20.0L - static_cast<Extended>(density) * 2.0L / 3.0L);
    const std::int64_t index = RoundHalfEven(static_cast<Extended>(p + q) / 10.0L);
    // A board larger than the screen (a second, larger monitor) would pass
    // the end of the table.
    return static_cast<int>(std::clamp<std::int64_t>(index, 0, 10));
}

void UpdateViewport(GameContext& game) {
    GameState& s = game.state;
    BoardHost& board = game.board;
    // A cell size of 0 counts as 1, so the divisions below cannot fail.
    const int cellSize = s.CellSize > 0 ? s.CellSize : 1;
    s.ViewColumns = board.BoardWidth() / cellSize;
    s.ViewRows = board.BoardHeight() / cellSize;
    // With no square in view or no known screen size the old pause stays: PauseIndex divides by a
    // number made from the screen's size.
    if (s.ViewColumns > 0 && s.ViewRows > 0) {
        const ScreenSize screen = game.funky.platform.screen.Size();
        if (screen.width > 0 && screen.height > 0)
            s.RevealPause = PauseTable[static_cast<std::size_t>(
                PauseIndex(screen, cellSize, s.ViewColumns, s.ViewRows, s.Density))];
    }
    // The range is the number of columns left out: 30 columns with room for 20 show 20 and scroll
    // over 10. An exact fit needs no scrolling.
    if (s.Columns > s.ViewColumns) {
        s.VisibleColumns = std::max(s.ViewColumns, 0);
        board.SetHorizontalRange(s.Columns - s.VisibleColumns, true);
    } else {
        s.VisibleColumns = s.Columns;
        board.SetHorizontalRange(0, false);
    }
    if (s.Rows > s.ViewRows) {
        s.VisibleRows = std::max(s.ViewRows, 0);
        board.SetVerticalRange(s.Rows - s.VisibleRows, true);
    } else {
        s.VisibleRows = s.Rows;
        board.SetVerticalRange(0, false);
    }
    board.SetBonusIconLeft(board.TopBarWidth() - 52);
    board.SetNewButtonLeft((board.BottomBarWidth() - board.NewButtonWidth()) / 2);
}
