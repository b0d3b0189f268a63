#pragma once
// What the main window's board and the field editor's box share: a widget
// of squares that hands the board's keys on as commands and draws the
// keyboard cursor's frame over a square.
#include <QWidget>

#include "Code/Board/BoardKeys.h"

class QPainter;

class KeyedBoard : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    // A key of the board's key table.
    void boardKey(const BoardCommand& command);

protected:
    // The board's keys become commands; any other key goes to QWidget.
    // While a screen reader listens, its keys do nothing (TakeBoardKey).
    void keyPressEvent(QKeyEvent* event) override;
    // The cursor's frame over the board pixels [left, right) x [top,
    // bottom), its rings on whole device pixels, on screen or in an image
    // rendered at another scale. `zoom` is how many board pixels of the
    // normal size one board pixel stands for: the rings grow with it.
    static void PaintCursorFrameOver(QPainter& painter, int left, int top, int right, int bottom,
                                     double zoom = 1.0);
};
