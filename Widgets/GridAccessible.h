#pragma once
// A grid of squares as a screen reader sees it: a table of the whole
// field's rows and columns whose cells name what a sighted player sees on
// each square. It reads the field on demand through the subclass and keeps
// no copy of it; the cursor is the board controller's. Cells are made only
// when a client asks for one and kept by their place while their squares
// change; a new field drops them. No index a client passes yields a null
// cell: indexes are clamped into the table.
#include <QAccessibleWidget>
#include <QHash>

#include "Code/Board/BoardController.h"

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // `name` is the table's name unless the widget has an accessible name.
    // It is given here rather than set on the widget: setting a widget's
    // name tells Qt, and Qt 6.4 makes the widget's interface to tell it,
    // client or not.
    GridAccessible(QWidget* grid, const QString& name, const BoardController& controller);
    ~GridAccessible() override;

    // The field, rows and columns counted from 0 as the table counts.
    virtual int Rows() const = 0;
    virtual int Columns() const = 0;
    // Only asked for squares inside the field.
    virtual QString SquareName(int row, int column) const = 0;
    // The name of the square under the cursor while it has the focus: the
    // square's own name unless the player's settings have it say more
    // (the position, the covered neighbours), and whether they do.
    virtual QString CursorSquareName(int row, int column) const { return SquareName(row, column); }
    virtual bool CursorNameSaysMore() const { return false; }
    // The square's pixels in the grid widget; it may lie outside the widget.
    virtual QRect SquareRect(int row, int column) const = 0;
    // The square under a pixel of the grid widget, perhaps outside the field.
    virtual QPoint SquareAt(QPoint pixel) const = 0;  // x: column, y: row
    // The cell under the cursor (clamped into the table), whether the
    // cursor shows, and whether a cell has the keyboard focus: the cursor
    // shows on it and the grid has the focus.
    QAccessibleInterface* CursorCell() const;
    Square CursorSquare() const { return controller_.CursorSquare(); }
    bool CursorShown() const;
    bool HasFocus(int row, int column) const;
    // The cell's name (the cursor's name on the focused cell); empty
    // outside the field.
    QString CellName(int row, int column) const;
    // What the cell's square shows, its face alone; empty outside the field.
    QString FaceName(int row, int column) const;
    QRect CellRect(int row, int column) const;
    // The cell of a square if a client has asked for it, else none (and
    // none is made).
    QAccessibleInterface* HeldCell(int row, int column) const;
    // Cells this table holds for clients, and the cells every table of the
    // program has made so far.
    int CellsMade() const { return static_cast<int>(cells_.size()); }
    static long long CellsMadeInAll() { return cellsMadeInAll_; }

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    // The cell at a place clamped into the table; made on first use.
    QAccessibleInterface* Cell(int row, int column) const;
    void DropCells();

    // Cells by place (row * columns + column) for the shape they were made
    // in; a change of shape drops them.
    mutable QHash<int, QAccessible::Id> cells_;
    mutable int cellColumns_ = 0;
    QString name_;
    const BoardController& controller_;
    static inline long long cellsMadeInAll_ = 0;
};
