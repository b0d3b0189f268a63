#pragma once
// The services the game expects of the desktop, each a small interface.
// Platform/Qt implements them for the real game; Platform/Fake records
// them for tests. Nothing here depends on Qt.
#include <cstdint>
#include <string>

#include "Platform/SaveFiles.h"
#include "Platform/SettingsStore.h"

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // The plain box: the text, "OK", the application title as caption.
    // A screen reader reads `heard` in place of the text on screen: the
    // same news without the decoration, or with what the screen shows
    // beside the box.
    virtual void ShowMessage(const std::string& text, const std::string& heard) = 0;
    void ShowMessage(const std::string& text) { ShowMessage(text, text); }
    // The application's error box: error icon, "OK", application title.
    virtual void ShowError(const std::string& text) = 0;
    // The system's default beep.
    virtual void Beep() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a WAV file, cutting off one still playing. With wait set the
    // call returns when the sound has ended, taking no input meanwhile.
    // A missing or unplayable file, or no sound device, stays silent.
    virtual void Play(const std::string& path, bool wait) = 0;
    // Plays a WAV file once the one still playing has ended (at once when
    // none plays), returning at once; silent alike.
    virtual void PlayAfter(const std::string& path) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic milliseconds; never wraps in practice.
    virtual std::int64_t Milliseconds() = 0;
    // Seconds since the epoch, for reseeding the random generator.
    virtual std::uint64_t Entropy() = 0;
};

class EventLoop {
public:
    virtual ~EventLoop() = default;
    // Lets pending and arriving events run until the given number of
    // milliseconds has passed; waits without spinning.
    virtual void RunFor(std::int64_t milliseconds) = 0;
    // Blocks without processing any event.
    virtual void Sleep(std::int64_t milliseconds) = 0;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// A rectangle of the screen, in screen pixels.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual ScreenSize Size() = 0;
    // The part of the screen the desktop leaves to windows (without its
    // panels, as far as the window system tells).
    virtual ScreenArea AvailableArea() = 0;
    // Whether the window system lets a program place its windows. X11
    // does; a Wayland compositor places every window itself, and a move
    // asked for by the program has no effect.
    virtual bool PlacesWindows() = 0;
};

// What became of a request to open a document.
enum class OpenResult {
    Opened,      // handed to the desktop's program for it
    NoDocument,  // there is no such file
    NoProgram,   // the desktop has no program to open it with
};

class Shell {
public:
    virtual ~Shell() = default;
    // Asks the desktop to open a document with its default program.
    virtual OpenResult Open(const std::string& path) = 0;
};

// The frame around a window's client area, in pixels a side.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A window's outer rectangle in screen pixels, frame included.
class WindowGeometry {
public:
    virtual ~WindowGeometry() = default;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetLeft(int left) = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetSize(int width, int height) = 0;
    // The frame the outer rectangle above counts around the client area.
    virtual FrameMargins CountedFrame() const = 0;
    // The frame the window system really draws around the client area, as
    // it reports it (none before the window is first shown).
    virtual FrameMargins DrawnFrame() const = 0;
    // Asks the window system to make the window fill the available area
    // (maximised), or to give it back its own size.
    virtual void SetMaximised(bool maximised) = 0;
};

struct Platform {
    MessageBoxes& messages;
    Sound& sound;
    Clock& clock;
    EventLoop& events;
    Screen& screen;
    Shell& shell;
    SaveFiles& saveFiles;
    SettingsStore& settings;
};
