#pragma once
// A named object in the world: a Transform plus the components attached to it, active or
// not. The World owns it; game code holds Ref<GameObject> and never deletes one itself.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string objectName);
    ~GameObject() override;

    Transform& GetTransform() { return *transformComponent; }
    const Transform& GetTransform() const { return *transformComponent; }
    World& GetWorld() const { return *ownerWorld; }

    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transformComponent->Children())
            if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transformComponent->Children())
            child->GetGameObject().GetComponentsInChildren(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    bool dontDestroyOnLoad = false;
    // Physics layer, 0 to 31: it picks what the object's colliders collide with and which
    // query masks find them.
    int layer = 0;

private:
    friend class World;
    friend class Behaviour;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void MarkDestroyPending();
    // Walks the subtree after an activation change, calling the hooks in parent-first order.
    void PropagateActivation(bool nowActive);
    void ActivateBehaviour(Behaviour& b);
    void DeactivateBehaviour(Behaviour& b);

    World* ownerWorld;
    bool active = true;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
