/*
 * Saves the running game as lines of numbers and loads it back. A load fills a separate record,
 * checks it against its own squares and only then moves it into the state, so a refused file
 * throws before the game is touched. ReadFieldRecord handles what the field file has too, and the
 * game's own header lines travel through its extra span. StartField comes last, once the state
 * holds the loaded values.
 */
#include "Code/Files/GameFile.h"

#include "Code/Field/Cell.h"
#include "Code/Files/FileAccess.h"
#include "Code/Files/SquareRecords.h"
#include "Code/Rules/StartField.h"

namespace {

// Recounts the flags from the squares. With 5 flagged squares on a 10 x 10 field, a lost game may
// state 5 to 100 flags, while any other game must state exactly 5.
void CheckFlagCounters(const NumberLineReader& in, const GameFileContents& record, NumberLine flags,
                       NumberLine correct) {
    int flagged = 0, onMines = 0;
    for (int r = 1; r <= record.Rows; ++r)
        for (int c = 1; c <= record.Columns; ++c) {
            const Cell& cell = record.Grid(c, r);
            if (cell.Value != CellFlagged) continue;
            ++flagged;
            onMines += cell.Mine != 0;
        }
    // A lost game still counts the wrong flags the loss display took away
    // (the counters stay as they were), so its count may be higher.
    const bool lost = record.BonusState == Bonus::GameLost;
    const long long squares = static_cast<long long>(record.Columns) * record.Rows;
    const bool flagsAgree =
        lost ? flags.value >= flagged && flags.value <= squares : flags.value == flagged;
    if (!flagsAgree)
        in.Refuse(flags.line, "Fahnenzahl " + std::to_string(flags.value) + " passt nicht zu den " +
                                  std::to_string(flagged) + " Fahnen im Feld");
    // The flags on mines must match exactly even in a lost game.
    if (correct.value != onMines)
        in.Refuse(correct.line, "Zahl der Fahnen auf Minen " + std::to_string(correct.value) +
                                    " passt nicht zu den " + std::to_string(onMines) +
                                    " Fahnen auf Minen im Feld");
}

}  // namespace

GameFileContents ReadGameFile(NumberLineReader& in) {
    // After the four lines the field file has too: FlagCount,
    // CorrectFlagCount, BonusState, Solved.
    NumberLine more[4];
    // The length of more decides how many lines are read before the squares; another length would
    // shift every number after them.
    FieldRecord field = ReadFieldRecord(in, more);
    const NumberLine& flags = more[0];
    const NumberLine& correct = more[1];
    const NumberLine& bonus = more[2];
    // Stands before the cast below, so the enum only receives -1, 0 or 1. The squares are already
    // read here, so a bad square is reported first.
    if (bonus.value < -1 || bonus.value > 1)
        in.Refuse(bonus.line,
                  "Bonusstand " + std::to_string(bonus.value) + " ist weder -1 noch 0 noch 1");
    GameFileContents record;
    record.Columns = field.columns;
    record.Rows = field.rows;
    record.MineCount = field.mines;
    record.GameMode = static_cast<PlayMode>(field.mode);
    record.FlagCount = flags.value;
    record.CorrectFlagCount = correct.value;
    record.BonusState = static_cast<Bonus>(bonus.value);
    record.Solved = static_cast<std::uint8_t>(more[3].value);
    record.Grid = std::move(field.grid);
    CheckFlagCounters(in, record, flags, correct);
    return record;
}

GameFileContents ReadGameFile(std::string_view bytes, const std::string& fileName) {
    NumberLineReader in(bytes, fileName);
    return ReadGameFile(in);
}

void TakeOverGameFile(GameState& state, GameFileContents&& record) {
    // Assigning through the base part replaces just the members of GameFileContents; whatever
    // GameState adds keeps its value.
    static_cast<GameFileContents&>(state) = std::move(record);
}

std::string GameFileText(const GameFileContents& game, const std::string& path) {
    // This order is the line order ReadGameFile expects. Columns and rows must come first, as
    // FieldRecordText compares these two with the grid.
    return FieldRecordText(
        path,
        {game.Columns, game.Rows, game.MineCount, static_cast<std::int32_t>(game.GameMode),
         game.FlagCount, game.CorrectFlagCount, static_cast<std::int32_t>(game.BonusState),
         game.Solved},
        game.Grid);
}

void TransferGame(GameContext& game, Transfer operation, const std::string& path) {
    GameState& state = game.state;
    if (operation == Transfer::Save) {
        // The text is complete before ReplaceFile is entered, so a size mismatch throws while the
        // old file is still untouched.
        ReplaceFile(game.funky.platform.saveFiles, path, GameFileText(state, path));
        return;
    }
    GameFileContents record;
    {
        // The inner scope ends the reader and the file handle before the game changes.
        const FileHandle file = OpenForReading(path);
        NumberLineReader in(file.get(), path);
        record = ReadGameFile(in);
    }
    TakeOverGameFile(state, std::move(record));
    StartField(game, FieldSquares::Keep);
}
