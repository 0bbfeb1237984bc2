// Counts the global operator new calls made while tweens step: steady state allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "game/core/Easing.h"
#include "game/core/TweenController.h"
#include "game/core/TweenValue.h"
#include "support/CountingNew.h"
#include "support/TestScene.h"

TEST(TweenAllocation, StepsAllocateNothing) {
    TestScene scene;
    scene.Add<game::TweenController>("tweens").Init();
    scene.Step();
    float sink = 0;
    std::vector<game::TweenValue> tweens;
    tweens.reserve(64);
    for (int k = 0; k < 64; ++k) {
        auto& t = tweens.emplace_back(
            0.1f + 0.01f * static_cast<float>(k), [&sink](float v) { sink += v; },
            &game::Easing::OutQuad::inst);
        t.looping = k % 2 ? game::Tween::Looping::REPEAT : game::Tween::Looping::PING_PONG;
        t.lateUpdate = k % 3 == 0;
        if (k % 4 == 0) t.SetDelay(0.05f);
        t.tweenEvent = game::Tween::Event([&sink] { sink += 1; }, 0.5f);
        t.Start();
    }
    scene.StepFrames(60);
    const long before = countingnew::allocations.load();
    scene.StepFrames(240);
    // Restarting running tweens reuses their routines.
    for (auto& t : tweens)
        t.Start();
    scene.StepFrames(60);
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
    EXPECT_GT(sink, 0.0f);

    // A start from rest takes the frame a stopped routine left behind, so it allocates nothing
    // either; the counter itself does see an allocation.
    for (auto& t : tweens)
        t.Break();
    scene.StepFrames(2);
    const long rest = countingnew::allocations.load();
    tweens[1].Start();
    EXPECT_EQ(countingnew::allocations.load(), rest);
    delete new int(1);
    EXPECT_GT(countingnew::allocations.load(), rest);
}
