#pragma once
// Tells a screen reader what changes on a grid whose table is a
// GridAccessible: the cursor's square as the focus, changed squares as one
// table change per short batch (a flood that opens thousands of squares
// sends a few events a second, not one a square), a new field as a reset,
// and a new name of the focused square. Without a client
// (QAccessible::isActive() false) it does nothing and makes nothing.
#include <QObject>
#include <QRect>
#include <functional>

class QTimer;
class QWidget;

// A grid's shape: a change of any part is a new field.
struct GridShape {
    int rows = 0;
    int columns = 0;
    unsigned long long field = 0;
    friend bool operator==(const GridShape&, const GridShape&) = default;
};

class GridAnnouncer : public QObject {
    Q_OBJECT
public:
    // A child of the grid; `shape` reads the field's shape when asked.
    GridAnnouncer(QWidget* grid, std::function<GridShape()> shape);

    // Squares counted from 1, as the game counts them.
    void SquareChanged(int column, int row);
    void AllChanged();
    // The cursor moved, appeared or was hidden.
    void CursorMoved();

    // Milliseconds a batch of changes collects before it is told.
    static constexpr int kBatchMilliseconds = 100;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ResetIfNewField();
    void Flush();
    void AnnounceFocus();
    void Schedule();

    QWidget* grid_;
    std::function<GridShape()> shape_;
    GridShape shape0_;
    // Changed squares not yet told: x columns, y rows, counted from 0.
    QRect pending_;
    QTimer* batch_;
    // The focused square's name as last told, to tell a change of it.
    QString focusedName_;
};
