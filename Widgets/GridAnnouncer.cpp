#include "Widgets/GridAnnouncer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "Widgets/GridAccessible.h"

namespace {

constexpr int kRowStride = 65536;

GridAccessible* TableOf(QWidget* grid) {
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

}  // namespace

GridAnnouncer::GridAnnouncer(QWidget* grid) : QObject(grid), grid_(grid), batch_(new QTimer(this)) {
    batch_->setSingleShot(true);
    batch_->setInterval(kBatchMilliseconds);
    connect(batch_, &QTimer::timeout, this, &GridAnnouncer::Flush);
    grid_->installEventFilter(this);
}

void GridAnnouncer::Report(const BoardReport& report) {
    if (!QAccessible::isActive()) return;
    if (report.reset) {
        Reset();
        return;
    }
    if (!report.squares.empty()) {
        // Only the cells a client holds: the others are read afresh when
        // first asked for.
        const GridAccessible* table = TableOf(grid_);
        if (table != nullptr) {
            for (const Square& square : report.squares)
                if (table->HeldCell(square.row - 1, square.column - 1) != nullptr)
                    pending_.insert((square.row - 1) * kRowStride + square.column - 1);
        }
        if (!pending_.isEmpty() && !batch_->isActive()) batch_->start();
    }
    if (report.cursor) AnnounceFocus();
}

void GridAnnouncer::Reset() {
    pending_.clear();
    batch_->stop();
    const GridAccessible* table = TableOf(grid_);
    if (table == nullptr) return;
    QAccessibleTableModelChangeEvent reset(grid_, QAccessibleTableModelChangeEvent::ModelReset);
    reset.setFirstRow(0);
    reset.setLastRow(table->rowCount() - 1);
    reset.setFirstColumn(0);
    reset.setLastColumn(table->columnCount() - 1);
    QAccessible::updateAccessibility(&reset);
    // The reset dropped the cell that had the focus; its successor takes it.
    AnnounceFocus();
}

void GridAnnouncer::Flush() {
    const QSet<int> changed = std::exchange(pending_, {});
    if (!QAccessible::isActive()) return;
    const GridAccessible* table = TableOf(grid_);
    if (table == nullptr) return;
    for (const int place : changed) {
        // A cell may have gone with a new field meanwhile.
        if (QAccessibleInterface* cell = table->HeldCell(place / kRowStride, place % kRowStride)) {
            QAccessibleEvent renamed(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
}

void GridAnnouncer::AnnounceFocus() {
    GridAccessible* table = TableOf(grid_);
    if (table == nullptr || !table->CursorShown() || !grid_->hasFocus()) return;
    QAccessibleEvent focus(table->CursorCell(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool GridAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    // The grid gets the focus back: after Qt has told the grid itself, the
    // square under the cursor takes it.
    if (watched == grid_ && event->type() == QEvent::FocusIn && QAccessible::isActive())
        QTimer::singleShot(0, this, [this] { AnnounceFocus(); });
    return QObject::eventFilter(watched, event);
}
