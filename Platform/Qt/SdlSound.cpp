#include "Platform/Qt/SdlSound.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

// Keeps SDL's own messages off the terminal.
void QuietLog(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

SdlSound::SdlSound() = default;

SdlSound::~SdlSound() {
    CloseDevice();
    if (audioReady_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::EnsureAudio() {
    if (triedInit_) return audioReady_;
    triedInit_ = true;
    SDL_LogSetOutputFunction(QuietLog, nullptr);
    SDL_SetMainReady();
    // The game ends through its own windows; SDL must not swallow SIGINT
    // and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return audioReady_;
}

void SdlSound::CloseDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

void SdlSound::Play(const std::string& path, bool wait) {
    if (!EnsureAudio()) return;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) return;

    // A new cue cuts off the one still playing.
    CloseDevice();
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &spec, &obtained, 0);
    if (device_ == 0) {
        SDL_FreeWAV(buffer);
        return;
    }
    const bool queued = SDL_QueueAudio(device_, buffer, length) == 0;
    SDL_FreeWAV(buffer);
    if (!queued) {
        CloseDevice();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
    if (!wait) return;

    // Wait for the end, but never longer than the file says the sound lasts
    // (plus a little for the device's buffer), whatever the device reports.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    const double seconds =
        frameBytes > 0 && spec.freq > 0 ? static_cast<double>(length) / frameBytes / spec.freq : 0;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(seconds * 1000) + 250);
    while (SDL_GetQueuedAudioSize(device_) > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Let the device play out what it has already taken from the queue.
    const auto tail = std::chrono::milliseconds(
        obtained.freq > 0 ? 1000 * obtained.samples / obtained.freq : 0);
    if (std::chrono::steady_clock::now() + tail < deadline) std::this_thread::sleep_for(tail);
}
