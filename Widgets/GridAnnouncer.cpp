#include "Widgets/GridAnnouncer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "Widgets/GridAccessible.h"

namespace {

GridAccessible* TableOf(QWidget* grid) {
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

}  // namespace

GridAnnouncer::GridAnnouncer(QWidget* grid, std::function<GridShape()> shape)
    : QObject(grid), grid_(grid), shape_(std::move(shape)), batch_(new QTimer(this)) {
    shape0_ = shape_();
    batch_->setSingleShot(true);
    batch_->setInterval(kBatchMilliseconds);
    connect(batch_, &QTimer::timeout, this, &GridAnnouncer::Flush);
    grid_->installEventFilter(this);
}

void GridAnnouncer::SquareChanged(int column, int row) {
    if (!QAccessible::isActive() || ResetIfNewField()) return;
    pending_ |= QRect(column - 1, row - 1, 1, 1);
    Schedule();
}

void GridAnnouncer::AllChanged() {
    if (!QAccessible::isActive() || ResetIfNewField()) return;
    const GridShape now = shape_();
    if (now.rows <= 0 || now.columns <= 0) return;
    pending_ = QRect(0, 0, now.columns, now.rows);
    Schedule();
}

void GridAnnouncer::Schedule() {
    if (!batch_->isActive()) batch_->start();
}

bool GridAnnouncer::ResetIfNewField() {
    const GridShape now = shape_();
    if (now == shape0_) return false;
    shape0_ = now;
    pending_ = QRect();
    batch_->stop();
    QAccessibleTableModelChangeEvent reset(grid_, QAccessibleTableModelChangeEvent::ModelReset);
    reset.setFirstRow(0);
    reset.setLastRow(now.rows - 1);
    reset.setFirstColumn(0);
    reset.setLastColumn(now.columns - 1);
    QAccessible::updateAccessibility(&reset);
    focusedName_.clear();
    // The reset dropped the cell that had the focus; its successor takes it.
    AnnounceFocus();
    return true;
}

void GridAnnouncer::Flush() {
    if (!QAccessible::isActive()) {
        pending_ = QRect();
        return;
    }
    if (ResetIfNewField()) return;
    const GridShape now = shape_();
    pending_ &= QRect(0, 0, now.columns, now.rows);
    if (!pending_.isEmpty()) {
        QAccessibleTableModelChangeEvent change(grid_,
                                                QAccessibleTableModelChangeEvent::DataChanged);
        change.setFirstRow(pending_.top());
        change.setLastRow(pending_.bottom());
        change.setFirstColumn(pending_.left());
        change.setLastColumn(pending_.right());
        QAccessible::updateAccessibility(&change);
    }
    pending_ = QRect();
    // The square the player stands on says its new face at once.
    GridAccessible* table = TableOf(grid_);
    if (table == nullptr || !table->CursorShown() || !grid_->hasFocus()) return;
    QAccessibleInterface* cell = table->CursorCell();
    const QString name = cell->text(QAccessible::Name);
    if (name == focusedName_) return;
    focusedName_ = name;
    QAccessibleEvent renamed(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void GridAnnouncer::CursorMoved() {
    if (!QAccessible::isActive() || ResetIfNewField()) return;
    AnnounceFocus();
}

void GridAnnouncer::AnnounceFocus() {
    GridAccessible* table = TableOf(grid_);
    if (table == nullptr || !table->CursorShown() || !grid_->hasFocus()) return;
    QAccessibleInterface* cell = table->CursorCell();
    focusedName_ = cell->text(QAccessible::Name);
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool GridAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    // The grid gets the focus back: after Qt has told the grid itself, the
    // square under the cursor takes it.
    if (watched == grid_ && event->type() == QEvent::FocusIn && QAccessible::isActive())
        QTimer::singleShot(0, this, [this] { AnnounceFocus(); });
    return QObject::eventFilter(watched, event);
}
