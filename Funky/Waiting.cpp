#include <cmath>

#include "Funky/Funky.h"

void WaitSeconds(Funky& funky, double seconds, bool noMessages) {
    if (!(seconds > 0)) return;
    Clock& clock = funky.platform.clock;
    const std::int64_t start = clock.Milliseconds();
    // The pauses are single-precision figures such as 0.045f; a whisker
    // above a whole millisecond still means that millisecond.
    const auto wanted = static_cast<std::int64_t>(std::ceil(seconds * 1000.0 - 1e-4));
    for (;;) {
        const std::int64_t left = wanted - (clock.Milliseconds() - start);
        if (left <= 0) return;
        if (noMessages)
            funky.platform.events.Sleep(left);
        else
            funky.platform.events.RunFor(left);
    }
}
