#pragma once
// The id of a parameter, state, tag or transition name: a 32-bit FNV-1a hash of its text,
// so ids can be made once (even at compile time) and compared without strings per frame.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int StringToHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
