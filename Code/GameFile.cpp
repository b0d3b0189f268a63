/*
 * Converts the running game to and from its file, with the header handled here line by line and
 * the squares left to shared helpers. Reading and writing must list the header in the same order,
 * since a line carries no name. A load goes into a local record first and reaches the state only
 * when all checks have passed; StartField then works on the loaded game.
 */
#include "Code/GameFile.h"

#include "Code/Cell.h"
#include "Code/FileAccess.h"
#include "Code/SquareRecords.h"
#include "Code/StartField.h"
#include "Code/TransferOperation.h"

namespace {

// Only used to estimate the number of lines; it matches the header lines GameFileText adds.
constexpr int kHeaderLines = 8;

// Compares both flag counters with the squares, so it can run only after the grid is read.
void CheckFlagCounters(const NumberLineReader& in, const GameFileRecord& record,
                       NumberLine flags, NumberLine correct) {
    int flagged = 0, onMines = 0;
    for (int r = 1; r <= record.Rows; ++r)
        for (int c = 1; c <= record.Columns; ++c) {
            const Cell& cell = record.Grid(c, r);
            if (cell.Value != CellFlagged) continue;
            ++flagged;
            // Adds one per mined square, even where Mine holds a number above 1.
            onMines += cell.Mine != 0;
        }
    // A lost game still counts the wrong flags the loss display took away
    // (the counters stay as they were), so its count may be higher.
    const bool lost = record.BonusState == -1;
    const long long squares = static_cast<long long>(record.Columns) * record.Rows;
    // If the squares show 3 flags, a lost game may state 4 but a running one may not. The upper
    // bound is one flag per square.
    const bool flagsAgree = lost ? flags.value >= flagged && flags.value <= squares
                                 : flags.value == flagged;
    if (!flagsAgree)
        in.Refuse(flags.line, "Fahnenzahl " + std::to_string(flags.value) +
                                  " passt nicht zu den " + std::to_string(flagged) +
                                  " Fahnen im Feld");
    if (correct.value != onMines)
        in.Refuse(correct.line, "Zahl der Fahnen auf Minen " + std::to_string(correct.value) +
                                    " passt nicht zu den " + std::to_string(onMines) +
                                    " Fahnen auf Minen im Feld");
}

}  // namespace

// The order of the Next calls is the file format: moving one would put every later number into the
// wrong member.
GameFileRecord ReadGameFile(NumberLineReader& in) {
    GameFileRecord record;
    const FieldHeader header = ReadFieldHeader(in);
    record.Columns = header.columns;
    record.Rows = header.rows;
    record.MineCount = header.mines;
    record.GameMode = header.mode;
    const NumberLine flags = in.Next();
    const NumberLine correct = in.Next();
    const NumberLine bonus = in.Next();
    // Checked before the squares are read, so a bad value here is reported ahead of a bad square.
    if (bonus.value < -1 || bonus.value > 1)
        in.Refuse(bonus.line, "Bonusstand " + std::to_string(bonus.value) +
                                  " ist weder -1 noch 0 noch 1");
    record.FlagCount = flags.value;
    record.CorrectFlagCount = correct.value;
    record.BonusState = bonus.value;
    // Keeps the low 8 bits: 256 would be stored as 0.
    record.Solved = static_cast<std::uint8_t>(in.Next().value);
    record.Grid = ReadSquareRecords(in, record.Columns, record.Rows);
    CheckFlagCounters(in, record, flags, correct);
    return record;
}

GameFileRecord ReadGameFile(std::string_view bytes, const std::string& fileName) {
    NumberLineReader in(bytes, fileName);
    return ReadGameFile(in);
}

// Copies member by member, so anything not named here keeps its value. A new header line needs an
// entry here as well as in ReadGameFile and GameFileText.
void TakeOverGameFile(GameState& state, GameFileRecord&& record) {
    state.Columns = record.Columns;
    state.Rows = record.Rows;
    state.MineCount = record.MineCount;
    state.GameMode = record.GameMode;
    state.FlagCount = record.FlagCount;
    state.CorrectFlagCount = record.CorrectFlagCount;
    state.BonusState = record.BonusState;
    state.Solved = record.Solved;
    // Moves the squares instead of copying them; the record's grid is not to be used afterwards.
    state.Grid = std::move(record.Grid);
}

std::string GameFileText(const GameState& state) {
    NumberLineWriter out(FileLines(kHeaderLines, state.Columns, state.Rows));
    out.Add(state.Columns);
    out.Add(state.Rows);
    out.Add(state.MineCount);
    out.Add(state.GameMode);
    out.Add(state.FlagCount);
    out.Add(state.CorrectFlagCount);
    out.Add(state.BonusState);
    out.Add(state.Solved);
    // The square records are written from the grid alone, while the header above states Columns
    // and Rows; the two must agree for the file to be readable.
    WriteSquareRecords(out, state.Grid);
    return out.Take();
}

void TransferGame(GameContext& game, const std::string& operation, const std::string& path) {
    GameState& state = game.state;
    if (ParseTransfer(operation) == Transfer::Save) {
        // Stands before the text is built and the file replaced, because GameFileText itself does
        // not compare the grid with the stated size.
        CheckGridSize(path, state.Grid, state.Columns, state.Rows);
        ReplaceFile(path, GameFileText(state));
        return;
    }
    // Any operation other than Save comes here and loads.
    GameFileRecord record;
    {
        const FileHandle file = OpenForReading(path);
        NumberLineReader in(file.get(), path);
        // If this throws, the state has not been changed yet.
        record = ReadGameFile(in);
    }
    TakeOverGameFile(state, std::move(record));
    StartField(game, "");
}
