/*
 * Turns size and density specs into the state's field size and mine count; the squares are not
 * touched here, so StartField has to follow.
 */
#include "Code/Rules/FieldSize.h"

#include <cstdlib>

#include "Code/Rules/ExtendedMath.h"

std::int32_t ClampMineCount(std::int64_t mines, std::int64_t squares) {
    if (mines <= 0) mines = 1;
    // Runs after the raise to 1, so the upper limit wins: one square gives 0 mines, four squares
    // at most 3.
    if (mines >= squares) mines = squares - 1;
    return static_cast<std::int32_t>(mines < 0 ? 0 : mines);
}

void ChooseFieldSize(GameContext& game, std::int32_t columnSpec, std::int32_t rowSpec,
                     std::int32_t densitySpec) {
    GameState& s = game.state;
    if (game.funky.ReleaseMode > 0) ReseedRandom(game.funky);
    // The six tests in their order, so the draws come in the same order.
    if (columnSpec < 0) s.Columns = -columnSpec;
    if (rowSpec < 0) s.Rows = -rowSpec;
    // For either side just one of its three tests holds, so it is drawn at most once; with
    // columnSpec 30 and rowSpec 0 the rows are drawn first.
    if (columnSpec == 0) s.Columns = RandomBetween(game.funky, 1, 100);
    if (rowSpec == 0) s.Rows = RandomBetween(game.funky, 1, 100);
    if (columnSpec > 0) s.Columns = RandomBetween(game.funky, 1, columnSpec);
    if (rowSpec > 0) s.Rows = RandomBetween(game.funky, 1, rowSpec);

    if (densitySpec == -1) {
        s.MineCount = 0;
        return;
    }
    if (densitySpec == 0) densitySpec = RandomBetween(game.funky, 2, 30);
    const std::int64_t squares = static_cast<std::int64_t>(s.Columns) * s.Rows;
    s.MineCount = ClampMineCount(MinesForDensity(squares, densitySpec), squares);
    s.Density = densitySpec;
}
