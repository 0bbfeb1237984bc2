#pragma once
// A weak reference to a world object. Game code keeps these in fields and tests them before
// use: once the object is destroyed the reference reads as empty, so a stale reference is an
// early return and never a dangling pointer.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr(p) {
        if (p) life = p->LifeToken();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : ptr(o.Get()) {
        if (ptr) life = o.Token();
    }

    T* Get() const { return (ptr && !life.expired()) ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        ptr = nullptr;
        life.reset();
    }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    const std::weak_ptr<const char>& Token() const { return life; }

private:
    T* ptr = nullptr;
    std::weak_ptr<const char> life;
};

}  // namespace engine
