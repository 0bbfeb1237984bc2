#include "engine/resources/Prefabs.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
std::map<std::string, Prefabs::Factory, std::less<>>& Table() {
    static std::map<std::string, Prefabs::Factory, std::less<>> table;
    return table;
}
}  // namespace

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
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    return root;
}

void Prefabs::ReportMissingComponent(GameObject& root, std::string_view name) {
    Log::Error(fmt::format("Prefab '{}' has no component of the requested type on its root", name));
    root.GetWorld().Destroy(&root);
}

void Prefabs::ResetStatics() {
    Table().clear();
}

}  // namespace engine
