#pragma once
// The board as a screen reader reads it: a table of the whole field's rows
// and columns, each cell named after what the square shows ("verdeckt",
// "Fahne", "3"), read from the game record whenever it is asked for.
#include <QString>

#include "Code/Field/Cell.h"
#include "Code/Field/SquareFace.h"
#include "Widgets/GridAccessible.h"

class BoardWidget;
struct GameState;
class GridAnnouncer;

// What a sighted player sees on a square of the game's field, in the
// board's words (Code/Board/SpokenTexts.h).
QString SquareName(const Cell& cell);

class BoardAccessible : public GridAccessible {
public:
    explicit BoardAccessible(BoardWidget* board);

    int Rows() const override;
    int Columns() const override;
    QString SquareName(int row, int column) const override;
    // With the covered neighbours and the position, as the player's
    // settings ask.
    QString CursorSquareName(int row, int column) const override;
    bool CursorNameSaysMore() const override;
    QRect SquareRect(int row, int column) const override;
    QPoint SquareAt(QPoint pixel) const override;

private:
    BoardWidget* board_;
};

// Makes the board known to screen readers: its table is made when a client
// first asks for it, and the returned announcer (a child of the board)
// tells them what the board's controller reports.
GridAnnouncer* AnnounceBoard(BoardWidget* board);
