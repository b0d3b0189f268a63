#pragma once
// Runs an event handler; an exception that escapes it is shown in the
// application's error box and the game goes on.
#include <exception>
#include <utility>

#include "Platform/Platform.h"

template <typename Handler>
void Guarded(MessageBoxes& messages, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        messages.ShowError(e.what());
    } catch (...) {
        messages.ShowError("Unbekannter Fehler.");
    }
}

// What each window's handlers run under: Run(handler) shows an exception
// that escapes the handler in the error box, and the game goes on.
class GuardedHandlers {
protected:
    explicit GuardedHandlers(MessageBoxes& messages) : messages_(messages) {}

    template <typename Handler>
    void Run(Handler&& handler) {
        Guarded(messages_, std::forward<Handler>(handler));
    }

private:
    MessageBoxes& messages_;
};
