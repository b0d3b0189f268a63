/*
 * One object serves as message boxes, clock, event loop, screen and shell, and owns the sound,
 * save files and settings. AsPlatform hands out references to all of them, so the object must
 * outlive every Platform made from it.
 */
#pragma once
// Our platform on Qt 6 Widgets, with SDL2 for the cues.
#include <memory>

#include "Platform/Platform.h"

class SdlSound;
class QtSettingsStore;

inline constexpr const char* kApplicationTitle = "Trabolin";

class QtPlatform : public MessageBoxes,
                   public Clock,
                   public EventLoop,
                   public Screen,
                   public Shell {
public:
    QtPlatform();
    // Defined in the .cpp, where SdlSound and QtSettingsStore are complete types, as destroying
    // the unique_ptr members requires.
    ~QtPlatform() override;

    Platform AsPlatform();

    using MessageBoxes::ShowMessage;
    void ShowMessage(const std::string& text, const std::string& heard) override;
    void ShowError(const std::string& text) override;
    void Beep() override;
    std::int64_t Milliseconds() override;
    std::uint64_t Entropy() override;
    void RunFor(std::int64_t milliseconds) override;
    void Sleep(std::int64_t milliseconds) override;
    ScreenSize Size() override;
    ScreenArea AvailableArea() override;
    bool PlacesWindows() override;
    OpenResult Open(const std::string& path) override;

private:
    std::unique_ptr<SdlSound> sound_;
    std::unique_ptr<SaveFiles> saveFiles_;
    std::unique_ptr<QtSettingsStore> settings_;
};
