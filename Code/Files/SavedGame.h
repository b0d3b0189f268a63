#pragma once
// The saved game: the game file in the folder where the game keeps it
// (GameFilePath), written by "Speichern" and by the ascending game after
// every level, read by "Laden".
#include "Code/Rules/GameContext.h"

// Writes the game file. An installed game creates the player's save folder
// first; a folder that cannot be created raises a FileError that names it
// and the cause, and nothing is written. Other failures as TransferGame.
void SaveGame(GameContext& game);

// Reads the game file and takes it over, as TransferGame "load".
void LoadGame(GameContext& game);
