#include <cmath>

#include "Funky/Funky.h"

void WaitSeconds(Funky& funky, double seconds, bool noMessages) {
    if (!(seconds > 0)) return;
    Clock& clock = funky.platform.clock;
    const std::int64_t start = clock.Milliseconds();
    const auto wanted = static_cast<std::int64_t>(std::ceil(seconds * 1000.0));
    for (;;) {
        const std::int64_t left = wanted - (clock.Milliseconds() - start);
        if (left <= 0) return;
        if (noMessages)
            funky.platform.events.Sleep(left);
        else
            funky.platform.events.RunFor(left);
    }
}
