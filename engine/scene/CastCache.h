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
        std::ptrdiff_t offset = 0;
        if (!Find(typeid(*p), typeid(T), offset)) {
            const void* cast = dynamic_cast<const T*>(p);
            offset = cast ? static_cast<const char*>(cast) - static_cast<const char*>(whole) : kNotA;
            Store(typeid(*p), typeid(T), offset);
        }
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(static_cast<const char*>(whole)) + offset);
    }

private:
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    static bool Find(const std::type_info& type, const std::type_info& target, std::ptrdiff_t& offset);
    static void Store(const std::type_info& type, const std::type_info& target, std::ptrdiff_t offset);
};

}  // namespace engine
