#pragma once
#include <QWidget>

#include "Code/BoardView.h"

class BoardHost;

// The board `Image1`: paints the squares in view from the game record and
// reports mouse releases. It keeps no copy of the field; the only thing it
// remembers is the square that shows the spade during a reveal's pause.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    BoardWidget(const GameState& state, const BoardHost& host, QWidget* parent);

    // Shows the spade on a square (or none, with column 0) and repaints
    // that square at once.
    void RepaintSquareNow(int column, int row, bool withSpade);
    void RepaintNow();

signals:
    void released(int button, int x, int y);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const GameState& state_;
    const BoardHost& host_;
    SquareRef spade_;
    bool painting_ = false;
};
