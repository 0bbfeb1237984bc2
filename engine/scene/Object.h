#pragma once
// Base of everything the world owns (objects and components). It carries the life token
// that weak references watch, so a reference to a destroyed object reads as empty.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Shared with every Ref to this object; it expires when the object is deleted. Made when
    // the first Ref asks for it: most objects and components are never referenced, and a
    // token each was a fifth of a scene's allocations.
    std::weak_ptr<const char> LifeToken() const {
        if (!life) life = std::make_shared<const char>('\0');
        return life;
    }
    // True between Destroy() and the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyPending; }

    std::string name;

private:
    friend class World;
    friend class GameObject;
    mutable std::shared_ptr<const char> life;
    bool destroyPending = false;
};

}  // namespace engine
