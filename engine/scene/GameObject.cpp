#include "engine/scene/GameObject.h"

#include <vector>

#include "engine/scene/World.h"

namespace engine {
namespace {
// The activation walk visits children from a copy, as a hook may reparent or create objects.
// The copies share this one scratch list down the recursion: each call appends its children,
// walks them by index (a nested call may grow the list) and drops them again, so once the
// list has grown to the deepest hierarchy, switching an object on or off allocates nothing.
constinit std::vector<Transform*> activationVisits;
}  // namespace

void ComponentDelete::operator()(Component* c) const {
    if (c != &c->GetGameObject().GetTransform()) delete c;
}

GameObject::GameObject(World& world, std::string&& objectName) : name(std::move(objectName)), ownerWorld(&world) {
    // Room for the transform and the few components most objects get, so that adding them
    // does not regrow the list twice.
    components.reserve(4);
    ownTransform.owner = this;
    components.emplace_back(&ownTransform);
}

GameObject::~GameObject() {
    // Components go newest first; the Transform, created first, goes last (with the object).
    while (!components.empty())
        components.pop_back();
}

void GameObject::MarkDestroyPending() {
    destroyPending = true;
    for (const auto& c : components) {
        c->destroyPending = true;
        if (auto* b = Behaviour::Of(c.get())) ownerWorld->RefreshRuns(*b);
    }
    for (Transform* child : transformComponent->Children())
        child->GetGameObject().MarkDestroyPending();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    components.emplace_back(component.release());
    auto* b = Behaviour::Of(c);
    if (!b) return;
    ++behaviourCount;
    ownerWorld->RegisterBehaviour(b);
    if (ActiveInHierarchy()) ActivateBehaviour(*b);
}

void GameObject::ActivateBehaviour(Behaviour& b) {
    if (!b.awoken) {
        b.awoken = true;
        b.Awake();
        // Awake may have deactivated the object or disabled the behaviour.
        if (!ActiveInHierarchy() || b.IsDestroyPending()) return;
    }
    if (b.enabledFlag && !b.enableNotified) {
        b.enableNotified = true;
        ownerWorld->RefreshRuns(b);
        if (!b.started) ownerWorld->startsPending = true;
        b.OnEnable();
    }
}

void GameObject::DeactivateBehaviour(Behaviour& b) {
    if (b.hostedRoutine) ownerWorld->Routines().StopAll(&b);
    if (b.enableNotified) {
        b.enableNotified = false;
        ownerWorld->RefreshRuns(b);
        b.OnDisable();
    }
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    const Transform* parent = transformComponent->Parent();
    const bool after = value && (!parent || parent->GetGameObject().activeInHierarchy);
    if (after == activeInHierarchy) return;
    SetHierarchyActivity(after);
    PropagateActivation(after);
}

void GameObject::RefreshActivityFromParent() {
    const Transform* parent = transformComponent->Parent();
    const bool after = active && (!parent || parent->GetGameObject().activeInHierarchy);
    if (after == activeInHierarchy) return;
    SetHierarchyActivity(after);
    // A new object placed under a hidden parent has neither behaviours nor children to tell.
    if (behaviourCount || !transformComponent->Children().empty()) PropagateActivation(after);
}

void GameObject::SetHierarchyActivity(bool value) {
    activeInHierarchy = value;
    // An object inactive in itself stays inactive, and so does everything below it.
    for (Transform* child : transformComponent->Children())
        if (GameObject& go = child->GetGameObject(); go.active) go.SetHierarchyActivity(value);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (behaviourCount && nowActive) {
        for (size_t i = 0; i < components.size(); ++i)
            if (auto* b = Behaviour::Of(components[i].get()); b && !b->IsDestroyPending()) {
                if (!ActiveInHierarchy()) return;
                ActivateBehaviour(*b);
            }
    } else if (behaviourCount) {
        for (size_t i = 0; i < components.size(); ++i)
            if (auto* b = Behaviour::Of(components[i].get())) DeactivateBehaviour(*b);
    }
    std::vector<Transform*>& visiting = activationVisits;
    const Transform::ChildList& children = transformComponent->Children();
    const size_t first = visiting.size();
    visiting.insert(visiting.end(), children.begin(), children.end());
    const size_t end = visiting.size();
    for (size_t i = first; i < end; ++i) {
        GameObject& go = visiting[i]->GetGameObject();
        if (go.active && go.ActiveInHierarchy() == nowActive) go.PropagateActivation(nowActive);
    }
    visiting.resize(first);
}

}  // namespace engine
