#pragma once
// Named factories that build an object tree in a world. Content registers them at start-up
// (enemies, projectiles, pooled effects, list cells) and game code instantiates them by
// name, as it would an authored prefab. The table is static state: ResetStatics clears it
// and content registers again.
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

class World;

class Prefabs {
public:
    // Builds the prefab's root (and whatever it holds) in the world, under parent when one is
    // given, and returns the root.
    using Factory = std::function<GameObject&(World&, Transform* parent)>;

    // A second registration under a name replaces the first, with a log line.
    static void Register(std::string name, Factory factory);
    static bool IsRegistered(std::string_view name);

    // Into the parent's world, or the current one without a parent. An unknown name logs one
    // line and gives null.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    // The root is placed at a world position and rotation, parent or not.
    static GameObject* Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // The root's component T; null (logged, the object destroyed) when the root has none.
    template <class T>
    static T* Instantiate(std::string_view name, Transform* parent = nullptr) {
        GameObject* root = Instantiate(name, parent);
        if (!root) return nullptr;
        if (T* found = root->GetComponent<T>()) return found;
        ReportMissingComponent(*root, name);
        return nullptr;
    }

    static void ResetStatics();

private:
    static void ReportMissingComponent(GameObject& root, std::string_view name);
};

}  // namespace engine
