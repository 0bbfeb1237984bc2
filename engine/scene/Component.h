#pragma once
// Something attached to a GameObject. Plain components (Transform, renderers) hold state;
// behaviours (Behaviour) also receive the frame hooks.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;

    // The same searches as on GameObject, starting from this component's object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Behaviour;
    GameObject* owner = nullptr;
    bool behaviour = false;  // set by Behaviour, so the activation walks need no cast
};

}  // namespace engine
