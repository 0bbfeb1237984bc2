#include "engine/scene/World.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "engine/time/Time.h"

namespace engine {

World* World::current = nullptr;

namespace {
constexpr int kMaxFixedStepsPerFrame = 100;

// The first entry from `i` on (below `end`) whose flag is set, or `end`. Eight flags are read
// at a time, as most are clear. It reads the flags as they are now, so a hook that switches a
// later entry on or off is seen when the loop gets there, as with a read per entry.
size_t NextRunning(const std::vector<uint8_t>& runs, size_t i, size_t end) {
    const uint8_t* flags = runs.data();
    for (; i + 8 <= end; i += 8) {
        uint64_t word;
        std::memcpy(&word, flags + i, sizeof word);
        if (!word) continue;
        const int bit =
            std::endian::native == std::endian::little ? std::countr_zero(word) : std::countl_zero(word);
        return i + static_cast<size_t>(bit) / 8;
    }
    for (; i < end; ++i)
        if (flags[i]) return i;
    return end;
}

}  // namespace

template <class F>
void World::ForEachBehaviourOf(GameObject& go, F&& f) {
    if (go.behaviourCount)
        for (const auto& c : go.Components())
            if (auto* b = Behaviour::Of(c.get())) f(*b);
    const Transform::ChildList kids = go.GetTransform().Children();
    for (Transform* child : kids)
        ForEachBehaviourOf(child->GetGameObject(), f);
}

World::World() : previous(current) {
    current = this;
    Time::ResetStatics();
}

World::~World() {
    // Everything goes as at the end of a frame, so OnDestroy hooks run before the objects go.
    for (const auto& o : objects)
        if (!o->GetTransform().Parent()) Destroy(o.get());
    FlushDestroyed();
    scheduler.Clear();
    for (const auto& o : objects) {
        o->GetTransform().childList.clear();
        o->GetTransform().parentTransform = nullptr;
    }
    objects.clear();
    // Last, so that the objects' components could detach from it while they went.
    physicsModule.reset();
    if (current == this) current = previous;
}

World& World::Current() {
    assert(current && "no world exists");
    return *current;
}

GameObject& World::CreateObject(std::string objectName, Transform* parent) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& go = *objects.back();
    if (parent) go.GetTransform().SetParent(parent, false);
    return go;
}

GameObject* World::Find(const std::string& objectName) const {
    for (const auto& o : objects)
        if (o->name == objectName && !o->IsDestroyPending() && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

void World::Destroy(Object* object) {
    if (!object || object->destroyPending) return;
    if (dynamic_cast<Transform*>(object)) return;  // a transform goes only with its object
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->MarkDestroyPending();
    } else {
        object->destroyPending = true;
        if (auto* b = dynamic_cast<Behaviour*>(object)) RefreshRuns(*b);
    }
    destroyQueue.push_back(object);
}

void World::DestroyImmediate(Object* object) {
    Destroy(object);
    FlushDestroyed();
}

void World::LoadScene() {
    for (const auto& o : objects)
        if (!o->GetTransform().Parent() && !o->dontDestroyOnLoad) Destroy(o.get());
    FlushDestroyed();
}

void World::FlushDestroyed() {
    // OnDestroy hooks may destroy more; the queue is drained until empty.
    for (size_t i = 0; i < destroyQueue.size(); ++i) {
        Object* obj = destroyQueue[i];
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            if (go->ActiveInHierarchy())
                ForEachBehaviourOf(*go, [&](Behaviour& b) { go->DeactivateBehaviour(b); });
            ForEachBehaviourOf(*go, [&](Behaviour& b) {
                if (b.hostedRoutine) scheduler.StopAll(&b);
                if (b.awoken) b.OnDestroy();
            });
        } else if (auto* b = dynamic_cast<Behaviour*>(obj)) {
            b->GetGameObject().DeactivateBehaviour(*b);
            if (b->awoken) b->OnDestroy();
        }
    }
    // Delete only after every hook ran, so hooks may still read what goes in the same frame.
    std::vector<Object*> queue;
    queue.swap(destroyQueue);
    // Off the frame loop's lists in one pass while they are all still there to be read.
    for (Object* obj : queue) {
        if (auto* go = dynamic_cast<GameObject*>(obj))
            ForEachBehaviourOf(*go, [](Behaviour& b) { b.deleting = true; });
        else if (auto* b = dynamic_cast<Behaviour*>(obj))
            b->deleting = true;
    }
    CompactBehaviours();
    bool anyObject = false;
    for (Object* obj : queue) {
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            MarkDeleted(go);
            anyObject = true;
        }
    }
    for (Object* obj : queue) {
        auto* c = dynamic_cast<Component*>(obj);
        // A component goes with its object when that object goes in the same queue.
        if (!c || dynamic_cast<GameObject*>(obj) || c->GetGameObject().deleting) continue;
        GameObject& go = c->GetGameObject();
        if (Behaviour::Of(c)) --go.behaviourCount;
        auto& list = go.components;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }),
                   list.end());
    }
    // One pass over the world's list, however many objects go: erasing them one by one made
    // a scene's tear-down quadratic in its size.
    if (anyObject) std::erase_if(objects, [](const auto& p) { return p->deleting; });
}

void World::AddToHookList(Behaviour* b, std::vector<Behaviour*>& list, std::vector<uint8_t>& runs,
                          uint32_t& slot) {
    slot = static_cast<uint32_t>(list.size());
    list.push_back(b);
    runs.push_back(0);
}

// Drops the entries being deleted and renumbers the slots of those that stay.
void World::CompactHookList(std::vector<Behaviour*>& list, std::vector<uint8_t>& runs,
                            uint32_t Behaviour::*slot) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b->deleting) continue;
        list[kept] = b;
        runs[kept] = runs[i];
        b->*slot = static_cast<uint32_t>(kept);
        ++kept;
    }
    list.resize(kept);
    runs.resize(kept);
}

void World::RegisterBehaviour(Behaviour* b) {
    behaviours.push_back(b);
    unstarted.push_back(b);
    startsPending = true;
    if (b->frameHooks & Behaviour::kUpdate) AddToHookList(b, updaters, updaterRuns, b->updateSlot);
    if (b->frameHooks & Behaviour::kLateUpdate)
        AddToHookList(b, lateUpdaters, lateUpdaterRuns, b->lateUpdateSlot);
    if (b->frameHooks & Behaviour::kFixedUpdate)
        AddToHookList(b, fixedUpdaters, fixedUpdaterRuns, b->fixedUpdateSlot);
    RefreshRuns(*b);
}

void World::RefreshRuns(const Behaviour& b) {
    if (!b.frameHooks) return;  // on no hook list
    const bool fixed = b.enableNotified && !b.IsDestroyPending();
    const bool frame = fixed && b.started;
    if (b.updateSlot != Behaviour::kNoSlot) updaterRuns[b.updateSlot] = frame;
    if (b.lateUpdateSlot != Behaviour::kNoSlot) lateUpdaterRuns[b.lateUpdateSlot] = frame;
    if (b.fixedUpdateSlot != Behaviour::kNoSlot) fixedUpdaterRuns[b.fixedUpdateSlot] = fixed;
}

void World::CompactBehaviours() {
    for (std::vector<Behaviour*>* list : {&behaviours, &unstarted})
        std::erase_if(*list, [](const Behaviour* b) { return b->deleting; });
    CompactHookList(updaters, updaterRuns, &Behaviour::updateSlot);
    CompactHookList(lateUpdaters, lateUpdaterRuns, &Behaviour::lateUpdateSlot);
    CompactHookList(fixedUpdaters, fixedUpdaterRuns, &Behaviour::fixedUpdateSlot);
}

void World::MarkDeleted(GameObject* go) {
    if (go->deleting) return;  // already going with its parent
    go->deleting = true;
    auto& kids = go->GetTransform().childList;
    for (Transform* child : kids) {
        child->parentTransform = nullptr;  // so its own unlinking leaves this list alone
        MarkDeleted(&child->GetGameObject());
    }
    kids.clear();
    go->GetTransform().Detach();
    go->activeInHierarchy = go->active;  // parentless now, as its walk up would find
}

void World::RunFixedSteps() {
    fixedAccumulator += Time::DeltaTime();
    const float step = Time::FixedDeltaTime();
    if (step <= 0.0f) return;
    int steps = 0;
    // A little slack, so 1/60 s frames against a 1/60 s step give one step each.
    while (fixedAccumulator + 1e-6f >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator -= step;
        ++steps;
        Time::BeginFixedStep(step);
        if (physicsModule) physicsModule->FixedStep(step);
        if (physicsStep) physicsStep(step);
        const size_t n = fixedUpdaters.size();
        for (size_t i = NextRunning(fixedUpdaterRuns, 0, n); i < n;
             i = NextRunning(fixedUpdaterRuns, i + 1, n))
            fixedUpdaters[i]->FixedUpdate();
        Time::EndFixedStep();
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator = 0.0f;
    if (fixedAccumulator < 0.0f) fixedAccumulator = 0.0f;
}

void World::Step(float realDelta) {
    Time::BeginFrame(realDelta);
    if (inputPhase) inputPhase();
    RunFixedSteps();

    if (startsPending) {
        // A Start below that enables another behaviour sets this again, for the next frame.
        startsPending = false;
        const size_t pending = unstarted.size();
        bool anyStarted = false;
        for (size_t i = 0; i < pending; ++i) {
            Behaviour* b = unstarted[i];
            if (b && b->enableNotified && !b->started && !b->IsDestroyPending()) {
                b->started = true;
                RefreshRuns(*b);
                anyStarted = true;
                b->Start();
            }
        }
        if (anyStarted) std::erase_if(unstarted, [](const Behaviour* b) { return b && b->started; });
    }
    size_t n = updaters.size();
    for (size_t i = NextRunning(updaterRuns, 0, n); i < n; i = NextRunning(updaterRuns, i + 1, n))
        updaters[i]->Update();
    scheduler.ResumeFramePhase();
    for (size_t i = 0; i < systemSteps.size(); ++i)
        systemSteps[i](*this);
    n = lateUpdaters.size();
    for (size_t i = NextRunning(lateUpdaterRuns, 0, n); i < n; i = NextRunning(lateUpdaterRuns, i + 1, n))
        lateUpdaters[i]->LateUpdate();
    if (drawPhase) drawPhase();
    scheduler.ResumeEndOfFramePhase();
    if (!destroyQueue.empty()) FlushDestroyed();
    if (heldLoad && heldLoad->allowSceneActivation) {
        const std::shared_ptr<AsyncOperation> op = std::move(heldLoad);
        std::function<void(World&)> build = std::move(heldBuild);
        heldLoad.reset();
        LoadScene();
        if (build) build(*this);
        op->isDone = true;
    }
}

std::shared_ptr<World::AsyncOperation> World::LoadSceneAsync(std::function<void(World&)> build) {
    heldLoad = std::make_shared<AsyncOperation>();
    heldBuild = std::move(build);
    return heldLoad;
}

void World::AddSystemStep(void (*step)(World&)) {
    if (step && std::find(systemSteps.begin(), systemSteps.end(), step) == systemSteps.end())
        systemSteps.push_back(step);
}

void World::SetApplicationPause(bool paused) {
    const size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (b && b->enableNotified && !b->IsDestroyPending()) b->OnApplicationPause(paused);
    }
}

}  // namespace engine
