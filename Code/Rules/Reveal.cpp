#include "Code/Rules/Reveal.h"

#include <algorithm>
#include <vector>

#include "Code/Board/BoardPainting.h"
#include "Code/Board/BoardView.h"
#include "Code/Field/Cell.h"

namespace {

// The eight neighbours in scan order: the row above from left to right,
// then left and right, then the row below from left to right.
constexpr int kNeighbourCount = 8;
constexpr int kDeltaColumn[kNeighbourCount] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kDeltaRow[kNeighbourCount] = {-1, -1, -1, 0, 0, 1, 1, 1};

// One level of the flood: an opened square whose mined-neighbour count was
// 0, the neighbours listed when it was opened (one bit each, in scan order)
// and the position of the next one to look at.
struct Level {
    std::int16_t column;
    std::int16_t row;
    std::uint8_t listed;
    std::uint8_t next;
};

class Reveal {
public:
    explicit Reveal(GameContext& game)
        : game_(game),
          state_(game.state),
          fieldNumber_(game.state.FieldNumber),
          columns_(BoardSquares(game.state).columns),
          rows_(BoardSquares(game.state).rows) {}

    std::int8_t Run(int column, int row) {
        std::int8_t result = 0;
        std::uint8_t listed = 0;
        const Cell faceBefore = state_.Grid(column, row);
        std::uint8_t count = Open(column, row, result, listed);
        if (!PaintAndGoOn(column, row, faceBefore) || count != 0 || listed == 0) return result;
        // A safe square opened and the flood goes on from it: news at once,
        // not only when the last square is open. (A mine is the bonus's or
        // the loss's news.)
        if (result != RevealedMine) TellFloodStart(column, row);

        std::vector<Level> stack;
        stack.push_back(
            Level{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row), listed, 0});
        while (!stack.empty()) {
            Level& level = stack.back();
            while (level.next < kNeighbourCount && (level.listed & (1u << level.next)) == 0)
                ++level.next;
            if (level.next == kNeighbourCount) {
                stack.pop_back();
                continue;
            }
            if (Stopped()) return result;
            const int c = level.column + kDeltaColumn[level.next];
            const int r = level.row + kDeltaRow[level.next];
            ++level.next;
            // Opened by an earlier part of the flood, or opened or marked by
            // a click during a pause: skipped.
            if (state_.Grid(c, r).Value != CellCovered) continue;
            std::int8_t ignored = 0;
            std::uint8_t childListed = 0;
            const Cell before = state_.Grid(c, r);
            const std::uint8_t childCount = Open(c, r, ignored, childListed);
            if (!PaintAndGoOn(c, r, before)) return result;
            if (childCount == 0 && childListed != 0)
                stack.push_back(Level{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r),
                                      childListed, 0});
        }
        return result;
    }

    // The squares opened so far.
    int Opened() const { return opened_; }

private:
    // Counts the mined neighbours, lists the covered safe ones, and writes
    // the square's new code. Returns the mined-neighbour count.
    std::uint8_t Open(int column, int row, std::int8_t& result, std::uint8_t& listed) {
        std::uint8_t count = 0;
        listed = 0;
        for (int i = 0; i < kNeighbourCount; ++i) {
            const int x = column + kDeltaColumn[i];
            const int y = row + kDeltaRow[i];
            if (x < 1 || x > columns_ || y < 1 || y > rows_) continue;
            const Cell& neighbour = state_.Grid(x, y);
            if (neighbour.Mine != 0)
                ++count;  // whatever its mark; never listed
            else if (neighbour.Value == CellCovered)
                listed = static_cast<std::uint8_t>(listed | (1u << i));
        }
        ++opened_;
        Cell& cell = state_.Grid(column, row);
        cell.Value = count;
        result = static_cast<std::int8_t>(count);
        if (cell.Mine != 0) {
            result = RevealedMine;
            cell.Value = CellMineShown;
        }
        cell.Changed = 1;
        return count;
    }

    // Paints the square when it is in view (the paint may pause and let
    // events run; the spade digs on the face the square had before), then
    // tells whether the reveal may go on.
    bool PaintAndGoOn(int column, int row, const Cell& before) {
        if (IsSquareInView(game_, column, row)) PaintBoard(game_, column, row, before);
        return !Stopped();
    }

    bool Stopped() const { return state_.AbortReveal != 0 || state_.FieldNumber != fieldNumber_; }

    void TellFloodStart(int column, int row) {
        BoardReport report;
        report.live = true;
        report.floodFrom = Square{column, row};
        game_.board.BoardChanged(report);
    }

    GameContext& game_;
    GameState& state_;
    const std::uint64_t fieldNumber_;
    const int columns_;
    const int rows_;
    int opened_ = 0;
};

}  // namespace

std::int8_t RevealCell(GameContext& game, int column, int row, int* opened) {
    if (opened != nullptr) *opened = 0;
    if (game.state.AbortReveal != 0) return 0;
    if (!BoardSquares(game.state).Contains(column, row)) return 0;
    Reveal reveal(game);
    const std::int8_t result = reveal.Run(column, row);
    if (opened != nullptr) *opened = reveal.Opened();
    return result;
}
