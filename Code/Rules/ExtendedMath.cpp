/*
 * Rounds extended values half to even and derives mine counts from a percentage that way: 150
 * squares at 15 percent give 22.5, hence 22.
 */
#include "Code/Rules/ExtendedMath.h"

#include <cmath>

std::int64_t RoundHalfEven(Extended value) {
    Extended whole = std::floor(value);
    const Extended fraction = value - whole;
    // Since floor goes downwards, negative halves work too: -1.5 gives -2.
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    return static_cast<std::int64_t>(whole);
}

std::int64_t MinesForDensity(std::int64_t squares, std::int64_t percent) {
    // volatile keeps the compiler from fusing or reordering the two steps.
    volatile Extended share = static_cast<Extended>(squares) / 100.0L;
    volatile Extended mines = share * static_cast<Extended>(percent);
    return RoundHalfEven(mines);
}
