#pragma once
// The cues, played through SDL2's audio. Without a sound device, without
// the SDL2 library, or with a missing or broken file, a cue stays silent.
//
// SDL2 is loaded when the first cue is played, not when the game starts,
// and its audio runs only while there is something to play: the device is
// closed and the audio stopped once the last cue has played out and no
// other has followed for a moment, so that no audio thread runs while the
// game is silent.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Platform.h"

class QTimer;
struct SdlApi;

class SdlSound : public Sound {
public:
    // How long the device stays open after a cue has played out, so that
    // the cues of a quick series of moves find it open.
    static constexpr std::chrono::milliseconds kLinger{1000};

    // library: the SDL2 library to load (tests give another); by default
    // the system's SDL2.
    explicit SdlSound(std::chrono::milliseconds linger = kLinger, std::string library = {});
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void Play(const std::string& path, bool wait) override;
    void PlayAfter(const std::string& path) override;

    // True while a device is open (for tests and diagnostics).
    bool HasDevice() const { return device_ != 0; }
    // Bytes of sound still waiting to be played (for tests and diagnostics).
    std::uint32_t QueuedBytes() const;

private:
    bool EnsureAudio();
    bool OpenDevice();
    void CloseDevice();
    // Closes the device after `delay` unless a cue is still playing then.
    void CloseLater(std::chrono::milliseconds delay);
    void CloseWhenSilent();

    std::chrono::milliseconds linger_;
    std::string library_;
    std::unique_ptr<SdlApi> sdl_;
    std::unique_ptr<QTimer> closer_;
    bool triedInit_ = false;
    bool usable_ = false;      // SDL2 loaded, and no failed driver or device yet
    bool audioReady_ = false;  // SDL's audio started
    std::uint32_t device_ = 0;
};
