/*
 * Shows a square-by-square grid widget to screen readers as a table, with cell objects made when
 * first asked for. A cell stores its table and its place; name, rectangle and focus are asked of
 * the table, which takes them from the field and the board controller. The table keeps the
 * registered ids of its cells in cells_, keyed by row times column count plus column, so the cells
 * must go whenever the column count changes. Rows and columns count from 0 here, while the
 * controller's squares count from 1.
 */
#include "Widgets/GridAccessible.h"

#include <QWidget>
#include <algorithm>

namespace {

// One square of the grid: its place in the table, its name read from the
// field whenever it is asked for.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(GridAccessible* table, int row, int column)
        : table_(table), row_(row), column_(column) {}

    // QAccessibleInterface::tableCellInterface() comes through here, and indexOfChild relies on
    // it. The cast must be explicit: the second base lies at another address than this, and a void
    // pointer cannot correct that.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }
    bool isValid() const override { return table_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return table_; }
    // A leaf: a client walking down by point or index ends here.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? table_->CellName(row_, column_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return table_->CellRect(row_, column_); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = table_->HasFocus(row_, column_);
        state.readOnly = true;
        // Both rectangles are in screen coordinates. A cell outside the field has an empty
        // rectangle, which intersects nothing, so it counts as offscreen.
        if (!table_->rect().intersects(rect())) state.offscreen = true;
        return state;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    // Not owned. The table deletes its cells in its destructor, so the pointer holds for the
    // cell's lifetime.
    GridAccessible* table_;
    int row_;
    int column_;
};

}  // namespace

GridAccessible::GridAccessible(QWidget* grid, const QString& name,
                               const BoardController& controller)
    : QAccessibleWidget(grid, QAccessible::Table), name_(name), controller_(controller) {}

GridAccessible::~GridAccessible() { DropCells(); }

// Deletes the interfaces along with their ids: a cell pointer obtained earlier must not be used
// after this. No QObject stands behind a cell whose end would remove it, so the table has to do
// it.
void GridAccessible::DropCells() {
    for (const QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString GridAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return name_;
    return QAccessibleWidget::text(t);
}

int GridAccessible::rowCount() const { return std::max(Rows(), 0); }
int GridAccessible::columnCount() const { return std::max(Columns(), 0); }

int GridAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* GridAccessible::Cell(int row, int column) const {
    // An empty field still answers with one (nameless) cell.
    row = std::clamp(row, 0, std::max(rowCount() - 1, 0));
    column = std::clamp(column, 0, std::max(columnCount() - 1, 0));
    // A key has meaning for one column count: 23 is row 2, column 3 with ten columns, but row 1,
    // column 11 with twelve. So a new width drops the old cells before the lookup.
    if (cellColumns_ != columnCount()) {
        const_cast<GridAccessible*>(this)->DropCells();
        cellColumns_ = columnCount();
    }
    const int place = row * std::max(columnCount(), 1) + column;
    if (const auto found = cells_.constFind(place); found != cells_.constEnd()) {
        // An id that no longer leads to an interface falls through, and the insert below replaces
        // it with a new cell's.
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(*found)) return cell;
    }
    auto* cell = new GridCell(const_cast<GridAccessible*>(this), row, column);
    // Counts cells made, not cells held: dropping them does not lower it.
    ++cellsMadeInAll_;
    cells_.insert(place, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    return Cell(row, column);
}

// With ten columns, index 23 gives row 2, column 3. Taking at least one column keeps an empty
// field from dividing by zero.
QAccessibleInterface* GridAccessible::child(int index) const {
    const int columns = std::max(columnCount(), 1);
    index = std::clamp(index, 0, std::max(childCount() - 1, 0));
    return Cell(index / columns, index % columns);
}

// The reverse of child(); a cell of another table, or something that is no cell, gives -1.
int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != this) return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    // A point off the grid has no cell under it; one on the grid finds the
    // nearest square of the field.
    const QPoint pixel = widget()->mapFromGlobal(QPoint(x, y));
    if (!widget()->rect().contains(pixel)) return nullptr;
    const QPoint square = SquareAt(pixel);
    // The point carries the column in x and the row in y.
    return Cell(square.y(), square.x());
}

QAccessibleInterface* GridAccessible::CursorCell() const {
    const Square cursor = controller_.CursorSquare();
    // From the controller's count to the table's: its row 1, column 1 is cell 0, 0.
    return Cell(cursor.row - 1, cursor.column - 1);
}

// Answers even while the cursor is hidden or the widget lacks the focus; HasFocus tells whether
// the cell really has it.
QAccessibleInterface* GridAccessible::focusChild() const { return CursorCell(); }

bool GridAccessible::CursorShown() const { return controller_.CursorShown(); }

bool GridAccessible::HasFocus(int row, int column) const {
    const Square cursor = controller_.CursorSquare();
    // Square takes the column first: row 2, column 3 is compared as Square{4, 3}.
    return CursorShown() && widget()->hasFocus() && cursor == Square{column + 1, row + 1};
}

QString GridAccessible::CellName(int row, int column) const {
    if (row < 0 || column < 0 || row >= Rows() || column >= Columns()) return {};
    return HasFocus(row, column) ? CursorSquareName(row, column) : SquareName(row, column);
}

// The square's name without the cursor's wording, even where the cursor stands.
QString GridAccessible::FaceName(int row, int column) const {
    if (row < 0 || column < 0 || row >= Rows() || column >= Columns()) return {};
    return SquareName(row, column);
}

QRect GridAccessible::CellRect(int row, int column) const {
    if (row < 0 || column < 0 || row >= Rows() || column >= Columns()) return {};
    const QRect square = SquareRect(row, column);
    return QRect(widget()->mapToGlobal(square.topLeft()), square.size());
}

QString GridAccessible::columnDescription(int column) const { return QString::number(column + 1); }
QString GridAccessible::rowDescription(int row) const { return QString::number(row + 1); }

// Even a plain data change drops the cells when the column count differs, since their keys no
// longer fit.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    // Cells stay valid while their squares change: a client asks a held
    // cell for its name again, and is told when it changed. Only a new
    // field drops them.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged &&
        cellColumns_ == columnCount())
        return;
    DropCells();
    cellColumns_ = columnCount();
}

// Unlike Cell, this neither makes a cell nor moves a place into range: it gives null for a square
// whose cell was not asked for yet, lies outside the field, or was keyed by an older width.
QAccessibleInterface* GridAccessible::HeldCell(int row, int column) const {
    if (cellColumns_ != columnCount() || row < 0 || column < 0 || row >= rowCount() ||
        column >= columnCount())
        return nullptr;
    const auto found = cells_.constFind(row * std::max(columnCount(), 1) + column);
    if (found == cells_.constEnd()) return nullptr;
    return QAccessible::accessibleInterface(*found);
}
