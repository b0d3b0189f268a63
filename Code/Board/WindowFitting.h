#pragma once
#include "Code/Rules/GameContext.h"
#include "Platform/Platform.h"

// How the main window takes the size a field asks for.
enum class WindowFit {
    Sized,      // the window gets the size itself
    Maximised,  // the window fills the available area
};

// Where the window system places the windows itself, a window that would
// reach the size of the available area in either direction fills that area
// instead (as large as the area, it fits only in the area's own place, and
// the program cannot put it there); wherever the window was, it then lies
// inside. The size is the field's, in the game's numbers (the client area
// with the counted frame); the frame the window system really draws takes
// the counted frame's place. Where the program places its windows, the
// window is always sized (and centred afterwards).
WindowFit ChooseWindowFit(bool placesWindows, int width, int height, const FrameMargins& counted,
                          const FrameMargins& drawn, const ScreenArea& available);

// Sizes the main window to the field, resets the view and centres it.
void FitMainWindow(GameContext& game);

// The zoom keys and menu items: one step larger, one smaller, the normal
// size.
enum class ZoomChange { In, Out, Normal };
int ZoomAfter(ZoomChange change, int percent);

// Shows the board's squares at a zoom (brought into the range and onto a
// step), keeps it in the player's settings and fits the main window to the
// new square size as for a new field. A reveal goes on, at the new size
// and with the pause the new size gives.
void ZoomBoard(GameContext& game, int percent);

// Switches the board's contrast colours on or off, keeps the choice in the
// player's settings and has the board painted again. A reveal goes on.
void SetHighContrast(GameContext& game, bool on);
