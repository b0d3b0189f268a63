#include "Platform/Qt/SdlSound.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Keeps SDL's own messages off the terminal.
void QuietLog(void*, int, SDL_LogPriority, const char*) {}

// The format the cues are played in; SDL converts it to the device's.
constexpr int kFrequency = 22050;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 1;
constexpr Uint16 kBufferFrames = 512;  // about 23 ms: a click is heard at once

// The samples of a WAV file in the cues' format; empty when the file is
// missing or cannot be read or converted.
std::vector<Uint8> LoadCue(const std::string& path) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) return {};
    SDL_AudioCVT convert{};
    const int needed = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, kFormat,
                                         kChannels, kFrequency);
    if (needed < 0) {
        SDL_FreeWAV(buffer);
        return {};
    }
    std::vector<Uint8> samples(static_cast<std::size_t>(length) *
                               static_cast<std::size_t>(convert.len_mult > 0 ? convert.len_mult : 1));
    std::copy(buffer, buffer + length, samples.begin());
    SDL_FreeWAV(buffer);
    if (needed == 0) {
        samples.resize(length);
        return samples;
    }
    convert.buf = samples.data();
    convert.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&convert) != 0) return {};
    samples.resize(static_cast<std::size_t>(convert.len_cvt));
    return samples;
}

}  // namespace

SdlSound::SdlSound() = default;

SdlSound::~SdlSound() {
    CloseDevice();
    if (audioReady_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::EnsureAudio() {
    if (triedInit_) return device_ != 0;
    triedInit_ = true;
    SDL_LogSetOutputFunction(QuietLog, nullptr);
    SDL_SetMainReady();
    // The game ends through its own windows; SDL must not swallow SIGINT
    // and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioReady_) return false;
    // One device for the whole run, so that starting a cue never waits for
    // a device to close; without one, the cues stay silent.
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
}

void SdlSound::CloseDevice() {
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 1);
        SDL_ClearQueuedAudio(device_);
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

std::uint32_t SdlSound::QueuedBytes() const {
    return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0;
}

void SdlSound::Play(const std::string& path, bool wait) {
    if (!EnsureAudio()) return;
    const std::vector<Uint8> samples = LoadCue(path);
    if (samples.empty()) return;

    // A new cue cuts off the one still playing.
    SDL_ClearQueuedAudio(device_);
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) return;
    if (!wait) return;

    // Wait for the end, but never longer than the cue lasts (plus a little
    // for the device's own buffer), whatever the device reports.
    const int frameBytes = SDL_AUDIO_BITSIZE(kFormat) / 8 * kChannels;
    const auto lasts = std::chrono::milliseconds(
        static_cast<long>(1000.0 * static_cast<double>(samples.size()) / frameBytes / kFrequency));
    const auto buffer = std::chrono::milliseconds(1000 * kBufferFrames / kFrequency + 1);
    const auto deadline = std::chrono::steady_clock::now() + lasts + 2 * buffer;
    while (SDL_GetQueuedAudioSize(device_) > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Let the device play out what it has already taken from the queue.
    if (std::chrono::steady_clock::now() + buffer < deadline) std::this_thread::sleep_for(buffer);
}
