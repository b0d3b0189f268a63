#include "Widgets/CursorKeys.h"

namespace {

// The modifiers that matter here: the keypad flag and Shift never do.
Qt::KeyboardModifiers Modifiers(const QKeyEvent& event) {
    return event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
}

}  // namespace

std::optional<CursorMove> CursorMoveFor(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = Modifiers(event);
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !ctrl) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Home:
        return ctrl ? CursorMove::FieldStart : CursorMove::RowStart;
    case Qt::Key_End:
        return ctrl ? CursorMove::FieldEnd : CursorMove::RowEnd;
    default:
        break;
    }
    if (ctrl) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left:
        return CursorMove::Left;
    case Qt::Key_Right:
        return CursorMove::Right;
    case Qt::Key_Up:
        return CursorMove::Up;
    case Qt::Key_Down:
        return CursorMove::Down;
    case Qt::Key_PageUp:
        return CursorMove::PageUp;
    case Qt::Key_PageDown:
        return CursorMove::PageDown;
    default:
        return std::nullopt;
    }
}

std::optional<SquareKey> SquareKeyFor(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = Modifiers(event);
    switch (event.key()) {
    case Qt::Key_Space:
        if (modifiers == Qt::NoModifier) return SquareKey::Open;
        if (modifiers == Qt::ControlModifier) return SquareKey::Mark;
        return std::nullopt;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::NoModifier) return SquareKey::Open;
        return std::nullopt;
    case Qt::Key_F:
        if (modifiers == Qt::NoModifier) return SquareKey::Mark;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
