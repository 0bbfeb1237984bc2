#pragma once
// A fresh world and clock for one test, with helpers to add behaviours and step frames. The
// static state outside the world is already fresh: ResetStatics.cpp resets it before every test.
#include <memory>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

class TestScene {
public:
    explicit TestScene(uint32_t seed = 12345) {
        engine::Random::InitState(seed);
        engine::Prefabs::ResetStatics();
        engine::Resources::ResetStatics();
        engine::LayerMask::ResetStatics();
    }

    template <class T, class... Args>
    T& Add(const std::string& name = "test", Args&&... args) {
        return world.CreateObject(name).AddComponent<T>(std::forward<Args>(args)...);
    }
    engine::GameObject& Object(const std::string& name = "object", engine::Transform* parent = nullptr) {
        return world.CreateObject(name, parent);
    }

    void Step(float delta = 1.0f / 60.0f) { world.Step(delta); }
    void StepFrames(int frames, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i)
            world.Step(delta);
    }
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds, float delta = 1.0f / 60.0f) {
        const double end = engine::Time::RealtimeSinceStartupPrecise() + seconds - 1e-6;
        while (engine::Time::RealtimeSinceStartupPrecise() < end)
            world.Step(delta);
    }

    engine::World world;
};

// Captures log lines for the lifetime of the guard.
struct LogCapture {
    LogCapture() { engine::Log::StartCapture(); }
    ~LogCapture() { engine::Log::StopCapture(); }
    bool Contains(std::string_view s) const { return engine::Log::Contains(s); }
    int Count(std::string_view s) const { return engine::Log::Count(s); }
};
