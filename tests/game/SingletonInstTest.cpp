/*
 * Runs one table of endings against two singletons that register in different ways, and expects
 * both handles to read empty after each ending. Each case builds a new scene with both components
 * on one object under a root, checks the starting registration, then lets the case's callback end
 * the object, the scene or the whole world. After that callback only the static handles may be
 * read, because the scene pointer and the object can both be gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/scene/World.h"
#include "game/battle/MainCamera.h"
#include "game/ui/TutorialController.h"
#include "support/TestScene.h"

// A singleton's inst must read empty however its object ended, including the ways that never
// reach OnDestroy (an object that never woke), so a late caller returns early instead of
// touching freed memory. MainCamera registers in Init, TutorialController when it wakes.
TEST(SingletonInst, ReadsEmptyHoweverItsObjectEnded) {
    struct Case {
        const char* why;
        bool startsActive;
        // The owning pointer is passed by reference so that a case can reset it and tear the world
        // down.
        std::function<void(std::unique_ptr<TestScene>&, engine::GameObject&)> end;
    };
    const auto destroyObject = [](std::unique_ptr<TestScene>& s, engine::GameObject& go) {
        s->world.Destroy(&go);
        // Destroy is followed by a step so that its effect is in place before the checks; the
        // DestroyImmediate case needs none.
        s->Step();
    };
    const Case cases[] = {
        {"destroyed while active", true, destroyObject},
        {"destroyed inactive, before it ever woke", false, destroyObject},
        {"woken, then deactivated and destroyed", true,
         [&](std::unique_ptr<TestScene>& s, engine::GameObject& go) {
             go.SetActive(false);
             destroyObject(s, go);
         }},
        {"its parent destroyed", true,
         [](std::unique_ptr<TestScene>& s, engine::GameObject& go) {
             s->world.Destroy(&go.GetTransform().Parent()->GetGameObject());
             s->Step();
         }},
        {"only the component destroyed", true,
         [](std::unique_ptr<TestScene>& s, engine::GameObject& go) {
             // The object itself survives here, and only its Behaviours go. The loop walks the
             // component list while calling Destroy, so it depends on entries staying in that list
             // until the step.
             for (const auto& c : go.Components())
                 if (dynamic_cast<engine::Behaviour*>(c.get())) s->world.Destroy(c.get());
             s->Step();
         }},
        {"destroyed immediately", true,
         [](std::unique_ptr<TestScene>& s, engine::GameObject& go) { s->world.DestroyImmediate(&go); }},
        {"scene unloaded", true,
         [](std::unique_ptr<TestScene>& s, engine::GameObject&) { s->world.LoadScene(); }},
        {"inactive when the scene unloads", false,
         [](std::unique_ptr<TestScene>& s, engine::GameObject&) { s->world.LoadScene(); }},
        {"world torn down", true, [](std::unique_ptr<TestScene>& s, engine::GameObject&) { s.reset(); }},
        {"inactive when the world is torn down", false,
         [](std::unique_ptr<TestScene>& s, engine::GameObject&) { s.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto scene = std::make_unique<TestScene>();
        engine::GameObject& root = scene->Object("root");
        engine::GameObject& go = scene->Object("singletons", &root.GetTransform());
        go.SetActive(c.startsActive);
        auto& camera = go.AddComponent<game::MainCamera>();
        auto& tutorial = go.AddComponent<game::TutorialController>();
        camera.Init();
        ASSERT_EQ(game::MainCamera::inst.Get(), &camera);
        // Camera's Init is called by hand, so it registers even on an inactive object, while the
        // tutorial is still unregistered there.
        ASSERT_EQ(game::TutorialController::inst.Get(), c.startsActive ? &tutorial : nullptr);

        c.end(scene, go);
        EXPECT_FALSE(game::MainCamera::inst);
        EXPECT_EQ(game::MainCamera::inst.Get(), nullptr);
        EXPECT_FALSE(game::TutorialController::inst);
        EXPECT_EQ(game::TutorialController::inst.Get(), nullptr);
    }
}
