#include "Code/Settings/Settings.h"

#include <charconv>
#include <string>

namespace {

// One setting: its key in the store, the range of its stored number, and
// where it lives in the record. Every setting is stored as a decimal
// number: a choice by its position in its enum, a switch as 0 or 1.
struct SettingEntry {
    const char* key;
    int minimum;
    int maximum;
    int step;  // a stored value must be minimum plus a multiple of it
    int (*get)(const Settings&);
    void (*set)(Settings&, int);
};

const SettingEntry kEntries[] = {
    {"Ansage/Position", 0, 2, 1, [](const Settings& s) { return static_cast<int>(s.position); },
     [](Settings& s, int v) { s.position = static_cast<PositionSpoken>(v); }},
    {"Ansage/Ausfuehrlichkeit", 0, 1, 1,
     [](const Settings& s) { return static_cast<int>(s.verbosity); },
     [](Settings& s, int v) { s.verbosity = static_cast<Verbosity>(v); }},
    {"Ansage/Klaenge", 0, 1, 1, [](const Settings& s) { return s.outcomeSounds ? 1 : 0; },
     [](Settings& s, int v) { s.outcomeSounds = v != 0; }},
    {"Ansicht/Zoom", kZoomMinimum, kZoomMaximum, kZoomStep,
     [](const Settings& s) { return s.zoomPercent; },
     [](Settings& s, int v) { s.zoomPercent = v; }},
    {"Ansicht/Kontrast", 0, 1, 1, [](const Settings& s) { return s.highContrast ? 1 : 0; },
     [](Settings& s, int v) { s.highContrast = v != 0; }},
};

// The number a stored text holds, if it is one in the entry's range.
bool ParseValue(const std::string& text, const SettingEntry& entry, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return false;
    if (value < entry.minimum || value > entry.maximum) return false;
    return (value - entry.minimum) % entry.step == 0;
}

}  // namespace

Settings LoadSettings(SettingsStore& store) {
    Settings settings;
    for (const SettingEntry& entry : kEntries) {
        const auto text = store.Read(entry.key);
        int value = 0;
        if (text && ParseValue(*text, entry, value)) entry.set(settings, value);
    }
    return settings;
}

void SaveSettings(SettingsStore& store, const Settings& settings) {
    for (const SettingEntry& entry : kEntries)
        store.Write(entry.key, std::to_string(entry.get(settings)));
    store.Flush();
}
