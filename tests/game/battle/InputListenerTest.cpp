/*
 * Puts the input listener on a full-screen rectangle, injects touches frame by frame and compares
 * the log of handler calls with the expected order. Within a frame the pointer handler runs first,
 * then the fixed update, then the update. A tap also starts to close an open options menu and
 * rewards popup, with or without handlers. SetUp ends with a frame that gives the listener's area
 * its size, which the tests rely on.
 */
#include "game/battle/InputListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Income.h"
#include "game/ui/MenuOptions.h"
#include "support/TestScene.h"

using namespace engine;
using game::InputListener;

namespace {
// The listener as the scene holds it: under a screen-filling rectangle of the root canvas,
// with its box collider; the options menu and the rewards popup beside it.
struct ListenerFixture : ::testing::Test {
    TestScene scene;
    std::vector<std::string> calls;
    Canvas* canvas = nullptr;
    RectTransform* screenRect = nullptr;
    InputListener* listener = nullptr;
    game::MenuOptions* options = nullptr;
    game::Income* income = nullptr;

    void SetUp() override {
        // One fixed step fits one frame of the scene, so the expected lists hold one "fixed"
        // before each "update".
        Time::SetFixedDeltaTime(1.0f / 60.0f);
        canvas = &scene.Add<Canvas>("GUI");
        GameObject& screen = scene.Object("screen", &canvas->GetTransform());
        screenRect = &screen.AddComponent<RectTransform>();
        // Anchors from corner to corner with no extra size make the rectangle as large as the
        // canvas, 1080 x 1920.
        screenRect->anchorMin = {0, 0};
        screenRect->anchorMax = {1, 1};
        screenRect->sizeDelta = {0, 0};
        GameObject& go = scene.Object("InputListener", &screen.GetTransform());
        go.AddComponent<RectTransform>();
        go.AddComponent<BoxCollider2D>();
        // The fixture does not hand over the collider; the listener finds the one added above by
        // itself.
        listener = &go.AddComponent<InputListener>();
        options = &scene.Add<game::MenuOptions>("options");
        income = &scene.Add<game::Income>("income");
        income->Init();
        scene.Step();  // the listener's first frame sizes its area
    }
    void InstallAll() {
        listener->MouseDown_delegate = [this] { calls.push_back("down"); };
        listener->MouseDrag_delegate = [this] { calls.push_back("drag"); };
        listener->MouseUp_delegate = [this] { calls.push_back("up"); };
        listener->Update_delegate = [this] { calls.push_back("update"); };
        listener->FixedUpdate_delegate = [this] { calls.push_back("fixed"); };
    }
    void Tap(Vector2 p = {540, 960}) {
        Input::InjectTap(p);
        scene.StepFrames(2);
    }
};
}  // namespace

TEST_F(ListenerFixture, RegistersAsInstanceAndFillsItsParentWithOneTouchAtATime) {
    EXPECT_EQ(InputListener::inst, listener);
    ASSERT_TRUE(listener->inputAreaCollider);
    EXPECT_EQ(listener->inputAreaCollider->size, Vector2(1080, 1920));
    EXPECT_FALSE(Input::multiTouchEnabled);
    scene.world.Destroy(&listener->GetGameObject());
    scene.Step();
    EXPECT_EQ(InputListener::inst, nullptr);
}

TEST_F(ListenerFixture, ForwardsPointerAndFrameCallsInFrameOrder) {
    InstallAll();
    Input::InjectTouch(0, {100, 100}, TouchPhase::Began);
    scene.Step();
    // Both phases are injected at once but handled one per frame: the drag in the second frame,
    // the release in the third.
    Input::InjectTouch(0, {100, 300}, TouchPhase::Moved);
    Input::InjectTouch(0, {100, 300}, TouchPhase::Ended);
    scene.StepFrames(2);
    const std::vector<std::string> expected = {"down",   "fixed", "update", "drag",  "fixed",
                                               "update", "up",    "fixed",  "update"};
    EXPECT_EQ(calls, expected);
}

TEST_F(ListenerFixture, TapClosesTheGearAndThePopupEvenWithoutAHandler) {
    using FS = game::FlowChecker::FlowState;
    // The states are set directly, so no opening has to be played. The tap just starts the
    // closing, hence FLOW_TO_OFF below.
    options->flowChecker.currState = FS::ON;
    income->flowChecker.currState = FS::ON;
    income->hideOnMasterTap = true;
    Tap();
    EXPECT_EQ(options->flowChecker.currState, FS::FLOW_TO_OFF);
    EXPECT_EQ(income->flowChecker.currState, FS::FLOW_TO_OFF);

    income->flowChecker.currState = FS::ON;
    income->hideOnMasterTap = false;  // this popup closes only by its own button
    Tap();
    EXPECT_EQ(income->flowChecker.currState, FS::ON);
}

TEST_F(ListenerFixture, IgnoreInputSilencesOnlyThePointerSlots) {
    InstallAll();
    listener->ignoreInput = true;
    options->flowChecker.currState = game::FlowChecker::FlowState::ON;
    Input::InjectTouch(0, {540, 960}, TouchPhase::Began);
    scene.StepFrames(2);
    Input::InjectTouch(0, {540, 960}, TouchPhase::Ended);
    scene.Step();
    EXPECT_EQ(options->flowChecker.currState, game::FlowChecker::FlowState::FLOW_TO_OFF);
    // Three frames give three pairs with no pointer entry between them, although the same press
    // has started to close the menu.
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "update", "fixed", "update", "fixed", "update"}));
}

TEST_F(ListenerFixture, SecondFingerDoesNothing) {
    InstallAll();
    listener->Update_delegate = nullptr;
    listener->FixedUpdate_delegate = nullptr;
    Input::InjectTouch(0, {100, 100}, TouchPhase::Began);
    Input::InjectTouch(1, {900, 900}, TouchPhase::Began);
    scene.Step();
    // In this frame the first finger still rests on the screen, which gives the "drag"; the second
    // finger's release leaves no entry.
    Input::InjectTouch(1, {900, 900}, TouchPhase::Ended);
    scene.Step();
    Input::InjectTouch(0, {100, 100}, TouchPhase::Ended);
    scene.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "drag", "up"}));
}

TEST_F(ListenerFixture, ButtonOnTopTakesTheTapAndClearedSlotsCallNothing) {
    InstallAll();
    listener->Update_delegate = nullptr;
    listener->FixedUpdate_delegate = nullptr;
    GameObject& go = scene.Object("play", &canvas->GetTransform());
    // The button comes after the screen rectangle under the same canvas, so it lies on top in the
    // middle, where the first tap goes. The later tap at (100, 100) misses it.
    go.AddComponent<RectTransform>().sizeDelta = {300, 120};
    go.AddComponent<Image>();
    auto& play = go.AddComponent<Button>();
    play.onClick = [this] { calls.push_back("play"); };
    Tap({540, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"play"}));

    // An empty std::function throws when called, so the listener has to test a slot before it
    // calls it.
    listener->MouseDown_delegate = nullptr;
    listener->MouseUp_delegate = nullptr;
    Tap({100, 100});
    EXPECT_EQ(calls, (std::vector<std::string>{"play"}));
}

TEST_F(ListenerFixture, HandlerMayClearItsOwnSlotWhileItRuns) {
    // A state switch inside a handler clears every slot, the running one included.
    auto tag = std::make_shared<std::string>("ran to the end");
    listener->MouseDown_delegate = [this, tag] {
        listener->MouseDown_delegate = nullptr;
        // The press comes before the update within a frame, so the update handler is gone before
        // its turn and leaves no entry.
        listener->Update_delegate = nullptr;
        calls.push_back(*tag);
    };
    listener->Update_delegate = [this, tag] {
        listener->Update_delegate = nullptr;
        calls.push_back("update " + *tag);
    };
    // The closures now hold the last references to the string. Clearing a slot destroys the
    // closure stored there, so if the listener ran that one in place, push_back would read a freed
    // string. The listener has to keep the function alive until it returns.
    tag.reset();
    Tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"ran to the end"}));
}
