#pragma once
#include "Widgets/KeyedBoard.h"

#include "Code/Board/BoardController.h"
#include "Code/Board/SquareGeometry.h"
#include "Code/Board/SquarePainter.h"
#include "Code/Field/Cell.h"
#include "Code/Settings/Settings.h"

class BoardHost;

// The board `Image1`: paints the squares in view from the game record and
// reports mouse releases and the board's keys. It keeps no copy of the
// field; what it remembers is the square that shows the spade during a
// reveal's pause. The keyboard cursor is the board controller's; its frame
// shows only while the board has the keyboard's focus.
class BoardWidget : public KeyedBoard {
    Q_OBJECT
public:
    // `settings`: the player's, which say how a screen reader hears the
    // square under the cursor.
    BoardWidget(const GameState& state, const Settings& settings, const BoardHost& host,
                const BoardController& controller, QWidget* parent);

    // Repaints one square at once: with a face, that face with the spade
    // on it; without, the square as the field has it.
    void RepaintSquareNow(int column, int row, const std::optional<Cell>& spadeOverFace);
    void RepaintNow();

    // What it paints from, for those that read the board another way.
    const GameState& State() const { return state_; }
    const Settings& PlayerSettings() const { return settings_; }
    const BoardHost& Host() const { return host_; }
    const BoardController& Controller() const { return controller_; }

    // The keyboard cursor: the square it stands on, and whether it is shown.
    Square CursorSquare() const { return controller_.CursorSquare(); }
    bool CursorShown() const { return controller_.CursorShown(); }

signals:
    void released(MouseButton button, int x, int y);
    void resized();
    // Whole notches of the mouse wheel: positive away from the player
    // (up, or left), rows unless Shift is held or the wheel tilts sideways.
    void wheeled(Qt::Orientation orientation, int notches);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The frame comes and goes with the focus, where the cursor stands.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateCursorSquare();

    const GameState& state_;
    const Settings& settings_;
    const BoardHost& host_;
    const BoardController& controller_;
    std::optional<SpadeOverlay> spade_;
    bool painting_ = false;
    // Wheel movement short of a whole notch (fine-grained wheels and touch
    // pads send parts of one), kept for the next event.
    int wheelRest_ = 0;
};
