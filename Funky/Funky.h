#pragma once
// The program's frame: its folders, version, release switch and the small
// services every part shares (cues, waits, random numbers, centring).
#include <cstdint>
#include <random>
#include <string>

#include "Platform/Platform.h"

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // An integer from 0 to n - 1 with equal chances (n >= 1).
    std::int32_t Below(std::int64_t n);

private:
    std::mt19937_64 engine_;
};

struct Funky {
    explicit Funky(Platform& p) : platform(p) {}

    Platform& platform;
    std::string AppFolder;    // ends with the path separator
    std::string DataFolder;   // AppFolder + "daten/" when that folder exists
    std::string SoundFolder;  // AppFolder + "musik/" when that folder exists
    std::string Version;      // "1.00" once the game has started
    std::uint8_t ReleaseMode = 0;
    RandomSource random;
};

// Sets the three folders from the folder of the executable.
void ResolveFolders(Funky& funky, const std::string& executableFolder);

// Plays SoundFolder + name + ".wav". Wait code 0 returns at once, 1 when
// the sound has ended; any other code is reported and then plays.
void PlayCue(Funky& funky, const std::string& name, int waitCode);

// Waits the given seconds; unless noMessages is set, events run meanwhile.
void WaitSeconds(Funky& funky, double seconds, bool noMessages);

// low + a random number from 0 to high - low.
std::int32_t RandomBetween(Funky& funky, std::int32_t low, std::int32_t high);

// Reseeds the random generator from the clock.
void ReseedRandom(Funky& funky);

// Centres the window on the reference (or the screen), then shifts it.
void CentreWindow(Funky& funky, const WindowGeometry* reference, WindowGeometry& window, int dx,
                  int dy);

// Joins the lines of a multi-line message.
inline constexpr const char* kLineBreak = "\r\n";
