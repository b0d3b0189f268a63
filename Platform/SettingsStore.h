#pragma once
// Where the player's settings are kept between runs: a flat list of named
// text values. Platform/Qt keeps them in the player's configuration folder;
// Platform/Fake in memory. Nothing here depends on Qt.
#include <optional>
#include <string>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored value of a key; none when it was never stored or cannot
    // be read.
    virtual std::optional<std::string> Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;
    // Writes what was stored to its lasting place; a failure stays silent
    // (the settings are a convenience, the game goes on without them).
    virtual void Flush() = 0;
};
