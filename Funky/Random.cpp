/*
 * Supplies the game's random numbers from the one generator held in Funky.
 */
#include "Funky/Funky.h"

std::int32_t RandomSource::Below(std::int64_t n) {
    // Avoids a distribution whose upper bound lies below its lower one.
    if (n <= 1) return 0;
    std::uniform_int_distribution<std::int64_t> pick(0, n - 1);
    return static_cast<std::int32_t>(pick(engine_));
}

std::int32_t RandomBetween(Funky& funky, std::int32_t low, std::int32_t high) {
    // Both ends are included: 1 to 15 gives a span of 15, and Below adds 0 to 14.
    const std::int64_t span = static_cast<std::int64_t>(high) - low + 1;
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(funky.random.Below(span)));
}

void ReseedRandom(Funky& funky) {
    const std::uint64_t t = funky.platform.clock.Entropy();
    const auto ms = static_cast<std::uint64_t>(funky.platform.clock.Milliseconds());
    funky.random.Seed(t * 1000003ULL ^ ms);
}
