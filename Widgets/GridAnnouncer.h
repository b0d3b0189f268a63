#pragma once
// Tells a screen reader what the board controller reports for a grid whose
// table is a GridAccessible: the cursor's square as the focus, a new name
// for each changed square whose cell a client holds (in short batches, so
// a flood of thousands of squares sends a few events a second and none for
// cells nobody asked for), and a new field as a reset. A scroll changes no
// square and tells nothing. Without a client (QAccessible::isActive()
// false) it does nothing and makes nothing.
#include <QAccessible>
#include <QObject>
#include <QSet>

#include "Code/BoardReport.h"

class QTimer;
class QWidget;

class GridAnnouncer : public QObject {
    Q_OBJECT
public:
    // A child of the grid.
    explicit GridAnnouncer(QWidget* grid);

    void Report(const BoardReport& report);
    // Whether changes wait to be told.
    bool Pending() const { return !pending_.isEmpty(); }

    // Milliseconds a batch of changes collects before it is told.
    static constexpr int kBatchMilliseconds = 100;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reset();
    void Flush();
    void AnnounceFocus();

    QWidget* grid_;
    // Held cells whose squares changed, not yet told: row * 65536 + column,
    // counted from 0.
    QSet<int> pending_;
    QTimer* batch_;
};

// Makes a grid widget of type Grid known to screen readers: its table, a
// Table made from the widget (which knows its board's controller), is made
// when a client first asks for it; the returned announcer (a child of the
// grid) tells them what the controller reports.
template <typename Grid, typename Table>
GridAnnouncer* AnnounceGrid(Grid* grid) {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        if (auto* widget = qobject_cast<Grid*>(object)) return new Table(widget);
        return nullptr;
    });
    return new GridAnnouncer(grid);
}
