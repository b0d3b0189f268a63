#pragma once
#include <QWidget>

#include "BenutzerFrm/Field/EditorField.h"
#include "Code/SquareGeometry.h"
#include "Widgets/CursorKeys.h"

// The editor's paint box `Image1`: paints the squares of the editor field
// that a paint event asks for, straight from the field, with the keyboard
// cursor's frame, and reports the pointer's moves, the mouse releases and
// the cursor's keys. It keeps no copy of the field.
class EditorPaintBox : public QWidget {
    Q_OBJECT
public:
    EditorPaintBox(const EditorField& field, QWidget* parent);

    // What it paints from, for those that read the box another way.
    const EditorField& Field() const { return field_; }

    // The keyboard cursor: the square it stands on, and whether it is shown.
    Square CursorSquare() const { return cursor_; }
    bool CursorShown() const { return cursorShown_; }
    // Places the cursor and shows or hides it; repaints and reports the
    // change.
    void SetCursor(Square square, bool shown);

signals:
    // The cursor moved, appeared or was hidden.
    void cursorChanged();
    void moved(int x, int y);
    void released(int x, int y);
    // A cursor key, and a key that acts on the cursor's square (held keys
    // act once: their repeats are dropped).
    void cursorKey(CursorMove move);
    void squareKey(SquareKey key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const EditorField& field_;
    Square cursor_{1, 1};
    bool cursorShown_ = false;
};
