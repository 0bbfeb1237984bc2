/*
 * Checks TweenController, the scene component that hosts tweens and supplies their unscaled frame
 * time through static members. Real frame times are fed in one by one, with application pauses
 * between them, and the counted time is read back. Other tests run an unscaled tween on that clock
 * and check that just one controller stays registered in `inst`.
 */
#include "game/core/TweenController.h"

#include <gtest/gtest.h>

#include "game/core/TweenValue.h"
#include "support/TestScene.h"

using game::TweenController;

TEST(TweenController, UnscaledClockIsCappedAndHeldAcrossAPause) {
    TestScene scene;
    scene.Add<TweenController>("tweens").Init();
    struct Frame {
        float real;
        const char* pause;  // "pause" / "resume" before this frame, or nullptr
        float counted;
    };
    const Frame frames[] = {
        {0.3f, nullptr, 0.05f},     // the cap
        {0.02f, nullptr, 0.02f},    //
        {0.4f, "pause", 0.02f},     // paused at a 0.02 s frame: every frame counts that
        {0.01f, nullptr, 0.02f},    //
        {0.04f, "resume", 0.02f},   // after the resume at most the remembered time
        {0.03f, nullptr, 0.02f},    //
        {0.015f, nullptr, 0.015f},  // the first short frame counts its own time
        {0.3f, nullptr, 0.05f},     // and the cap applies again
    };
    for (const Frame& f : frames) {
        if (f.pause) scene.world.SetApplicationPause(std::string(f.pause) == "pause");
        scene.Step(f.real);
        EXPECT_FLOAT_EQ(TweenController::GetUnscaledDeltaTime(), f.counted) << f.real;
    }
}

// The remembered time is the capped 0.05 s, not the 0.2 s that the frame really took.
TEST(TweenController, PausedAtALongFrameRemembersTheCap) {
    TestScene scene;
    scene.Add<TweenController>("tweens").Init();
    scene.Step(0.2f);
    scene.world.SetApplicationPause(true);
    EXPECT_FLOAT_EQ(TweenController::normalUDT, TweenController::MAX_UDT);
    EXPECT_TRUE(TweenController::onPause);
}

TEST(TweenController, UnscaledTweensRunWhileTheGameIsFrozen) {
    TestScene scene;
    scene.Add<TweenController>("tweens").Init();
    engine::Time::SetTimeScale(0.0f);
    float last = -1;
    game::TweenValue t(0.5f, [&](float v) { last = v; });
    t.unscaledDeltaTime = true;
    // This frame time is set before Start, whose first step then counts 0.05 of 0.5 s, a value of
    // 0.1. Nine more frames bring the total to 0.5 s, although the time scale is 0.
    scene.Step(0.3f);  // counts 0.05 s
    t.Start();
    EXPECT_FLOAT_EQ(last, 0.1f);
    scene.StepFrames(9, 0.3f);
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenController, ASecondControllerRemovesItsObject) {
    TestScene scene;
    auto& first = scene.Add<TweenController>("first");
    first.Init();
    auto& second = scene.Add<TweenController>("second");
    second.Init();
    // The second Init leaves `inst` alone and gives up its own object, which is looked for after a
    // frame has passed.
    scene.Step();
    EXPECT_EQ(TweenController::inst, &first);
    EXPECT_EQ(scene.world.Find("second"), nullptr);
    scene.world.LoadScene();
    EXPECT_NE(scene.world.Find("first"), nullptr);
}
