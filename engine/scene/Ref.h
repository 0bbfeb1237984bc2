#pragma once
// A weak reference to a world object. Game code keeps these in fields and tests them before
// use: once the object is destroyed the reference reads as empty, so a stale reference is an
// early return and never a dangling pointer.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

// What a Ref watches: the object's life token. Its copies and releases are out of line, as the
// scene's builders make and copy thousands of refs, each of which inlined the shared count's
// code.
class RefLife {
public:
    RefLife() = default;
    explicit RefLife(const Object& object);
    RefLife(const RefLife& o) noexcept;
    RefLife(RefLife&& o) noexcept;
    RefLife& operator=(const RefLife& o) noexcept;
    RefLife& operator=(RefLife&& o) noexcept;
    ~RefLife();

    bool Expired() const { return token.expired(); }
    void Reset() noexcept;

private:
    std::weak_ptr<const char> token;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr(p) {
        if (p) life = RefLife(*p);
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : ptr(o.Get()) {
        if (ptr) life = o.Life();
    }

    T* Get() const { return (ptr && !life.Expired()) ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        ptr = nullptr;
        life.Reset();
    }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    const RefLife& Life() const { return life; }

private:
    T* ptr = nullptr;
    RefLife life;
};

}  // namespace engine
