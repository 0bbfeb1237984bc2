#include "engine/random/Random.h"

#include <random>

namespace engine {
namespace {
constexpr uint32_t kStartSeed = 0x5eed1234u;

std::mt19937& Generator() {
    static std::mt19937 gen(kStartSeed);
    return gen;
}
}  // namespace

void Random::ResetStatics() {
    Generator().seed(kStartSeed);
}

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw unbiased.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do
        r = Generator()();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 bits spread over [0, 1] with both ends reachable.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    const float t = Value();
    return a + (b - a) * t;
}

}  // namespace engine
