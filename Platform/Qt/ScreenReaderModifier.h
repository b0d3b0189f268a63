#pragma once
#include <cstdint>

class Clock;
class QEvent;
class QKeyEvent;

// Whether the screen reader's modifier key (Orca's Insert, also the
// keypad's, or Caps Lock in its laptop layout) is held, as the window
// system delivers the keys, before any event filter: Qt's bridge to the
// screen reader is one, and it hands every key to the screen reader first,
// dropping those it keeps. Orca 43 keeps its modifier key, so no window
// ever sees it, but hands on a key pressed with it that is no command of
// its own (Insert+Return in its desktop layout) as if it were pressed
// alone. While a screen reader listens, a key pressed while the modifier
// key is held is marked with Qt::GroupSwitchModifier, which the bridge
// does not pass to the screen reader and keeps in the copy it hands on;
// the board and the editor's box do nothing with a marked key, and take
// no key with a modifier other than Ctrl and Shift anyway.
//
// The modifier counts as held from its press until its release, and at
// most kHeldAtMost after its press (a new press starts the time anew): a
// screen reader may keep the release to itself. Orca 48 in its laptop
// layout hands each press of Caps Lock on to the game and keeps its
// release, with the keys pressed while it is held; without the bound every
// key after Caps Lock+Return would be the screen reader's until the
// window lost the keyboard. Leaving the application ends it too: the
// release may go to another program. The time is the clock's when the
// event is delivered, so keys that arrive late and together after a busy
// spell still count as held.
//
// Without a screen reader Insert and Caps Lock are no modifiers: nothing
// is marked.
class ScreenReaderModifier {
public:
    // The bound weighs two things. A chord's keys come well within a
    // second of the modifier's press, even pressed twice (Orca takes a
    // second press as a double one within half a second of the first).
    // And a screen reader that keeps the release (Orca 48) keeps the keys
    // pressed with the modifier as well, so what the bound decides there
    // is how long the board stays deaf to the player's next key after the
    // screen reader's command: no longer than the screen reader takes to
    // begin its answer and the player to hear it. A screen reader that
    // hands on the keys it does not want (Orca 43) hands on the release
    // too, which ends the hold however long it lasted.
    static constexpr std::int64_t kHeldAtMost = 1000;  // milliseconds

    // Reads the time from the steady clock.
    ScreenReaderModifier();
    // Reads the time from `clock` (a test's fake) instead; nullptr goes
    // back to the steady clock. The clock must outlive its use.
    void SetClock(Clock* clock);

    // Sees an event before anyone else: notes the modifier's press and
    // release and the application's deactivation, and marks a key
    // pressed or released while the modifier is held.
    void See(QEvent* event);

    // Whether the modifier counts as held now.
    bool Held();

    // Whether a key was marked as pressed with the screen reader's
    // modifier held.
    static bool IsMarked(const QKeyEvent& event);

private:
    std::int64_t Now();

    Clock* clock_ = nullptr;
    bool held_ = false;
    std::int64_t pressedAt_ = 0;
};
