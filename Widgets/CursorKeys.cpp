/*
 * Turns a key press into a board command: the modifiers are filtered, Qt's key code becomes a
 * BoardKey, and CommandForKey picks the command with or without Ctrl. TakeBoardKey then runs it
 * and tells the caller whether the key is used up.
 */
#include "Widgets/CursorKeys.h"

namespace {

std::optional<BoardKey> BoardKeyOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return BoardKey::Left;
    case Qt::Key_Right:
        return BoardKey::Right;
    case Qt::Key_Up:
        return BoardKey::Up;
    case Qt::Key_Down:
        return BoardKey::Down;
    case Qt::Key_Home:
        return BoardKey::Home;
    case Qt::Key_End:
        return BoardKey::End;
    case Qt::Key_PageUp:
        return BoardKey::PageUp;
    case Qt::Key_PageDown:
        return BoardKey::PageDown;
    case Qt::Key_Space:
        return BoardKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return BoardKey::Return;
    case Qt::Key_F:
        return BoardKey::F;
    case Qt::Key_I:
        return BoardKey::I;
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<BoardCommand> BoardCommandFor(const QKeyEvent& event) {
    // The modifiers that matter here: the keypad flag and Shift never do.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Alt or Meta, alone or with Ctrl, leaves the key to the widget; Ctrl+Shift+Home still counts
    // as Ctrl+Home.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier) return std::nullopt;
    const std::optional<BoardKey> key = BoardKeyOf(event.key());
    if (!key) return std::nullopt;
    return CommandForKey(*key, modifiers == Qt::ControlModifier);
}

bool TakeBoardKey(const QKeyEvent& event, const std::function<void(const BoardCommand&)>& run) {
    const std::optional<BoardCommand> command = BoardCommandFor(event);
    if (!command) return false;
    // Repeats of these commands are swallowed: they run nothing but still give true, so that the
    // widget does not act on them.
    const bool once = command->square.has_value() || command->status;
    if (!once || !event.isAutoRepeat()) run(*command);
    return true;
}
