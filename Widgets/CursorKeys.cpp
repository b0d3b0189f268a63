#include "Widgets/CursorKeys.h"

#include <QAccessible>

#include "Platform/Qt/ScreenReaderModifier.h"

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
    case Qt::Key_K:
        return BoardKey::K;
    case Qt::Key_U:
        return BoardKey::U;
    case Qt::Key_Z:
        return BoardKey::Z;
    case Qt::Key_S:
        return BoardKey::S;
    case Qt::Key_L:
        return BoardKey::L;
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

std::optional<ZoomChange> ZoomChangeFor(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::ControlModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomChange::In;
    case Qt::Key_Minus:
        return ZoomChange::Out;
    case Qt::Key_0:
        return ZoomChange::Normal;
    default:
        return std::nullopt;
    }
}

bool TakeZoomKey(const QKeyEvent& event, const std::function<void(ZoomChange)>& run) {
    if (QAccessible::isActive() && IsScreenReaderKey(event)) return false;
    const std::optional<ZoomChange> change = ZoomChangeFor(event);
    if (!change) return false;
    if (!event.isAutoRepeat()) run(*change);
    return true;
}

bool IsScreenReaderKey(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::KeypadModifier);
}

bool TakeBoardKey(const QKeyEvent& event, const std::function<void(const BoardCommand&)>& run) {
    // A screen reader keeps the keypad for itself (Orca: where-am-I on
    // Enter, flat review on the digits, minus and plus). When it answers
    // late, Qt hands the key on to us anyway; it must never open a square
    // or move the cursor behind the player's back, so it is swallowed. So
    // is a key pressed with the screen reader's modifier held (Orca: Insert
    // or Caps Lock, with Return for where-am-I, with Space for its
    // settings), which Orca may hand on as if pressed alone.
    if (QAccessible::isActive() &&
        (IsScreenReaderKey(event) || ScreenReaderModifier::IsMarked(event)))
        return true;
    const std::optional<BoardCommand> command = BoardCommandFor(event);
    if (!command) return false;
    const bool once = command->square.has_value() || command->status || command->question;
    if (!once || !event.isAutoRepeat()) run(*command);
    return true;
}
