/*
 * Injects touches and keys and checks what game code can read of them frame by frame. Injected
 * events wait in a queue until a step takes them in, before the fixed and normal updates run. A
 * finger shows one phase per frame, so a begin and a move queued together come out on successive
 * frames. Input state is static, so the tests reach it without going through the scene.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestScene.h"

using namespace engine;

namespace {
// Records, per frame, what a behaviour saw of the first touch and of the mouse.
struct TouchWatcher : Behaviour {
    std::vector<std::string> seen;
    bool fixedSawTouch = false;
    // Latches: one sighting in any fixed step is enough.
    void FixedUpdate() override { fixedSawTouch = fixedSawTouch || Input::TouchCount() > 0; }
    void Update() override {
        std::string s = std::to_string(Input::TouchCount());
        // Index 0 is the first current touch, not finger 0, and is read only when there is one.
        if (Input::TouchCount() > 0) s += ":" + std::to_string(static_cast<int>(Input::GetTouch(0).phase));
        if (Input::GetMouseButtonDown(0)) s += " down";
        if (Input::GetMouseButtonUp(0)) s += " up";
        seen.push_back(s);
    }
};
constexpr int kBegan = static_cast<int>(TouchPhase::Began);
constexpr int kMoved = static_cast<int>(TouchPhase::Moved);
constexpr int kStationary = static_cast<int>(TouchPhase::Stationary);
constexpr int kEnded = static_cast<int>(TouchPhase::Ended);
}  // namespace

TEST(Input, TapArrivesInTheInputPhaseAndLiftsOneFrameLater) {
    TestScene scene;
    // Matches the fixed step to the frame length, so that one falls within the two frames a tap
    // lasts.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    auto& w = scene.Add<TouchWatcher>();
    Input::InjectTap({100, 200});
    scene.StepFrames(3);
    EXPECT_TRUE(w.fixedSawTouch);  // the input phase runs before the fixed steps
    const std::vector<std::string> expected = {"1:" + std::to_string(kBegan) + " down",
                                               "1:" + std::to_string(kEnded) + " up", "0"};
    EXPECT_EQ(w.seen, expected);
    // The mouse follows the finger and keeps its last position after the lift.
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0));
}

TEST(Input, FingerChangesPhaseOncePerFrameAndRestsBetweenMoves) {
    TestScene scene;
    auto& w = scene.Add<TouchWatcher>();
    Input::InjectTouch(0, {10, 10}, TouchPhase::Began);
    // Queued before any frame has run. If both were applied at once, the watcher would miss the
    // begin; instead frame 1 shows it, frame 2 the move, and frame 3 a resting finger.
    Input::InjectTouch(0, {30, 40}, TouchPhase::Moved);
    scene.StepFrames(3);
    const std::vector<std::string> expected = {"1:" + std::to_string(kBegan) + " down",
                                               "1:" + std::to_string(kMoved),
                                               "1:" + std::to_string(kStationary)};
    EXPECT_EQ(w.seen, expected);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 40));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST(Input, ScheduledEventWaitsForItsTimeOnTheUnscaledClock) {
    TestScene scene;
    Time::SetTimeScale(0.0f);  // a paused game still takes touches
    auto& w = scene.Add<TouchWatcher>();
    Input::InjectTap({5, 5}, 0.5);
    // At 1/60 s a frame, 29 frames reach about 0.483 s, and the next one reaches the tap's 0.5 s.
    scene.StepFrames(29);
    EXPECT_EQ(w.seen.back(), "0");
    scene.Step();
    EXPECT_EQ(w.seen.back(), "1:" + std::to_string(kBegan) + " down");
    // The tap's lift is still queued; the following step uses it up.
    EXPECT_TRUE(Input::HasPendingEvents());
    scene.Step();
    EXPECT_FALSE(Input::HasPendingEvents());
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredUntilTheFirstLifts) {
    TestScene scene;
    Input::multiTouchEnabled = false;
    Input::InjectTouch(0, {1, 1}, TouchPhase::Began);
    Input::InjectTouch(1, {2, 2}, TouchPhase::Began);
    scene.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // Lifting the ignored finger must not disturb finger 0, which therefore reads as stationary.
    Input::InjectTouch(1, {3, 3}, TouchPhase::Ended);
    scene.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::multiTouchEnabled = true;
    // Finger 1 has to begin again, since its earlier begin was dropped and not kept for later.
    Input::InjectTouch(1, {2, 2}, TouchPhase::Began);
    scene.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST(Input, KeyDownAndUpLastOneFrame) {
    TestScene scene;
    Input::InjectKey(KeyCode::P, true);
    scene.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKey(KeyCode::P));
    // No new event arrives, so the down flag clears while the key itself stays held until a
    // release is injected.
    scene.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKey(KeyCode::P));
    Input::InjectKey(KeyCode::P, false);
    scene.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
}
