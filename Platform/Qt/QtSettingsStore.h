#pragma once
// The player's settings in $XDG_CONFIG_HOME/trabolin/trabolin.conf (or
// ~/.config/trabolin/), through QSettings, which writes the file anew in
// one piece.
#include <memory>

#include "Platform/SettingsStore.h"

class QSettings;

class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    ~QtSettingsStore() override;

    std::optional<std::string> Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& value) override;
    void Flush() override;

private:
    std::unique_ptr<QSettings> settings_;
};
