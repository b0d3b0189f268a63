/*
 * Calls are logged before a hook or queued work runs, so code that re-enters the fake finds its
 * own call already recorded; both waits advance one shared clock, but only RunFor runs queued
 * work.
 */
#include "Platform/Fake/FakePlatform.h"

#include <stdexcept>

void FakePlatform::ShowMessage(const std::string& text, const std::string& heard) {
    messages.push_back(text);
    heardMessages.push_back(heard);
    if (onMessage) onMessage(text);
}

void FakePlatform::ShowError(const std::string& text) { errors.push_back(text); }

void FakePlatform::Play(const std::string& path, bool wait) {
    // Thrown before the push, so a failed sound leaves no entry in sounds.
    if (soundThrows) throw std::runtime_error("sound system broken");
    sounds.push_back({path, wait});
}

void FakePlatform::PlayAfter(const std::string& path) {
    if (soundThrows) throw std::runtime_error("sound system broken");
    sounds.push_back({path, false, true});
}

void FakePlatform::RunFor(std::int64_t milliseconds) {
    waits.push_back(milliseconds);
    now += milliseconds;
    if (!duringWaits.empty()) {
        auto work = std::move(duringWaits.front());
        // Popped before it runs, so work that itself calls RunFor gets the next entry, not itself
        // again; an empty entry just uses up one wait.
        duringWaits.pop_front();
        if (work) work();
    }
}

void FakePlatform::Sleep(std::int64_t milliseconds) {
    sleptMilliseconds += milliseconds;
    now += milliseconds;
}

void FakeWindow::SetSize(int w, int h) {
    // Each side is capped alone: with maxWidth 800 and maxHeight 0, asking for 1000 x 900 gives
    // 800 x 900.
    width = maxWidth > 0 && w > maxWidth ? maxWidth : w;
    height = maxHeight > 0 && h > maxHeight ? maxHeight : h;
}
