/*
 * Answers random draws from one process-wide generator, or from queues of scripted results when
 * these hold anything. Generator state, queues and counters live in function-local statics, made
 * at first use. Each draw is counted and looks in its queue before it touches the generator.
 * Nothing here locks.
 */
#include "engine/random/Random.h"

#include <random>
#include <vector>

namespace engine {
namespace {
constexpr uint32_t kStartSeed = 0x5eed1234u;

std::mt19937& Generator() {
    static std::mt19937 gen(kStartSeed);
    return gen;
}

// Read by index rather than popped, so a draw never moves memory; emptied once read out.
template <class T>
struct DrawQueue {
    std::vector<T> values;
    size_t next = 0;

    bool Take(T& out) {
        if (next >= values.size()) return false;
        out = values[next++];
        // Reading the last value empties the queue, so a later Append starts again at index 0.
        if (next == values.size()) Clear();
        return true;
    }
    void Append(std::initializer_list<T> more) { values.insert(values.end(), more); }
    void Clear() {
        values.clear();
        next = 0;
    }
    int Left() const { return static_cast<int>(values.size() - next); }
};

struct State {
    DrawQueue<int> ints;
    DrawQueue<float> floats;
    uint64_t intDraws = 0;
    uint64_t floatDraws = 0;
};

State& Drawn() {
    static State state;
    return state;
}
}  // namespace

void Random::ResetStatics() {
    Generator().seed(kStartSeed);
    Drawn() = State{};
}

// Reseeds the generator only; queued draws and counts stay, unlike in ResetStatics.
void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    State& s = Drawn();
    ++s.intDraws;
    if (int queued = 0; s.ints.Take(queued)) return queued;
    // Widened before subtracting, because the distance from the lowest to the highest int
    // overflows an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw unbiased.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // For Range(0, 6) the span is 6 and 2^32 % 6 is 4, so the top four generator values are drawn
    // again and each result keeps an equal share.
    uint64_t r;
    do
        r = Generator()();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Value() {
    State& s = Drawn();
    ++s.floatDraws;
    if (float queued = 0.0f; s.floats.Take(queued)) return queued;
    // 24 bits spread over [0, 1] with both ends reachable.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    State& s = Drawn();
    // Taken here because Value() would also use the queue, but its result would then be scaled
    // into a..b. Value() counts its own draw, so only this branch adds one.
    if (float queued = 0.0f; s.floats.Take(queued)) {
        ++s.floatDraws;
        return queued;
    }
    const float t = Value();
    return a + (b - a) * t;
}

void Random::QueueIntDraws(std::initializer_list<int> values) {
    Drawn().ints.Append(values);
}

void Random::QueueFloatDraws(std::initializer_list<float> values) {
    Drawn().floats.Append(values);
}

void Random::ClearQueuedDraws() {
    Drawn().ints.Clear();
    Drawn().floats.Clear();
}

int Random::QueuedIntDrawsLeft() {
    return Drawn().ints.Left();
}

int Random::QueuedFloatDrawsLeft() {
    return Drawn().floats.Left();
}

uint64_t Random::IntDrawCount() {
    return Drawn().intDraws;
}

uint64_t Random::FloatDrawCount() {
    return Drawn().floatDraws;
}

}  // namespace engine
