#include "Platform/Qt/SdlSound.h"

#include <SDL.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLibrary>
#include <QTimer>
#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

// The SDL2 functions the cues use, looked up in the library at run time;
// their types come from SDL's own headers.
#define TRABOLIN_SDL_FUNCTIONS(X) \
    X(SDL_LogSetOutputFunction)   \
    X(SDL_SetMainReady)           \
    X(SDL_SetHint)                \
    X(SDL_InitSubSystem)          \
    X(SDL_QuitSubSystem)          \
    X(SDL_OpenAudioDevice)        \
    X(SDL_PauseAudioDevice)       \
    X(SDL_CloseAudioDevice)       \
    X(SDL_QueueAudio)             \
    X(SDL_ClearQueuedAudio)       \
    X(SDL_GetQueuedAudioSize)     \
    X(SDL_RWFromFile)             \
    X(SDL_LoadWAV_RW)             \
    X(SDL_FreeWAV)                \
    X(SDL_BuildAudioCVT)          \
    X(SDL_ConvertAudio)

struct SdlApi {
#define TRABOLIN_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    TRABOLIN_SDL_FUNCTIONS(TRABOLIN_SDL_MEMBER)
#undef TRABOLIN_SDL_MEMBER
};

namespace {

// Keeps SDL's own messages off the terminal.
void QuietLog(void*, int, SDL_LogPriority, const char*) {}

// libasound's error handler and the call that installs one, as its
// <alsa/error.h> declares them.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// While SDL probes ALSA on a machine without a sound card, libasound's
// default handler writes its complaints ("ALSA lib ... cannot find card")
// to the terminal. SDL loads libasound at run time; the same library is
// loaded here first and given a handler that says nothing, and it stays
// loaded, so the handler holds whenever SDL loads it again. Where there is
// no libasound, nothing is done.
void QuietenAlsa() {
    QLibrary alsa;
    alsa.setFileNameAndVersion(QStringLiteral("asound"), 2);
    if (!alsa.load()) return;
    const auto setHandler =
        reinterpret_cast<AlsaSetErrorHandler>(alsa.resolve("snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(QuietAlsa);
}

// The format the cues are played in; SDL converts it to the device's.
constexpr int kFrequency = 22050;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 1;
constexpr Uint16 kBufferFrames = 512;  // about 23 ms: a click is heard at once
constexpr int kFrameBytes = SDL_AUDIO_BITSIZE(kFormat) / 8 * kChannels;
// The device's own buffer, which it plays after taking it from the queue.
constexpr std::chrono::milliseconds kBuffer{1000 * kBufferFrames / kFrequency + 1};

std::chrono::milliseconds Lasts(std::size_t bytes) {
    return std::chrono::milliseconds(
        static_cast<long>(1000.0 * static_cast<double>(bytes) / kFrameBytes / kFrequency));
}

// SDL2 from the system (or the given library); null when it cannot be
// loaded or lacks a function. The library stays loaded for the rest of the
// run.
std::unique_ptr<SdlApi> LoadSdl(const std::string& library) {
    QLibrary sdl;
    if (library.empty()) {
        // The name SDL2 has on Linux ("libSDL2-2.0.so.0"), else the plain one.
        sdl.setFileNameAndVersion(QStringLiteral("SDL2-2.0"), 0);
        if (!sdl.load()) sdl.setFileName(QStringLiteral("SDL2"));
    } else {
        sdl.setFileName(QString::fromStdString(library));
    }
    if (!sdl.isLoaded() && !sdl.load()) return nullptr;
    auto api = std::make_unique<SdlApi>();
    bool complete = true;
#define TRABOLIN_SDL_RESOLVE(name)                                         \
    api->name = reinterpret_cast<decltype(api->name)>(sdl.resolve(#name)); \
    complete = complete && api->name != nullptr;
    TRABOLIN_SDL_FUNCTIONS(TRABOLIN_SDL_RESOLVE)
#undef TRABOLIN_SDL_RESOLVE
    if (!complete) return nullptr;
    return api;
}

// The samples of a WAV file in the cues' format; empty when the file is
// missing or cannot be read or converted.
std::vector<Uint8> LoadCue(const SdlApi& sdl, const std::string& path) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* file = sdl.SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr || sdl.SDL_LoadWAV_RW(file, 1, &spec, &buffer, &length) == nullptr)
        return {};
    SDL_AudioCVT convert{};
    const int needed = sdl.SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq,
                                             kFormat, kChannels, kFrequency);
    if (needed < 0) {
        sdl.SDL_FreeWAV(buffer);
        return {};
    }
    std::vector<Uint8> samples(
        static_cast<std::size_t>(length) *
        static_cast<std::size_t>(convert.len_mult > 0 ? convert.len_mult : 1));
    std::copy(buffer, buffer + length, samples.begin());
    sdl.SDL_FreeWAV(buffer);
    if (needed == 0) {
        samples.resize(length);
        return samples;
    }
    convert.buf = samples.data();
    convert.len = static_cast<int>(length);
    if (sdl.SDL_ConvertAudio(&convert) != 0) return {};
    samples.resize(static_cast<std::size_t>(convert.len_cvt));
    return samples;
}

// Waits for the given time while the game goes on answering everything but
// the player: it repaints and a screen reader's questions are answered,
// while keys and clicks wait until the wait is over, as they would while
// the thread slept. A screen reader asks about the window a key went to as
// the key comes in; a game that slept through a cue held it up until the
// window had changed, and it then read the wrong one.
void WaitAnswering(std::chrono::milliseconds time) {
    if (QCoreApplication::instance() != nullptr) {
        QEventLoop loop;
        QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        // An application that is ending runs no loop any more: then sleep.
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) == 0) return;
    }
    std::this_thread::sleep_for(time);
}

}  // namespace

SdlSound::SdlSound(std::chrono::milliseconds linger, std::string library)
    : linger_(linger), library_(std::move(library)) {}

SdlSound::~SdlSound() { CloseDevice(); }

bool SdlSound::EnsureAudio() {
    if (!triedInit_) {
        triedInit_ = true;
        sdl_ = LoadSdl(library_);
        if (!sdl_) return false;
        sdl_->SDL_LogSetOutputFunction(QuietLog, nullptr);
        QuietenAlsa();
        sdl_->SDL_SetMainReady();
        // The game ends through its own windows; SDL must not swallow
        // SIGINT and SIGTERM.
        sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        usable_ = true;
    }
    if (!usable_) return false;
    if (!audioReady_) {
        audioReady_ = sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // Without an audio driver the cues stay silent for the whole run.
        if (!audioReady_) usable_ = false;
    }
    return audioReady_;
}

bool SdlSound::OpenDevice() {
    if (device_ != 0) return true;
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    device_ = sdl_->SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        // Without a sound device the cues stay silent for the whole run.
        usable_ = false;
        CloseDevice();
        return false;
    }
    sdl_->SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSound::CloseDevice() {
    if (closer_) closer_->stop();
    if (device_ != 0) {
        // Closing ends the device's thread; a paused device would keep it.
        sdl_->SDL_PauseAudioDevice(device_, 1);
        sdl_->SDL_ClearQueuedAudio(device_);
        sdl_->SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    // The audio driver may run threads of its own (some watch for new
    // devices): it is started again with the next cue.
    if (audioReady_) {
        sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioReady_ = false;
    }
}

void SdlSound::CloseLater(std::chrono::milliseconds delay) {
    if (!closer_) {
        closer_ = std::make_unique<QTimer>();
        closer_->setSingleShot(true);
        QObject::connect(closer_.get(), &QTimer::timeout, [this] { CloseWhenSilent(); });
    }
    closer_->start(delay);
}

void SdlSound::CloseWhenSilent() {
    if (device_ == 0) return;
    const Uint32 queued = sdl_->SDL_GetQueuedAudioSize(device_);
    if (queued > 0) {
        CloseLater(Lasts(queued) + kBuffer + linger_);
        return;
    }
    CloseDevice();
}

void SdlSound::PlayAfter(const std::string& path) {
    if (!EnsureAudio()) return;
    const std::vector<Uint8> samples = LoadCue(*sdl_, path);
    if (samples.empty()) return;
    if (!OpenDevice()) return;
    // Queued behind what still plays; the device closes once all of it
    // has played out.
    if (sdl_->SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) {
        CloseLater(linger_);
        return;
    }
    CloseLater(Lasts(sdl_->SDL_GetQueuedAudioSize(device_)) + 2 * kBuffer + linger_);
}

std::uint32_t SdlSound::QueuedBytes() const {
    return device_ != 0 ? sdl_->SDL_GetQueuedAudioSize(device_) : 0;
}

void SdlSound::Play(const std::string& path, bool wait) {
    if (!EnsureAudio()) return;
    const std::vector<Uint8> samples = LoadCue(*sdl_, path);
    if (samples.empty()) return;
    // The device is opened for the cue; without one, the cue stays silent.
    if (!OpenDevice()) return;

    // A new cue cuts off the one still playing.
    sdl_->SDL_ClearQueuedAudio(device_);
    if (sdl_->SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) {
        CloseLater(linger_);
        return;
    }
    const auto lasts = Lasts(samples.size());
    if (!wait) {
        CloseLater(lasts + 2 * kBuffer + linger_);
        return;
    }

    // Wait for the end, but never longer than the cue lasts (plus a little
    // for the device's own buffer), whatever the device reports. No close
    // planned for an earlier cue may cut this one short while it is waited
    // for.
    if (closer_) closer_->stop();
    const auto deadline = std::chrono::steady_clock::now() + lasts + 2 * kBuffer;
    while (sdl_->SDL_GetQueuedAudioSize(device_) > 0 && std::chrono::steady_clock::now() < deadline)
        WaitAnswering(std::chrono::milliseconds(5));
    // Let the device play out what it has already taken from the queue.
    if (std::chrono::steady_clock::now() + kBuffer < deadline) WaitAnswering(kBuffer);
    if (linger_.count() <= 0)
        CloseDevice();
    else
        CloseLater(linger_);
}
