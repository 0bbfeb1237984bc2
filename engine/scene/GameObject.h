#pragma once
// A named object in the world: a Transform plus the components attached to it, active or
// not. The World owns it; game code holds Ref<GameObject> and never deletes one itself.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/CastCache.h"
#include "engine/scene/PoolAllocator.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;

// Deletes a component, except an object's own transform, which lives inside the object.
struct ComponentDelete {
    void operator()(Component* c) const;
};
using ComponentPtr = std::unique_ptr<Component, ComponentDelete>;
using ComponentList = std::vector<ComponentPtr, PoolAllocator<ComponentPtr>>;

class GameObject : public Object {
public:
    // Made by World::CreateObject, which hands its name over.
    GameObject(World& world, std::string&& objectName);
    ~GameObject() override;

    Transform& GetTransform() { return ownTransform; }
    const Transform& GetTransform() const { return ownTransform; }
    World& GetWorld() const { return *ownerWorld; }

    bool ActiveSelf() const { return active; }
    // Kept for the whole subtree at every change (SetActive, SetParent) before any hook runs, so
    // it reads as a walk up the parents would, without the walk.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        if constexpr (std::is_base_of_v<Behaviour, T>)
            ref.Behaviour::frameHooks = Behaviour::FrameHooksOf<T>();
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = CastCache::As<T>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }

    // Appends every live component of type T on this object, in attachment order.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components)
            if (auto* t = CastCache::As<T>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    }

    // Depth first, this object before its children. Without includeInactive an inactive
    // object is skipped with its whole subtree, as engines do.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transformComponent->Children())
            if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Appends to `out` (it is not cleared), so one list can gather from several roots.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        GetComponents(out);
        for (Transform* child : transformComponent->Children())
            child->GetGameObject().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }

    // This object first, then up through its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transformComponent; t; t = t->Parent()) {
            const GameObject& go = t->GetGameObject();
            if (!includeInactive && !go.ActiveInHierarchy()) continue;
            if (auto* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const ComponentList& Components() const { return components; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    std::string name;
    std::string tag = "Untagged";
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
    // After its parent changed: takes the parent's activity and runs the hooks if that changes it.
    void RefreshActivityFromParent();
    // Sets the flag on this object and every descendant active in itself.
    void SetHierarchyActivity(bool value);
    void ActivateBehaviour(Behaviour& b);
    void DeactivateBehaviour(Behaviour& b);

    World* ownerWorld;
    bool active = true;
    bool activeInHierarchy = true;
    bool deleting = false;  // taken off the world's list at the end of this flush
    // How many of the components are behaviours: the activation walks pass over the many
    // objects without one, reading none of their components.
    uint32_t behaviourCount = 0;
    // Inside the object, so that an object is one allocation less; it goes after every other
    // component, as it came before them.
    Transform ownTransform;
    Transform* transformComponent = &ownTransform;
    ComponentList components;
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
void Component::GetComponents(std::vector<T*>& out) const {
    owner->GetComponents(out);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    owner->GetComponentsInChildren(out, includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
