/*
 * Keeps three separate name-to-factory maps, for prefabs, component kinds and object kinds, and
 * builds objects by looking a name up and calling what it finds. Static Kind objects fill the two
 * kind maps before main, while Register fills the prefab map at run time. The building calls log
 * an unknown name and return null; the Is... queries just answer false.
 */
#include "engine/resources/Prefabs.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// A function-local static is built on first use, so it is ready whichever file's static
// initialisers run first. std::less<> lets a string_view be looked up without making a
// std::string.
std::map<std::string, Prefabs::Factory, std::less<>>& Table() {
    static std::map<std::string, Prefabs::Factory, std::less<>> table;
    return table;
}
std::map<std::string, Prefabs::ComponentFactory, std::less<>>& ComponentKinds() {
    static std::map<std::string, Prefabs::ComponentFactory, std::less<>> kinds;
    return kinds;
}
std::map<std::string, Prefabs::KindFactory, std::less<>>& ObjectKinds() {
    static std::map<std::string, Prefabs::KindFactory, std::less<>> kinds;
    return kinds;
}
}  // namespace

// No logging here: this runs before main, when the log may not exist yet.
Prefabs::Kind::Kind(const char* name, ComponentFactory factory) {
    ComponentKinds().insert_or_assign(name, factory);
}

Prefabs::Kind::Kind(const char* name, KindFactory factory) {
    ObjectKinds().insert_or_assign(name, std::move(factory));
}

bool Prefabs::IsComponentKind(std::string_view name) {
    return ComponentKinds().find(name) != ComponentKinds().end();
}

bool Prefabs::IsObjectKind(std::string_view name) {
    return ObjectKinds().find(name) != ObjectKinds().end();
}

Component* Prefabs::AddKind(std::string_view name, GameObject& object) {
    const auto it = ComponentKinds().find(name);
    if (it == ComponentKinds().end()) {
        Log::Error(fmt::format("Component kind '{}' is not registered", name));
        return nullptr;
    }
    // The factory returns a reference, so past the lookup the result is not null.
    return &it->second(object);
}

GameObject* Prefabs::InstantiateKind(std::string_view name, Transform& parent, const PrefabArgs& args) {
    const auto it = ObjectKinds().find(name);
    if (it == ObjectKinds().end()) {
        Log::Error(fmt::format("Object kind '{}' is not registered", name));
        return nullptr;
    }
    return &it->second(parent.GetGameObject().GetWorld(), &parent, args);
}

// An empty factory is refused before the table is touched, so an earlier registration under that
// name stays in force.
void Prefabs::Register(std::string name, Factory factory) {
    if (!factory) {
        Log::Error(fmt::format("Prefab '{}' was registered without a factory", name));
        return;
    }
    auto& table = Table();
    if (table.contains(name))
        Log::Warning(fmt::format("Prefab '{}' was registered twice; the last one counts", name));
    table.insert_or_assign(std::move(name), std::move(factory));
}

bool Prefabs::IsRegistered(std::string_view name) {
    return Table().find(name) != Table().end();
}

GameObject* Prefabs::Instantiate(std::string_view name, Transform* parent) {
    const auto it = Table().find(name);
    if (it == Table().end()) {
        Log::Error(fmt::format("Prefab '{}' is not registered", name));
        return nullptr;
    }
    // A parent's own world wins over the current one, so a child is built in the same world as its
    // parent.
    World* world = parent ? &parent->GetGameObject().GetWorld() : World::CurrentOrNull();
    if (!world) {
        Log::Error(fmt::format("Prefab '{}' needs a world to be instantiated in", name));
        return nullptr;
    }
    return &it->second(*world, parent);
}

GameObject* Prefabs::Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                                 Transform* parent) {
    GameObject* root = Instantiate(name, parent);
    if (!root) return nullptr;
    // Set after the factory has run, so these values replace any placement it gave the root.
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    return root;
}

void Prefabs::ReportMissingComponent(GameObject& root, std::string_view name) {
    Log::Error(fmt::format("Prefab '{}' has no component of the requested type on its root", name));
    // The tree is already built by the time the component is found missing, so it is destroyed
    // here; the caller gets only null and could not do it.
    root.GetWorld().Destroy(&root);
}

// The kind maps are left alone: their static Kind objects are constructed once per process and
// would not register again.
void Prefabs::ResetStatics() {
    Table().clear();
}

}  // namespace engine
