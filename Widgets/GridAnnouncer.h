#pragma once
// Tells a screen reader what the board controller reports for a grid whose
// table is a GridAccessible, the one place the grids speak from:
// - the cursor's square takes the focus, and the screen reader reads it;
// - each changed square whose cell a client holds is renamed at once, so
//   that a client never reads a face a move has changed (cells nobody
//   asked for are read afresh when first asked for);
// - a new field resets the table;
// - what a key or a click did is spoken as news: the acted-on square's new
//   face, the loss, and, when a key only brought the cursor back, where
//   the cursor stands; a flood's square is spoken as the flood starts
//   (the rules tell it while they run), and how many squares it opened
//   when it ends.
// A scroll changes no square and tells nothing. Without a client
// (QAccessible::isActive() false) it does nothing and makes nothing.
#include <QAccessible>
#include <QObject>
#include <QPoint>
#include <optional>
#include <vector>

#include "Code/Board/BoardReport.h"

class QWidget;
class GridAccessible;

class GridAnnouncer : public QObject {
    Q_OBJECT
public:
    // A child of the grid.
    explicit GridAnnouncer(QWidget* grid);

    // Renames the cells a client holds and speaks the news of a command's
    // own report; of a live report (told while the command runs), only a
    // flood's start is news.
    void Report(const BoardReport& report);
    // Speaks news from the grid: from the square under the cursor while
    // that has the focus, else from the grid itself.
    void Speak(const QString& text);

    // How long after its window comes back the grid's square is told.
    static constexpr int kAfterWindowMilliseconds = 150;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reset();
    void Rename(const std::vector<Square>& squares);
    // Gives the cursor's cell the focus; true when that moved the screen
    // reader to another cell (which it then reads).
    bool AnnounceFocus();
    // A flood started from the square, which shows its face now.
    void FloodStarts(Square square);
    // `floodTold`: the acted-on square's face was told as its flood began.
    QString News(const BoardReport& report, bool focusMoved, bool floodTold) const;
    GridAccessible* Table() const;

    QWidget* grid_;
    // The cell (x: column, y: row, from 0) last given the focus, as long
    // as the grid has kept the focus since.
    std::optional<QPoint> focused_;
    // The squares whose floods were told at their start and still run
    // (a click in a flood's pause may start another inside it).
    std::vector<Square> floodsTold_;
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
