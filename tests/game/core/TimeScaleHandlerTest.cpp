/*
 * Checks how the static TimeScaleHandler drives the engine clock: the time scale, the physics step
 * tied to it, ramps between scales and the regular re-apply of the frame timing. Each test builds
 * its own TimeScaleScene, changes the scale or lets time pass, and reads the result back from
 * engine::Time. Both the handler and the clock are reached through static calls, so no handler
 * object appears in the tests.
 */
#include "game/core/TimeScaleHandler.h"

#include <gtest/gtest.h>

#include "game/battle/GameManager.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

using engine::Time;
using game::TimeScaleHandler;

namespace {
struct FixedProbe : engine::Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// The persistent manager object, as the game scene builds it.
struct TimeScaleScene : TestScene {
    TimeScaleScene() {
        auto& go = Object("GameManager");
        auto& tweens = go.AddComponent<game::TweenController>();
        go.AddComponent<game::GameManager>();
        TimeScaleHandler::Init();
        tweens.Init();
    }
};
}  // namespace

// At 60 frames a second the expected step is scale / 60: 0.2 gives 1/300 s and 7 gives 7/60 s.
// Step and scale grow together, so a frame holds the same number of physics steps at either scale.
TEST(TimeScaleHandler, PhysicsStepFollowsTheTimeScale) {
    TimeScaleScene scene;
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Time::VSyncCount(), 1);
    const std::pair<float, float> cases[] = {
        {0.2f, 1.0f / 300.0f}, {1.0f, 1.0f / 60.0f}, {7.0f, 7.0f / 60.0f}};
    for (auto [scale, step] : cases) {
        TimeScaleHandler::SetTimeScale(scale);
        EXPECT_FLOAT_EQ(Time::TimeScale(), scale);
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), step);
    }
}

TEST(TimeScaleHandler, AFrozenGameTakesNoPhysicsSteps) {
    TimeScaleScene scene;
    auto& probe = scene.Add<FixedProbe>("probe");
    scene.StepFrames(10);
    EXPECT_EQ(probe.steps, 10);
    TimeScaleHandler::SetTimeScale(0.0f);
    // Cleared so that the 30 frozen frames are counted alone.
    probe.steps = 0;
    scene.StepFrames(30);
    EXPECT_EQ(probe.steps, 0);
    TimeScaleHandler::SetTimeScale(1.0f);
    scene.StepFrames(10);
    EXPECT_EQ(probe.steps, 10);
}

TEST(TimeScaleHandler, ARampRunsOnRealTimeAndReachesZero) {
    TimeScaleScene scene;
    // Gives the clock a frame time, which the ramp's first step counts inside ModulateTimeScale;
    // that is why the scale is below 1 before another frame runs.
    scene.Step();
    TimeScaleHandler::ModulateTimeScale(0.0f, 0.55f);
    EXPECT_LT(Time::TimeScale(), 1.0f);
    float previous = Time::TimeScale();
    for (int f = 0; f < 31; ++f) {  // 0.53 s of real time, counting the step inside Start
        scene.Step();
        EXPECT_LE(Time::TimeScale(), previous);
        previous = Time::TimeScale();
    }
    EXPECT_GT(Time::TimeScale(), 0.0f);
    // The 32 steps so far make 0.533 s; two more give 0.567 s, past the 0.55 s ramp, whose last
    // report has to be exactly 0.
    scene.StepFrames(2);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.0f);
    EXPECT_FALSE(TimeScaleHandler::timeScale_Modulator.IsActive());
}

TEST(TimeScaleHandler, SetTimeScaleStopsARamp) {
    TimeScaleScene scene;
    scene.Step();
    TimeScaleHandler::ModulateTimeScale(0.0f, 1.0f);
    scene.StepFrames(10);
    TimeScaleHandler::SetTimeScale(0.5f);
    // A full second would carry the 1 s ramp to 0 if it still ran, so a scale of 0.5 shows that it
    // was stopped.
    scene.StepFrames(60);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.5f / 60.0f);
    EXPECT_FALSE(TimeScaleHandler::timeScale_Modulator.coroutineIsAlive());
}

TEST(TimeScaleHandler, ReappliesTheFrameTimingOnGameTime) {
    TimeScaleScene scene;
    auto reapplied = [] {
        const bool was = Time::TargetFrameRate() == 60;
        Time::SetTargetFrameRate(30);  // a marker that the next re-apply overwrites
        return was;
    };
    Time::SetTargetFrameRate(30);
    scene.StepSeconds(0.45f);
    EXPECT_FALSE(reapplied());
    scene.StepSeconds(0.1f);
    EXPECT_TRUE(reapplied());  // the 0.5 s routine
    scene.StepSeconds(9.8f);
    EXPECT_FALSE(reapplied());
    scene.StepSeconds(0.3f);
    EXPECT_TRUE(reapplied());  // the first 10 s tick

    TimeScaleHandler::SetTimeScale(0.0f);  // frozen: game time stands, so does the refresh
    scene.StepSeconds(30.0f);
    EXPECT_FALSE(reapplied());
    TimeScaleHandler::SetTimeScale(1.0f);
    // The last tick fell within the 0.3 s before the freeze, so 10 s of game time is enough to
    // contain the next one.
    scene.StepSeconds(10.0f);
    EXPECT_TRUE(reapplied());
}

TEST(TimeScaleHandler, RefreshRateOfTheDisplay) {
    TimeScaleScene scene;
    TimeScaleHandler::UpdateFixedTimeStep(-1);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    TimeScaleHandler::UpdateFixedTimeStep(120);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 1.0f / 120.0f);
    LogCapture log;
    // A rate of 0 logs one message and keeps the 1/120 s step, whereas -1 fell back to 60.
    TimeScaleHandler::UpdateFixedTimeStep(0);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 1.0f / 120.0f);
    EXPECT_EQ(log.Count("refresh rate"), 1);
}
