#pragma once
// The editor's paint box as a screen reader reads it: a table of the
// editor field's rows and columns whose cells say "Mine" or "frei", read
// from the editor field whenever they are asked for.
#include <QString>

#include "Code/Field/Cell.h"
#include "Widgets/GridAccessible.h"

class EditorPaintBox;
class GridAnnouncer;

// What a square of the editor field shows: a mine, or nothing.
QString EditorSquareName(const Cell& cell);

class EditorBoxAccessible : public GridAccessible {
public:
    explicit EditorBoxAccessible(EditorPaintBox* box);

    int Rows() const override;
    int Columns() const override;
    QString SquareName(int row, int column) const override;
    QRect SquareRect(int row, int column) const override;
    QPoint SquareAt(QPoint pixel) const override;

private:
    EditorPaintBox* box_;
};

// Makes the paint box known to screen readers, as AnnounceBoard does for
// the board.
GridAnnouncer* AnnounceEditorBox(EditorPaintBox* box);
