#pragma once
// Something attached to a GameObject. Plain components (Transform, renderers) hold state;
// behaviours (Behaviour) also receive the frame hooks.
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    GameObject* owner = nullptr;
};

}  // namespace engine
