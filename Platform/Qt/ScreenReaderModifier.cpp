#include "Platform/Qt/ScreenReaderModifier.h"

#include <QAccessible>
#include <QKeyEvent>
#include <chrono>

#include "Platform/Platform.h"

namespace {

bool IsModifierKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Insert || key.key() == Qt::Key_CapsLock;
}

}  // namespace

ScreenReaderModifier::ScreenReaderModifier() = default;

void ScreenReaderModifier::SetClock(Clock* clock) { clock_ = clock; }

std::int64_t ScreenReaderModifier::Now() {
    if (clock_ != nullptr) return clock_->Milliseconds();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool ScreenReaderModifier::Held() {
    if (held_ && Now() - pressedAt_ > kHeldAtMost) held_ = false;
    return held_;
}

void ScreenReaderModifier::See(QEvent* event) {
    if (event->type() == QEvent::ApplicationDeactivate) held_ = false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return;
    // Keys the program sends itself were marked, or not, as they came.
    if (!event->spontaneous()) return;
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsModifierKey(*key)) {
        // A held key repeats as presses and releases marked as repeats:
        // each press starts the time anew, only the last release ends it.
        if (event->type() == QEvent::KeyPress) {
            held_ = true;
            pressedAt_ = Now();
        } else if (!key->isAutoRepeat()) {
            held_ = false;
        }
        return;
    }
    if (QAccessible::isActive() && Held())
        key->setModifiers(key->modifiers() | Qt::GroupSwitchModifier);
}

bool ScreenReaderModifier::IsMarked(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::GroupSwitchModifier);
}
