#pragma once
// The cues, played through SDL2's audio. Without a sound device, or with a
// missing or broken file, a cue stays silent.
#include <cstdint>
#include <string>

#include "Platform/Platform.h"

class SdlSound : public Sound {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void Play(const std::string& path, bool wait) override;

    // True once a device has been opened (for tests and diagnostics).
    bool HasDevice() const { return device_ != 0; }
    // Bytes of sound still waiting to be played (for tests and diagnostics).
    std::uint32_t QueuedBytes() const;

private:
    bool EnsureAudio();
    void CloseDevice();

    bool triedInit_ = false;
    bool audioReady_ = false;
    std::uint32_t device_ = 0;
};
