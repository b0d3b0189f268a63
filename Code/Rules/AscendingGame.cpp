/*
 * Deals the levels of the ascending game and words their announcement. StartNextLevel grows the
 * size left in the game state by the solved level, derives mine count and title from a drawn
 * density, shows the message, and only then has StartField lay the field and SaveGame store it.
 */
#include "Code/Rules/AscendingGame.h"

#include <exception>

#include "Code/Files/SavedGame.h"
#include "Code/Rules/ExtendedMath.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"

const std::array<const char*, 6> RankTitles = {
    "Schimpanse", "Anfänger", "Fortgeschittener", "Alter Hase", "Semi Profi", "Profi",
};

int RankIndex(std::int32_t density, std::int32_t mineCount) {
    if (mineCount <= 3) density = 0;
    // 0.3L is the extended value nearest to 0.3; volatile keeps the product
    // in extended precision, formed and rounded there.
    volatile Extended product = static_cast<Extended>(density) * 0.3L;
    const std::int64_t index = RoundHalfEven(product);
    const std::int64_t last = static_cast<std::int64_t>(RankTitles.size()) - 1;
    // Density 12 gives 3.6, rounded to 4, "Semi Profi"; density 20 gives 6 and is held at 5.
    return static_cast<int>(index < 0 ? 0 : (index > last ? last : index));
}

std::string NextLevelMessage(std::int32_t columns, std::int32_t rows, std::int32_t mineCount) {
    std::string text = " * * *  Gelöst !  * * *";
    text += kLineBreak;
    text += "Nun müssen auf " + std::to_string(columns) + " x " + std::to_string(rows) + " Felder,";
    text += kLineBreak;
    text += std::to_string(mineCount) + " Minen gefunden werden !";
    text += kLineBreak;
    text += "Viel Glück !";
    return text;
}

std::string Undecorated(const std::string& message) {
    const std::string stars = "* * *";
    std::string result;
    std::size_t start = 0;
    while (start <= message.size()) {
        // The last line has no break after it: min turns npos into the message's end, and start
        // then moves past that end, which stops the loop.
        const std::size_t end = std::min(message.find(kLineBreak, start), message.size());
        std::string line = message.substr(start, end - start);
        for (std::size_t at = line.find(stars); at != std::string::npos; at = line.find(stars))
            line.erase(at, stars.size());
        // " * * *  Gelöst !  * * *" has lost both star groups by now and is trimmed to "Gelöst !";
        // a line with nothing but spaces left gives npos and adds neither text nor break.
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) {
            line = line.substr(first, line.find_last_not_of(' ') - first + 1);
            if (!result.empty()) result += kLineBreak;
            result += line;
        }
        start = end + std::string(kLineBreak).size();
    }
    return result;
}

void StartNextLevel(GameContext& game) {
    GameState& s = game.state;
    // The draws come in this order, before those of the new field's mines.
    if (RandomBetween(game.funky, 1, 2) == 1)
        s.Columns += RandomBetween(game.funky, 1, 2);
    else
        s.Rows += RandomBetween(game.funky, 1, 2);
    // A side already at the limit stays there, so a level can come out no larger than the one
    // before.
    if (s.Columns >= kMaxFieldSide) s.Columns = kMaxFieldSide;
    if (s.Rows >= kMaxFieldSide) s.Rows = kMaxFieldSide;

    const std::int32_t density = RandomBetween(game.funky, 1, 20);
    const std::int64_t squares = static_cast<std::int64_t>(s.Columns) * s.Rows;
    s.MineCount = ClampMineCount(MinesForDensity(squares, density), squares);
    // The title goes by the clamped count: 2 squares at 20 percent give 0.4, rounded to 0 and
    // raised to 1 mine, so RankIndex takes the density as 0.
    s.LevelTitle = RankTitles[static_cast<std::size_t>(RankIndex(density, s.MineCount))];

    const std::string message = NextLevelMessage(s.Columns, s.Rows, s.MineCount);
    game.funky.platform.messages.ShowMessage(message, Undecorated(message));
    StartField(game, FieldSquares::Generate);
    s.LevelDealt = true;
    try {
        SaveGame(game);
    } catch (const std::exception& e) {
        game.funky.platform.messages.ShowError(e.what());
    }
}
