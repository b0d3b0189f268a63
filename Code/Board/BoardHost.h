#pragma once
// What the game needs of the main window: its scroll bars, the sizes of its
// board and bars, its outer geometry, the bonus icon, and an ear for the
// board's news: the rules never repaint, they tell the window what changed
// (BoardListener) and the window paints from that. The Qt window
// implements it; tests give the game a fake.
#include "Code/Board/BoardReport.h"
#include "Platform/Platform.h"

class BoardHost : public BoardListener {
public:
    virtual ~BoardHost() = default;

    // Scroll positions count the columns and rows scrolled out of view.
    virtual int HorizontalPosition() const = 0;
    virtual int VerticalPosition() const = 0;
    // Setting a position that changes scrolls the board (the window shows
    // the squares now in view by itself).
    virtual void SetHorizontalPosition(int position) = 0;
    virtual void SetVerticalPosition(int position) = 0;
    // Lowering the maximum below the position moves the position.
    virtual void SetHorizontalRange(int maximum, bool enabled) = 0;
    virtual void SetVerticalRange(int maximum, bool enabled) = 0;

    // The board area in pixels.
    virtual int BoardWidth() const = 0;
    virtual int BoardHeight() const = 0;
    // The top bar (bonus icon) and the bottom bar (button "&Neu").
    virtual int TopBarWidth() const = 0;
    virtual int BottomBarWidth() const = 0;
    virtual int NewButtonWidth() const = 0;
    virtual void SetBonusIconLeft(int left) = 0;
    virtual void SetNewButtonLeft(int left) = 0;
    virtual void SetBonusIconVisible(bool visible) = 0;

    // The window's outer rectangle.
    virtual WindowGeometry& Window() = 0;

    // A field was started: its squares, its size and the view are set.
    virtual void FieldStarted() = 0;
};
