#pragma once
// A dynamic_cast that remembers its answers. Looking a component up by type casts every
// component of an object, and a cast that fails (the usual case) walks the class's bases
// comparing type names as text. The answer depends only on the object's dynamic type: where
// its T sits inside the whole object, or that it has none. So it is found once per pair of
// dynamic type and T and kept in a fixed table; a full table (never in practice) just casts.
//
// It relies on the position of a base inside an object being fixed by the object's type,
// which holds without virtual bases (none of the world's classes has one). The answers never
// go stale, so there is nothing to reset.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class CastCache {
public:
    // dynamic_cast<T*>(p), for a polymorphic `p` (null gives null).
    template <class T, class From>
    static T* As(From* p) {
        static_assert(std::is_polymorphic_v<From>);
        if (!p) return nullptr;
        const void* whole = dynamic_cast<const void*>(p);  // one read of the offset to the top
        const std::type_info& type = typeid(*p);
        // Each target keeps the answers for the last few types asked, which a search over one
        // object's components or one list mostly repeats, in a few hot lines of its own.
        Recent& recent = RecentOf<T>()[Slot(type)];
        std::ptrdiff_t offset = recent.offset;
        if (recent.type != &type) {
            if (!Find(type, typeid(T), offset)) {
                const void* cast = dynamic_cast<const T*>(p);
                offset = cast ? static_cast<const char*>(cast) - static_cast<const char*>(whole) : kNotA;
                Store(type, typeid(T), offset);
            }
            recent = {&type, offset};
        }
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(static_cast<const char*>(whole)) + offset);
    }

private:
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    static constexpr int kRecentBits = 6;
    static constexpr std::size_t kRecent = std::size_t{1} << kRecentBits;
    // The type_info objects of one translation unit lie side by side, so their addresses' low
    // bits repeat in steps; a multiplicative hash spreads them over the slots.
    static std::size_t Slot(const std::type_info& type) {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&type) * 0x9E3779B97F4A7C15ull) >>
                                        (64 - kRecentBits));
    }
    struct Recent {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    template <class T>
    static Recent* RecentOf() {
        static Recent recent[kRecent];
        return recent;
    }
    static bool Find(const std::type_info& type, const std::type_info& target, std::ptrdiff_t& offset);
    static void Store(const std::type_info& type, const std::type_info& target, std::ptrdiff_t offset);
};

}  // namespace engine
