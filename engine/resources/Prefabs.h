#pragma once
// Named factories that build an object tree in a world. Content registers them at start-up
// (enemies, projectiles, pooled effects, list cells) and game code instantiates them by
// name, as it would an authored prefab. The table is static state: ResetStatics clears it
// and content registers again.
//
// Kinds are the code that content names by kind in its tables: a class of component (an
// enemy, a body part) or a factory of a small tree (a weapon, a projectile). Each kind
// registers itself from its own file with a static Kind, so a builder reads the kind from
// data instead of switching on names, and a new kind is a new file. Kinds are looked up apart
// from the prefabs (a monster's prefab may bear its class's name) and outlive ResetStatics:
// they are code, not content.
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Component;
class World;

// What a builder hands a kind's factory: the record it builds from. The factory casts it to
// the type its builder passes.
struct PrefabArgs {
    virtual ~PrefabArgs() = default;
};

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

    using ComponentFactory = Component& (*)(GameObject&);
    using KindFactory = std::function<GameObject&(World&, Transform* parent, const PrefabArgs& args)>;
    // Registers at static initialisation; a second kind under one name replaces the first.
    struct Kind {
        Kind(const char* name, ComponentFactory factory);
        Kind(const char* name, KindFactory factory);
    };
    template <class T>
    static Component& AddAs(GameObject& object) {
        return object.AddComponent<T>();
    }
    static bool IsComponentKind(std::string_view name);
    static bool IsObjectKind(std::string_view name);
    // The kind's component on the object; null (logged) for an unknown kind.
    static Component* AddKind(std::string_view name, GameObject& object);
    // The kind's tree under the parent, in its world; null (logged) for an unknown kind.
    static GameObject* InstantiateKind(std::string_view name, Transform& parent, const PrefabArgs& args);

    static void ResetStatics();

private:
    static void ReportMissingComponent(GameObject& root, std::string_view name);
};

}  // namespace engine
