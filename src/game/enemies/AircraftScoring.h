#pragma once

namespace radarline {

// The arithmetic of a kill, in 32-bit floats as the game has always done it, with the conversions to
// whole numbers made safe: a value past the int range, infinite or NaN (a size of exactly -0.5 divides
// by zero) must not become undefined behaviour.
namespace aircraft_scoring {

// Truncates toward zero; NaN gives 0, values beyond the int range stop at its ends.
int truncate(float value);

// trunc(coefficient x speed / (2 x size + 1)), each operation rounded to 32 bits in that order.
int basePoints(float coefficient, float speed, float size);

// The hit-rate multiplier, 0 to 10 for rates of 0 to 100 percent.
int rateMultiplier(float rate);

// 2 x b, held to the int range.
int twice(int basePoints);

// b x m, held to the int range; with `fallbackToBase`, b when the product is 0.
int killValue(int basePoints, int multiplier, bool fallbackToBase);

} // namespace aircraft_scoring
} // namespace radarline
