#pragma once
#include "Code/Rules/GameContext.h"

// What the start-up needs of the windows beyond the board.
class StartUpHost {
public:
    virtual ~StartUpHost() = default;
    // Shows the information dialog and returns when it is closed.
    virtual void ShowInformation() = 0;
    // Hides the menu item "Speichern" for the rest of the run.
    virtual void HideSaveCommand() = 0;
};

// The first field: 15 x 10 with 12 mines, the window sized to it, then the
// information dialog; runs once, at the main window's first showing.
void StartUpGame(GameContext& game, StartUpHost& host);
