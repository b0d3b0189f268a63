#pragma once
// A platform for tests: records what the player would see and hear, keeps
// a clock that only moves when waited on, and can run scheduled work in the
// middle of a wait (as the event loop would run a click or a timer).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Platform.h"
#include "Platform/Posix/PosixSaveFiles.h"

// Settings kept in memory, as a test lays them out or reads them back.
class FakeSettingsStore : public SettingsStore {
public:
    std::map<std::string, std::string> values;
    int flushes = 0;

    std::optional<std::string> Read(const std::string& key) override {
        const auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void Write(const std::string& key, const std::string& value) override { values[key] = value; }
    void Flush() override { ++flushes; }
};

class FakePlatform : public MessageBoxes,
                     public Sound,
                     public Clock,
                     public EventLoop,
                     public Screen,
                     public Shell {
public:
    struct PlayedSound {
        std::string path;
        bool wait = false;
        bool after = false;  // played after the sound before it, not cutting it off
    };

    // What was shown and heard, in order.
    std::vector<std::string> messages;
    // What a screen reader was given of each message, in the same order.
    std::vector<std::string> heardMessages;
    std::vector<std::string> errors;
    int beeps = 0;
    std::vector<PlayedSound> sounds;
    std::vector<std::string> opened;
    // Every wait that let events run, in milliseconds.
    std::vector<std::int64_t> waits;
    std::int64_t sleptMilliseconds = 0;

    std::int64_t now = 1000;
    ScreenSize screenSize{1024, 768};
    ScreenArea availableArea{0, 0, 1024, 768};
    // Whether the program places its windows (as under X11), or the window
    // system does (as a Wayland compositor).
    bool placesWindows = true;
    // What every request to open a document comes to.
    OpenResult openResult = OpenResult::Opened;
    // Set to make Sound::Play throw, as a broken sound system would.
    bool soundThrows = false;

    // Work to run during the next waits that let events run, one per wait.
    std::deque<std::function<void()>> duringWaits;
    // Called at every message box, so a test can act while it is open.
    std::function<void(const std::string&)> onMessage;

    // Saves are real: the tests read back what was written.
    PosixSaveFiles saveFiles;

    // The player's settings, in memory.
    FakeSettingsStore settingsStore;

    Platform AsPlatform() {
        return Platform{*this, *this, *this, *this, *this, *this, saveFiles, settingsStore};
    }

    using MessageBoxes::ShowMessage;
    void ShowMessage(const std::string& text, const std::string& heard) override;
    void ShowError(const std::string& text) override;
    void Beep() override { ++beeps; }
    void Play(const std::string& path, bool wait) override;
    void PlayAfter(const std::string& path) override;
    std::int64_t Milliseconds() override { return now; }
    std::uint64_t Entropy() override { return 42; }
    void RunFor(std::int64_t milliseconds) override;
    void Sleep(std::int64_t milliseconds) override;
    ScreenSize Size() override { return screenSize; }
    ScreenArea AvailableArea() override { return availableArea; }
    bool PlacesWindows() override { return placesWindows; }
    OpenResult Open(const std::string& path) override {
        opened.push_back(path);
        return openResult;
    }
};

// An outer window rectangle that just holds its numbers.
class FakeWindow : public WindowGeometry {
public:
    int left = 0, top = 0, width = 0, height = 0;
    // Like a window system, no window grows beyond these (0: no limit).
    int maxWidth = 0, maxHeight = 0;
    std::vector<std::string> moves;  // "left" / "top" in the order they came
    FrameMargins countedFrame{4, 27, 4, 4};
    FrameMargins drawnFrame{4, 27, 4, 4};
    // Set by SetMaximised; a maximised window keeps its size numbers.
    bool maximised = false;

    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void SetLeft(int l) override {
        left = l;
        moves.push_back("left");
    }
    void SetTop(int t) override {
        top = t;
        moves.push_back("top");
    }
    void SetSize(int w, int h) override;
    FrameMargins CountedFrame() const override { return countedFrame; }
    FrameMargins DrawnFrame() const override { return drawnFrame; }
    void SetMaximised(bool m) override { maximised = m; }
};
