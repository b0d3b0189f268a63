/*
 * Fits the main window to the field and applies zoom and contrast changes. ZoomBoard stores the
 * setting, changes the square size and then calls FitMainWindow, which reads that size from the
 * game state, picks a window size, scrolls back to the start and reports the whole view as
 * changed. A contrast change keeps the window's size and asks only for the repaint.
 */
#include "Code/Board/WindowFitting.h"

#include "Code/Board/BoardPainting.h"
#include "Code/Board/BoardView.h"
#include "Code/Board/Zoom.h"
#include "Code/Rules/ExtendedMath.h"

WindowFit ChooseWindowFit(bool placesWindows, int width, int height, const FrameMargins& counted,
                          const FrameMargins& drawn, const ScreenArea& available) {
    if (placesWindows) return WindowFit::Sized;
    // Swaps the counted frame for the drawn one: a width of 1000 with 8 counted and 1 drawn on
    // each side takes 986 on screen, and an available width of 986 already means maximised.
    const int onScreenWidth = width - counted.left - counted.right + drawn.left + drawn.right;
    const int onScreenHeight = height - counted.top - counted.bottom + drawn.top + drawn.bottom;
    return onScreenWidth >= available.width || onScreenHeight >= available.height
               ? WindowFit::Maximised
               : WindowFit::Sized;
}

void FitMainWindow(GameContext& game) {
    GameState& s = game.state;
    WindowGeometry& window = game.board.Window();
    Screen& screen = game.funky.platform.screen;
    const int margin = static_cast<int>(RoundHalfEven(static_cast<Extended>(s.CellSize) * 1.5L));
    const int width = margin + s.CellSize * s.Columns;
    const int height = margin + s.CellSize * s.Rows + 150;
    const bool placesWindows = screen.PlacesWindows();
    if (ChooseWindowFit(placesWindows, width, height, window.CountedFrame(), window.DrawnFrame(),
                        screen.AvailableArea()) == WindowFit::Maximised)
    {
        window.SetMaximised(true);
    } else {
        // A window maximised for an earlier, larger field must leave that state before it takes a
        // size of its own.
        if (!placesWindows) window.SetMaximised(false);
        window.SetSize(width, height);
        // Seven columns of 24 pixels need just 36 + 168 = 204, so the width is raised to 210 and
        // the height kept.
        if (window.Width() < 210) window.SetSize(210, window.Height());
    }
    game.board.SetBonusIconVisible(s.BonusState == Bonus::Available);
    game.board.SetHorizontalPosition(0);
    game.board.SetVerticalPosition(0);
    UpdateViewport(game);
    TellWholeView(game);
    // Where the window system places the windows, it has placed this one.
    if (placesWindows) CentreWindow(game.funky, nullptr, window, 0, 0);
}

int ZoomAfter(ZoomChange change, int percent) {
    switch (change) {
    case ZoomChange::In:
        return ZoomedIn(percent);
    case ZoomChange::Out:
        return ZoomedOut(percent);
    case ZoomChange::Normal:
        break;
    }
    return kZoomMinimum;
}

void ZoomBoard(GameContext& game, int percent) {
    const int zoom = ValidZoom(percent);
    // The stored zoom and the board's square size are compared separately, because one may be up
    // to date while the other is not.
    if (game.funky.settings.zoomPercent != zoom) {
        Settings settings = game.funky.settings;
        settings.zoomPercent = zoom;
        ChangeSettings(game.funky, settings);
    }
    const int size = BoardSquarePixels(zoom);
    if (game.state.CellSize == size) return;
    // The largest zoom gives 24 * 400 / 100 = 96, which fits the byte.
    game.state.CellSize = static_cast<std::uint8_t>(size);
    FitMainWindow(game);
}

void SetHighContrast(GameContext& game, bool on) {
    if (game.funky.settings.highContrast == on) return;
    Settings settings = game.funky.settings;
    settings.highContrast = on;
    ChangeSettings(game.funky, settings);
    TellWholeView(game);
}
