#pragma once
// Everything a game operation works on: the game record, the shared
// services, and the main window as the game sees it.
#include "Code/Board/BoardHost.h"
#include "Code/Field/GameState.h"
#include "Funky/Funky.h"

struct GameContext {
    GameState& state;
    Funky& funky;
    BoardHost& board;
};
