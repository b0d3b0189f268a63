#pragma once
// Mine counts, the reveal pause and level titles depend on 80-bit extended
// arithmetic and on rounding halves to the even neighbour.
#include <cfloat>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64,
              "long double must be the 80-bit extended type (64-bit significand); "
              "mine counts depend on it");

using Extended = long double;

// Rounds to the nearest integer, a half going to the even neighbour.
std::int64_t RoundHalfEven(Extended value);

// Round(squares / 100 * percent) in extended precision, the division first.
std::int64_t MinesForDensity(std::int64_t squares, std::int64_t percent);
