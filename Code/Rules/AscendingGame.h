#pragma once
// The ascending game: after every solved level the field grows by one or
// two squares in one direction, draws a new density, earns a title, and
// the game is saved.
#include <array>
#include <cstdint>
#include <string>

#include "Code/Rules/GameContext.h"

// The level titles, from the first level's upwards.
extern const std::array<const char*, 6> RankTitles;

// The index into RankTitles for a level of the given density (percent) and
// mine count: Round(d x 0.3) in extended precision, d taken as 0 for three
// mines or fewer. Densities 19 and 20 would give 6; they keep the last
// title.
int RankIndex(std::int32_t density, std::int32_t mineCount);

// The four-line announcement of the next level.
std::string NextLevelMessage(std::int32_t columns, std::int32_t rows, std::int32_t mineCount);

// A message as a screen reader gets it: without the stars that frame
// " * * *  Gelöst !  * * *" (read aloud, each is a word), every line
// without the spaces around it, and a line left empty dropped.
std::string Undecorated(const std::string& message);

// Grows the field, picks the mine count and title, announces the level,
// starts its field and saves the game (SaveGame, Code/Files/SavedGame.h). A failed
// save is shown in the error box; the new level stays in play.
void StartNextLevel(GameContext& game);
