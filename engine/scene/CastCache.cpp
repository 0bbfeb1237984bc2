/*
 * Keeps cast offsets in a fixed table keyed by dynamic type and target. Find and Store probe the
 * same slots from the pair's home, and entries are never removed, so the first empty slot proves
 * the pair isn't stored.
 */
#include "engine/scene/CastCache.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

struct Answer {
    const std::type_info* type = nullptr;
    const std::type_info* target = nullptr;
    std::ptrdiff_t offset = 0;
};

// A few hundred classes meet a few dozen lookups each; keyed by the type_info addresses,
// with open addressing over a short probe.
constexpr size_t kSlots = 8192;
constexpr size_t kProbe = 16;
std::array<Answer, kSlots> answers;

size_t Home(const std::type_info& type, const std::type_info& target) {
    const auto a = reinterpret_cast<std::uintptr_t>(&type);
    const auto b = reinterpret_cast<std::uintptr_t>(&target);
    const std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
    return static_cast<size_t>(h >> 40) % kSlots;
}

}  // namespace

bool CastCache::Find(const std::type_info& type, const std::type_info& target, std::ptrdiff_t& offset) {
    const size_t home = Home(type, target);
    for (size_t i = 0; i < kProbe; ++i) {
        // The probe wraps round the end: from home 8190 it reads 8190, 8191, then 0 to 13.
        const Answer& a = answers[(home + i) % kSlots];
        if (!a.type) return false;
        if (a.type == &type && a.target == &target) {
            offset = a.offset;
            return true;
        }
    }
    return false;
}

void CastCache::Store(const std::type_info& type, const std::type_info& target, std::ptrdiff_t offset) {
    const size_t home = Home(type, target);
    for (size_t i = 0; i < kProbe; ++i) {
        Answer& a = answers[(home + i) % kSlots];
        // The pair itself isn't looked for, so call this only after Find has missed. With all 16
        // slots taken the answer is dropped.
        if (a.type) continue;
        a = {&type, &target, offset};
        return;
    }
}

}  // namespace engine
