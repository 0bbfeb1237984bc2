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

    // Shared with every Ref to this object; it expires when the object is deleted.
    std::weak_ptr<const char> LifeToken() const { return life; }
    // True between Destroy() and the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyPending; }

    std::string name;

private:
    friend class World;
    friend class GameObject;
    std::shared_ptr<const char> life = std::make_shared<const char>('\0');
    bool destroyPending = false;
};

}  // namespace engine
