#include "engine/scene/GameObject.h"

#include "engine/scene/World.h"

namespace engine {

namespace {
// The children being visited by the activations under way, each call on its own stretch at the
// end. Kept between calls, so showing and hiding an object with children allocates nothing
// once the buffer has grown; it is empty whenever no activation runs, so nothing needs reset.
std::vector<Transform*>& ActivationChildren() {
    static std::vector<Transform*> children;
    return children;
}
}  // namespace

GameObject::GameObject(World& world, std::string objectName) : ownerWorld(&world) {
    name = std::move(objectName);
    auto t = std::make_unique<Transform>();
    t->owner = this;
    transformComponent = t.get();
    components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go newest first; the Transform, created first, goes last.
    while (!components.empty())
        components.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = transformComponent; t; t = t->Parent())
        if (!t->GetGameObject().active) return false;
    return true;
}

void GameObject::MarkDestroyPending() {
    destroyPending = true;
    for (const auto& c : components)
        c->destroyPending = true;
    for (Transform* child : transformComponent->Children())
        child->GetGameObject().MarkDestroyPending();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    components.push_back(std::move(component));
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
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
        b.OnEnable();
    }
}

void GameObject::DeactivateBehaviour(Behaviour& b) {
    ownerWorld->Routines().StopAll(&b);
    if (b.enableNotified) {
        b.enableNotified = false;
        b.OnDisable();
    }
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    const bool before = ActiveInHierarchy();
    active = value;
    const bool after = ActiveInHierarchy();
    if (before != after) PropagateActivation(after);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (nowActive) {
        for (size_t i = 0; i < components.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(components[i].get()); b && !b->IsDestroyPending()) {
                if (!ActiveInHierarchy()) return;
                ActivateBehaviour(*b);
            }
    } else {
        for (size_t i = 0; i < components.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(components[i].get())) DeactivateBehaviour(*b);
    }
    // Visited from a copy: a hook may reparent or create objects. Indexed, because the
    // nested calls append to the same buffer.
    std::vector<Transform*>& kids = ActivationChildren();
    const size_t first = kids.size();
    const std::vector<Transform*>& children = transformComponent->Children();
    kids.insert(kids.end(), children.begin(), children.end());
    const size_t last = kids.size();
    for (size_t i = first; i < last; ++i) {
        GameObject& go = kids[i]->GetGameObject();
        if (go.active && go.ActiveInHierarchy() == nowActive) go.PropagateActivation(nowActive);
    }
    kids.resize(first);
}

}  // namespace engine
