#pragma once
#include "BenutzerFrm/Field/EditorField.h"
#include "Code/Board/BoardController.h"
#include "Widgets/FocusMark.h"
#include "Widgets/KeyedBoard.h"

// The editor's paint box `Image1`: paints the squares of the editor field
// that a paint event asks for, straight from the field, with the keyboard
// cursor's frame, and reports the pointer's moves, the mouse releases and
// the board's keys. It keeps no copy of the field; the cursor is the
// editor's board controller's. While the box has the keyboard's focus it
// shows the cursor's frame and the focus mark along the part of it in view.
class EditorPaintBox : public KeyedBoard {
    Q_OBJECT
public:
    EditorPaintBox(const EditorField& field, const BoardController& controller, QWidget* parent);

    // What it paints from, for those that read the box another way.
    const EditorField& Field() const { return field_; }
    const BoardController& Controller() const { return controller_; }

    // The keyboard cursor: the square it stands on, and whether it is shown.
    Square CursorSquare() const { return controller_.CursorSquare(); }
    bool CursorShown() const { return controller_.CursorShown(); }

signals:
    void moved(int x, int y);
    void released(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const EditorField& field_;
    const BoardController& controller_;
    FocusMark focusMark_;
};
