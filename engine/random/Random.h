#pragma once
// The global random generator. Draws are made by our own arithmetic on a 32-bit Mersenne
// Twister, so a seed gives the same sequence on every standard library.
//
// A test can also script the draws: queued integers answer the next integer draws and queued
// floats the next float draws, in order, as the results themselves (not mapped into the asked
// range); once a queue runs dry the generator answers again, from where it was, since a scripted
// draw does not advance it. The draw counts tell how many draws an operation took.
#include <cstdint>
#include <initializer_list>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty,
    // which is no draw.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [a, b], both ends included; the order of a and b does not matter.
    static float Range(float a, float b);
    // Float in [0, 1].
    static float Value();

    // Appended to what is still queued.
    static void QueueIntDraws(std::initializer_list<int> values);
    static void QueueFloatDraws(std::initializer_list<float> values);
    static void ClearQueuedDraws();
    static int QueuedIntDrawsLeft();
    static int QueuedFloatDrawsLeft();

    // Draws since start-up, queued ones included; reseeding does not reset them.
    static uint64_t IntDrawCount();
    static uint64_t FloatDrawCount();
    static uint64_t DrawCount() { return IntDrawCount() + FloatDrawCount(); }

    // The sequence of a fresh start-up, with no draws queued or counted.
    static void ResetStatics();
};

}  // namespace engine
