/*
 * Changes the field editor's own field and hands it to the running game. New sizes and mine counts
 * pass through RegenerateEditorGrid, which brings them into range before the grid is built, while
 * a click changes one square and keeps the mine count in step. ApplyEditorField copies the result
 * into the game's state and starts it there.
 */
#include "BenutzerFrm/Field/EditorOperations.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "BenutzerFrm/Field/EditorSquares.h"
#include "BenutzerFrm/Field/FieldFile.h"
#include "Code/Board/BoardPainting.h"
#include "Code/Field/Cell.h"
#include "Code/Rules/StartField.h"

namespace {

constexpr std::int32_t kInitialColumns = 30;
constexpr std::int32_t kInitialRows = 20;
constexpr std::int32_t kInitialMines = 25;

// Widened before multiplying, so that the product of two large sides cannot overflow 32 bits.
std::int64_t Squares(const EditorField& field) {
    return static_cast<std::int64_t>(field.EditorColumns) * field.EditorRows;
}

}  // namespace

void InitEditorField(EditorField& field, Funky& funky) {
    field.EditorColumns = kInitialColumns;
    field.EditorRows = kInitialRows;
    field.EditorMines = kInitialMines;
    RegenerateEditorGrid(field, funky);
}

void RegenerateEditorGrid(EditorField& field, Funky& funky) {
    // The sides must be clamped before the mines, whose upper limit is computed from them: 0 x 20
    // with 25 mines becomes 1 x 20 with 20 mines.
    field.EditorColumns = std::clamp(field.EditorColumns, 1, kMaxFieldSide);
    field.EditorRows = std::clamp(field.EditorRows, 1, kMaxFieldSide);
    field.EditorMines =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(field.EditorMines, 0, Squares(field)));
    CoverAndPlaceMines(funky, field.EditorGrid, field.EditorColumns, field.EditorRows,
                       field.EditorMines);
    ++field.FieldNumber;
}

bool ToggleMineAt(EditorField& field, Square square) {
    const auto [column, row] = square;
    // Must come before the grid is indexed. A square outside leaves both grid and count untouched.
    if (!EditorSquares(field).Contains(column, row)) return false;
    Cell& cell = field.EditorGrid(column, row);
    if (cell.Mine != 0) {
        cell.Mine = 0;
        --field.EditorMines;
    } else {
        cell.Mine = 1;
        ++field.EditorMines;
    }
    cell.Changed = 1;
    return true;
}

// The callback hears of the square even when the click is then refused. Returns true only if a
// mine was set or removed.
bool ToggleMine(EditorField& field, int x, int y, const std::function<void(Square)>& at) {
    const Square square = SquareAtPixel(field.SquarePixels, 0, 0, x, y);
    if (at) at(square);
    // Division truncates toward zero, which would put the pixels just left
    // of or above the box on the first column or row; they lie outside it.
    if (x < 0 || y < 0) return false;
    return ToggleMineAt(field, square);
}

// On failure `value` keeps what it held. Spaces are refused too, since the digits must reach the
// end of the text.
bool ParseWholeNumber(const std::string& text, std::int32_t& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    if (first == last) return false;
    // 64 bits wide because the sign is applied afterwards: for "-2147483648" the magnitude
    // 2147483648 does not fit into 32 bits, though the negated number does.
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude);
    // from_chars takes no sign of its own here: the digits must fill the rest.
    if (error != std::errc() || end != last || magnitude < 0) return false;
    const std::int64_t number = negative ? -magnitude : magnitude;
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(number);
    return true;
}

bool TakeOverNumbers(EditorField& field, Funky& funky, const std::string& columnsText,
                     const std::string& rowsText, const std::string& minesText) {
    std::int32_t columns = 0, rows = 0, mines = 0;
    // All three texts must parse before the field is touched, so one bad entry changes nothing.
    if (!ParseWholeNumber(columnsText, columns) || !ParseWholeNumber(rowsText, rows) ||
        !ParseWholeNumber(minesText, mines))
    {
        funky.platform.messages.ShowMessage(kOnlyNumbers);
        return false;
    }

    field.EditorColumns = std::clamp(columns, 1, kMaxFieldSide);
    field.EditorRows = std::clamp(rows, 1, kMaxFieldSide);
    field.EditorMines = std::max(mines, 0);
    if (field.EditorMines > Squares(field)) {
        // The player hears of it first; the count is lowered and the field
        // rebuilt once the box is closed.
        funky.platform.messages.ShowMessage(kTooManyMines);
        // For example, 5 x 4 with 25 mines is lowered to 20, one for each square.
        field.EditorMines = static_cast<std::int32_t>(Squares(field));
    }
    RegenerateEditorGrid(field, funky);
    return true;
}

bool LoadEditorField(EditorField& field, GameContext& game, const std::string& path) {
    TransferEditorField(game.funky.platform.saveFiles, field, game.state.GameMode, Transfer::Load,
                        path);
    // The result tells whether the field's mode is Ascending, not whether the load succeeded.
    if (field.EditorMode != PlayMode::Ascending) return false;
    game.funky.platform.messages.ShowMessage(kAscendingGameFile);
    return true;
}

void ApplyEditorField(const EditorField& field, GameContext& game) {
    GameState& s = game.state;
    s.Columns = field.EditorColumns;
    s.Rows = field.EditorRows;
    s.MineCount = field.EditorMines;
    s.FlagCount = 0;
    s.CorrectFlagCount = 0;
    s.BonusState = Bonus::Available;
    // The grid needs its new size before the squares are copied in, counting from 1.
    s.Grid.Resize(s.Columns, s.Rows);
    for (int r = 1; r <= s.Rows; ++r)
        for (int c = 1; c <= s.Columns; ++c) s.Grid(c, r) = field.EditorGrid(c, r);
    StartField(game, FieldSquares::Keep);
    PaintSquaresInView(game);
}
