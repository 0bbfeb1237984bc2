#pragma once
// Owns every scene object and runs one frame in a fixed order: input, fixed steps, Update,
// routines waiting for the next frame or for time, the engine's systems (animators, particles, trails),
// LateUpdate, drawing, routines waiting for the end of the frame, then the destruction of
// what was destroyed in the frame.
// The clock is driven from outside: Step(realDelta) is one frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldModule.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that game code reaches through static calls; the newest one constructed.
    static World& Current();
    static World* CurrentOrNull() { return current; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Takes effect at the end of the frame; a GameObject takes its children with it.
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject& object) { object.dontDestroyOnLoad = true; }
    // Destroys every root object not marked to survive, as a scene load does.
    void LoadScene();
    // A scene load in the background whose activation waits until allowed: at the end of the
    // first frame that finds it allowed, the old scene goes (LoadScene) and `build` makes the
    // new one; then isDone. A second load replaces one not yet done.
    struct AsyncOperation {
        bool allowSceneActivation = false;
        bool isDone = false;
    };
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::function<void(World&)> build);

    void Step(float realDelta);
    void SetApplicationPause(bool paused);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Behaviour* b : behaviours) {
            if (!b || b->IsDestroyPending()) continue;
            if (!includeInactive && !b->GetGameObject().ActiveInHierarchy()) continue;
            if (auto* t = CastCache::As<T>(b)) return t;
        }
        return nullptr;
    }
    // Every behaviour of type T, in creation order.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Behaviour* b : behaviours) {
            if (!b || b->IsDestroyPending()) continue;
            if (!includeInactive && !b->GetGameObject().ActiveInHierarchy()) continue;
            if (auto* t = CastCache::As<T>(b)) out.push_back(t);
        }
    }
    GameObject* Find(const std::string& objectName) const;

    RoutineScheduler& Routines() { return scheduler; }
    // The physics layer's state for this world; it is created by that layer on first use.
    WorldModule* PhysicsModule() const { return physicsModule.get(); }
    void SetPhysicsModule(std::unique_ptr<WorldModule> module) { physicsModule = std::move(module); }
    size_t ObjectCount() const { return objects.size(); }

    // Hooks for the layers above the kernel: the input phase and the drawing phase.
    std::function<void()> inputPhase;
    std::function<void()> drawPhase;
    // Called once per fixed step before FixedUpdate, with the step length, after the
    // physics module's step.
    std::function<void(float)> physicsStep;
    // Engine systems (animators, particles, trails) stepped once a frame after Update and the routines it
    // resumed, before LateUpdate, in the order added. Adding one again keeps the one.
    void AddSystemStep(void (*step)(World&));

private:
    friend class GameObject;
    friend class Behaviour;
    void RegisterBehaviour(Behaviour* b);
    void RefreshRuns(const Behaviour& b);
    static void AddToHookList(Behaviour* b, std::vector<Behaviour*>& list, std::vector<uint8_t>& runs,
                              uint32_t& slot);
    static void CompactHookList(std::vector<Behaviour*>& list, std::vector<uint8_t>& runs,
                                uint32_t Behaviour::*slot);
    void CompactBehaviours();
    template <class F>
    static void ForEachBehaviourOf(GameObject& go, F&& f);
    void RunFixedSteps();
    void FlushDestroyed();
    void MarkDeleted(GameObject* object);

    static World* current;
    World* previous = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours;  // in creation order; nulled on deletion, compacted
    // The same, kept for the frame loop: those not started yet, and those with each hook.
    std::vector<Behaviour*> unstarted;
    // Whether one of `unstarted` may have become ready (registered or enabled) since the last
    // pass over them: most frames none has, and the list holds every behaviour of every object
    // that was never active.
    bool startsPending = false;
    std::vector<Behaviour*> updaters;
    std::vector<Behaviour*> lateUpdaters;
    std::vector<Behaviour*> fixedUpdaters;
    // Beside each hook list, whether its entry's hook runs now (enabled on an active object, not
    // being destroyed, and started, for Update and LateUpdate), kept in step by RefreshRuns at
    // every change of those: the loops read these bytes and touch only the behaviours that run,
    // where most of a large scene's are idle.
    std::vector<uint8_t> updaterRuns;
    std::vector<uint8_t> lateUpdaterRuns;
    std::vector<uint8_t> fixedUpdaterRuns;
    std::vector<Object*> destroyQueue;
    float fixedAccumulator = 0.0f;
    RoutineScheduler scheduler;
    std::vector<void (*)(World&)> systemSteps;
    std::unique_ptr<WorldModule> physicsModule;
    std::shared_ptr<AsyncOperation> heldLoad;
    std::function<void(World&)> heldBuild;
};

// Static-style conveniences that act on the current world.
inline void Destroy(Object* object) {
    World::Current().Destroy(object);
}
inline void DontDestroyOnLoad(GameObject& object) {
    object.dontDestroyOnLoad = true;
}

}  // namespace engine
