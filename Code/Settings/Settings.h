#pragma once
// The player's settings: one record, each setting with its type, default
// and range declared once in the table of Settings.cpp. They are kept in
// the player's configuration folder (Platform's SettingsStore), never in
// the game file. A missing, unreadable or out-of-range value falls back to
// its default without a word.
#include <cstdint>

#include "Platform/SettingsStore.h"

// Where a move's answer says the cursor's square.
enum class PositionSpoken : std::uint8_t {
    None,        // the face alone
    AfterFace,   // "1, Zeile 5, Spalte 7"
    BeforeFace,  // "Zeile 5, Spalte 7, 1"
};

// How much a move's answer says.
enum class Verbosity : std::uint8_t {
    Short,     // "kurz": the face, and a flood's count
    Detailed,  // "ausführlich": also the covered neighbours
};

inline constexpr int kZoomMinimum = 100;
inline constexpr int kZoomMaximum = 400;
inline constexpr int kZoomStep = 25;

struct Settings {
    PositionSpoken position = PositionSpoken::None;
    Verbosity verbosity = Verbosity::Short;
    bool outcomeSounds = false;  // a short sound for each kind of outcome
    int zoomPercent = 100;       // the board's scale: 100 to 400 in steps of 25
    bool highContrast = false;   // the board's colours for low vision and colour blindness
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The stored settings, each one that is missing or out of its range at
// its default.
Settings LoadSettings(SettingsStore& store);
// Stores every setting and flushes the store.
void SaveSettings(SettingsStore& store, const Settings& settings);
