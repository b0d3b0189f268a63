#pragma once
// The board's keys, for the main window's board and the field editor's
// box alike: what each key asks for, in one table. The windows only map
// their toolkit's key codes onto BoardKey; the README and the manual pages
// list every key of the table.
#include <array>
#include <cstdint>
#include <optional>

// What a cursor key asks for.
enum class CursorMove : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    RowStart,    // Home: the first column of the row
    RowEnd,      // End: the last column of the row
    FieldStart,  // Ctrl+Home: the first square of the field
    FieldEnd,    // Ctrl+End: the last square of the field
    PageUp,      // one view's height up
    PageDown,    // one view's height down
};

// What a key on the cursor's square asks for.
enum class SquareKey : std::uint8_t {
    Open,  // the left button at the cursor
    Mark,  // the right button at the cursor
};

// What a key asks the board to say of the cursor's square, its
// neighbours, its row or column, or the field's flags.
enum class BoardQuestion : std::uint8_t {
    Position,    // its row and column
    Neighbours,  // the eight squares around it
    Row,         // how much of its row is covered and flagged
    Column,      // the same of its column
    Flags,       // the flags set, and where the first ones stand
};

// The keys the board knows, whatever the toolkit calls them. Return stands
// for the keypad's Enter as well.
enum class BoardKey : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Space,
    Return,
    F,
    I,
    K,
    U,
    Z,
    S,
    L,
};

// A key's command: a cursor move, a square key, asking for the game's
// status (what the counters and the caption show, which only the main
// window's board answers), a jump to the next still covered square in an
// arrow's direction, or a question about the cursor's square.
struct BoardCommand {
    std::optional<CursorMove> move = std::nullopt;
    std::optional<SquareKey> square = std::nullopt;
    bool status = false;
    std::optional<CursorMove> jump = std::nullopt;
    std::optional<BoardQuestion> question = std::nullopt;
    friend bool operator==(const BoardCommand&, const BoardCommand&) = default;
};

// One line of the key table. `name` is the key as the README and the
// English manual page write it.
struct KeyBinding {
    BoardKey key;
    bool ctrl;
    BoardCommand command;
    const char* name;
};

inline constexpr std::array<KeyBinding, 24> kBoardKeys{{
    {BoardKey::Left, false, {CursorMove::Left, {}}, "Arrow keys"},
    {BoardKey::Right, false, {CursorMove::Right, {}}, "Arrow keys"},
    {BoardKey::Up, false, {CursorMove::Up, {}}, "Arrow keys"},
    {BoardKey::Down, false, {CursorMove::Down, {}}, "Arrow keys"},
    {BoardKey::Home, false, {CursorMove::RowStart, {}}, "Home"},
    {BoardKey::End, false, {CursorMove::RowEnd, {}}, "End"},
    {BoardKey::Home, true, {CursorMove::FieldStart, {}}, "Ctrl+Home"},
    {BoardKey::End, true, {CursorMove::FieldEnd, {}}, "Ctrl+End"},
    {BoardKey::PageUp, false, {CursorMove::PageUp, {}}, "Page Up"},
    {BoardKey::PageDown, false, {CursorMove::PageDown, {}}, "Page Down"},
    {BoardKey::Space, false, {{}, SquareKey::Open}, "Space"},
    {BoardKey::Return, false, {{}, SquareKey::Open}, "Return"},
    {BoardKey::F, false, {{}, SquareKey::Mark}, "F"},
    {BoardKey::Space, true, {{}, SquareKey::Mark}, "Ctrl+Space"},
    {BoardKey::I, false, {{}, {}, true}, "I"},
    {BoardKey::Left, true, {{}, {}, false, CursorMove::Left}, "Ctrl+arrow keys"},
    {BoardKey::Right, true, {{}, {}, false, CursorMove::Right}, "Ctrl+arrow keys"},
    {BoardKey::Up, true, {{}, {}, false, CursorMove::Up}, "Ctrl+arrow keys"},
    {BoardKey::Down, true, {{}, {}, false, CursorMove::Down}, "Ctrl+arrow keys"},
    {BoardKey::K, false, {{}, {}, false, {}, BoardQuestion::Position}, "K"},
    {BoardKey::U, false, {{}, {}, false, {}, BoardQuestion::Neighbours}, "U"},
    {BoardKey::Z, false, {{}, {}, false, {}, BoardQuestion::Row}, "Z"},
    {BoardKey::S, false, {{}, {}, false, {}, BoardQuestion::Column}, "S"},
    {BoardKey::L, false, {{}, {}, false, {}, BoardQuestion::Flags}, "L"},
}};

// The command of a key, with Ctrl held or not; none for a key the table
// does not have.
std::optional<BoardCommand> CommandForKey(BoardKey key, bool ctrl);
