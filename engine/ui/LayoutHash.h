#pragma once
// A running fingerprint (FNV-1a) of the values a layout depends on. Layout controllers keep
// the one of their last layout and lay out again only when it differs, so a settled
// interface costs a few comparisons a frame and allocates nothing.
#include <cstdint>
#include <cstring>

#include "engine/math/Vector3.h"

namespace engine {

struct LayoutHash {
    uint64_t value = 14695981039346656037ull;

    void Mix(uint64_t bits) {
        for (int i = 0; i < 8; ++i) {
            value ^= (bits >> (i * 8)) & 0xFFu;
            value *= 1099511628211ull;
        }
    }
    void Add(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Mix(bits);
    }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void AddPointer(const void* p) { Mix(reinterpret_cast<uintptr_t>(p)); }
};

}  // namespace engine
