#pragma once
// While the application object opens the screen: when Qt cannot open it
// (no DISPLAY, or one that points nowhere), the game says so in one German
// line on the terminal and ends with status 1, instead of Qt's English
// words and an abort with a core dump.
class ScreenOpening {
public:
    ScreenOpening();
    ~ScreenOpening();
    ScreenOpening(const ScreenOpening&) = delete;
    ScreenOpening& operator=(const ScreenOpening&) = delete;

    // The screen is open; Qt's messages go their usual way again.
    void Done();

private:
    bool done_ = false;
};
