#pragma once
// The global random generator. Draws are made by our own arithmetic on a 32-bit Mersenne
// Twister, so a seed gives the same sequence on every standard library.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [a, b], both ends included; the order of a and b does not matter.
    static float Range(float a, float b);
    // Float in [0, 1].
    static float Value();
    // The sequence of a fresh start-up.
    static void ResetStatics();
};

}  // namespace engine
