#include "Widgets/GridAnnouncer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "Code/Board/SpokenTexts.h"
#include "Widgets/Announcer.h"
#include "Widgets/GridAccessible.h"

namespace {

// Tells the screen reader that a menu's highlighted item has the focus.
void RetellMenuItem(QMenu* menu) {
    QAction* item = menu->activeAction();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
    if (item == nullptr || list == nullptr || QApplication::activePopupWidget() != menu) return;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* child = list->child(i);
        if (child != nullptr && child->object() == item) {
            QAccessibleEvent focus(child, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            return;
        }
    }
}

// Whether the screen reader reads the focused square's new name by itself,
// learnt from the Qt the game runs with, not the one it was built with (a
// game built against one Qt may run with another). With Qt 6.8 and newer
// (Debian 13, Orca 48) the new name of the focused cell is spoken; with
// older Qt (Debian 12's 6.4, Orca 43) it is left unsaid. Which client
// listens, and in which version, Qt cannot tell the game; the running Qt
// is the one fact at hand that tells the two apart, and the Orca test
// (tests/access/orca-test.sh) checks the words on both releases.
bool FocusedRenameIsRead() {
    static const bool read = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return read;
}

QString Place(Square square) { return QString::fromStdString(PositionText(square)); }

}  // namespace

GridAnnouncer::GridAnnouncer(QWidget* grid) : QObject(grid), grid_(grid) {
    grid_->installEventFilter(this);
    // Going from one menu to the next, the window below is the focus
    // window again for a moment, and Qt tells the screen reader of the
    // focus there (the main window hands its keyboard to the menu bar
    // while menus are open, so that it is not the grid's), though the next
    // menu is open and has the keys: that menu's item is told again, after.
    // Once for the program, however many grids it has.
    static const bool retelling = [] {
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] {
            if (!QAccessible::isActive()) return;
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                QTimer::singleShot(0, menu, [menu] { RetellMenuItem(menu); });
        });
        return true;
    }();
    (void)retelling;
}

GridAccessible* GridAnnouncer::Table() const {
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid_));
}

void GridAnnouncer::Report(const BoardReport& report) {
    if (!QAccessible::isActive()) return;
    // Of what the rules tell while a command runs, a flood's start is news
    // at once; the rest is said, if at all, with the command's own report
    // at its end.
    if (report.live) {
        if (report.floodFrom) FloodStarts(*report.floodFrom);
        return;
    }
    if (report.reset) {
        Reset();
        return;
    }
    // The square a flood started from was told its name then.
    const auto told = report.acted
                          ? std::find(floodsTold_.begin(), floodsTold_.end(), *report.acted)
                          : floodsTold_.end();
    const bool floodTold = told != floodsTold_.end();
    if (floodTold) floodsTold_.erase(told);
    std::vector<Square> renamed = report.squares;
    if (floodTold)
        renamed.erase(std::remove(renamed.begin(), renamed.end(), *report.acted), renamed.end());
    if (!renamed.empty()) Rename(renamed);
    const bool focusMoved = report.cursor && AnnounceFocus();
    Speak(News(report, focusMoved, floodTold));
}

void GridAnnouncer::FloodStarts(Square square) {
    const GridAccessible* table = Table();
    if (table == nullptr) return;
    floodsTold_.push_back(square);
    Rename({square});
    // Screen readers of Qt 6.8's time read the focused square's new name
    // themselves.
    if (FocusedRenameIsRead() && focused_ == QPoint(square.column - 1, square.row - 1)) return;
    Speak(table->FaceName(square.row - 1, square.column - 1));
}

QString GridAnnouncer::News(const BoardReport& report, bool focusMoved, bool floodTold) const {
    const GridAccessible* table = Table();
    if (table == nullptr) return {};
    // What a key has the board say, in the board's words.
    if (!report.spoken.empty()) return QString::fromStdString(report.spoken);
    // The bonus, a solved field, the next level and wrong flags each show
    // a message, which the screen reader reads.
    if (report.outcome != BoardOutcome::None && report.outcome != BoardOutcome::Lost) return {};
    if (report.acted) {
        const Square square = *report.acted;
        const QString face = table->CellName(square.row - 1, square.column - 1);
        if (report.outcome == BoardOutcome::Lost)
            return QString::fromStdString(
                LossText(table->FaceName(square.row - 1, square.column - 1).toStdString(), square));
        // The rules' own count of the squares the move opened.
        const QString opened = QString::fromStdString(OpenedText(report.opened));
        // A flood's face was news when the flood started; its count is the
        // news at its end.
        if (floodTold) return report.opened > 1 ? opened : QString();
        // Screen readers of Qt 6.8's time read the focused square's new
        // name themselves; then only what the name does not say is news.
        // Older ones leave a cell's new name unsaid.
        const bool faceRead =
            FocusedRenameIsRead() && focused_ == QPoint(square.column - 1, square.row - 1) &&
            std::find(report.squares.begin(), report.squares.end(), square) != report.squares.end();
        if (report.opened > 1)
            return faceRead ? opened : QStringLiteral("%1, %2").arg(face, opened);
        return faceRead ? QString() : face;
    }
    if (report.cursorBack && table->CursorShown()) {
        const Square cursor = table->CursorSquare();
        // A cell that took the focus anew is read by the screen reader
        // itself; its face is not said twice.
        if (focusMoved) return Place(cursor);
        return QStringLiteral("%1, %2").arg(table->FaceName(cursor.row - 1, cursor.column - 1),
                                            Place(cursor));
    }
    return {};
}

void GridAnnouncer::Speak(const QString& text) {
    if (text.isEmpty() || !QAccessible::isActive()) return;
    GridAccessible* table = Table();
    if (table == nullptr) return;
    const bool onCell = focused_.has_value() && table->CursorShown() && grid_->hasFocus();
    Announce(onCell ? table->CursorCell() : table, text);
}

void GridAnnouncer::Rename(const std::vector<Square>& squares) {
    // Only the cells a client holds: the others are read afresh when first
    // asked for.
    const GridAccessible* table = Table();
    if (table == nullptr) return;
    for (const Square& square : squares) {
        if (QAccessibleInterface* cell = table->HeldCell(square.row - 1, square.column - 1)) {
            QAccessibleEvent renamed(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
}

void GridAnnouncer::Reset() {
    focused_.reset();
    floodsTold_.clear();
    const GridAccessible* table = Table();
    if (table == nullptr) return;
    QAccessibleTableModelChangeEvent reset(grid_, QAccessibleTableModelChangeEvent::ModelReset);
    reset.setFirstRow(0);
    reset.setLastRow(table->rowCount() - 1);
    reset.setFirstColumn(0);
    reset.setLastColumn(table->columnCount() - 1);
    QAccessible::updateAccessibility(&reset);
    // The new field's cells are new children of the table. A screen reader
    // that keeps what it learnt of a table (Orca 48 keeps its row and
    // column counts) forgets it when told of a new child, and only then.
    QAccessibleEvent created(table->cellAt(0, 0), QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    // The reset dropped the cell that had the focus; its successor takes it.
    AnnounceFocus();
}

bool GridAnnouncer::AnnounceFocus() {
    GridAccessible* table = Table();
    if (table == nullptr || !table->CursorShown() || !grid_->hasFocus()) return false;
    const Square cursor = table->CursorSquare();
    const QPoint place(cursor.column - 1, cursor.row - 1);
    const bool moved = focused_ != place;
    const std::optional<QPoint> left = focused_;
    focused_ = place;
    // The cursor's square says more than its face when the settings ask
    // for it: a client that keeps names hears of the new name before the
    // square takes the focus, and of the square left, named by its face
    // again, after.
    const bool renamed = moved && table->CursorNameSaysMore();
    if (renamed) Rename({cursor});
    QAccessibleEvent focus(table->CursorCell(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    if (renamed && left) Rename({Square{left->x() + 1, left->y() + 1}});
    return moved;
}

bool GridAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && QAccessible::isActive()) {
        if (event->type() == QEvent::FocusOut) {
            focused_.reset();
        } else if (event->type() == QEvent::FocusIn) {
            // The grid gets the focus back: after Qt has told the grid
            // itself, the square under the cursor takes it. Not while a
            // menu is open: going from one menu to the next hands the
            // focus back for a moment. When the window comes back (a
            // message closed), the screen reader hears of the window
            // after this; the square is told a moment later, so that it
            // is the last word.
            const bool windowBack =
                static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
            QTimer::singleShot(windowBack ? kAfterWindowMilliseconds : 0, this, [this] {
                if (QApplication::activePopupWidget() == nullptr && grid_->hasFocus())
                    AnnounceFocus();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
