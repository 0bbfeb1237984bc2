/*
 * Checks a toast message that drifts down and fades out: when its parts are visible, where it
 * stands at exact points in time, and how a second message takes over from the first. The fixture
 * builds the toast from a background image and a child label, gives it linear curves so that
 * progress maps straight onto position and alpha, and initialises it. The tests then call ShowUp
 * and step the scene by hand, so the expected values follow from the time counted. A toast started
 * at rest already counts one frame inside ShowUp, so the length of the step before it matters.
 */
#include "game/ui/OopsMsg.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

using game::OopsMsg;

namespace {

class OopsMsgTest : public ::testing::Test {
protected:
    static constexpr float dt = 0.125f;  // binary-exact, so progress values are exact

    OopsMsgTest() {
        scene.Add<game::TweenController>("tweens").Init();
        engine::GameObject& go = scene.Object("OopsMsg");
        go.AddComponent<engine::RectTransform>();
        bg = &go.AddComponent<engine::Image>();
        bg->color = {0.1f, 0.2f, 0.3f, 0.8f};
        engine::GameObject& label = scene.Object("Text", &go.GetTransform());
        txt = &label.AddComponent<engine::Text>();
        txt->color = {1.0f, 0.9f, 0.5f, 0.5f};  // its own alpha is not a factor
        toast = &go.AddComponent<OopsMsg>();
        toast->curve_pos = engine::AnimationCurve::Linear(0, 0, 1, 1);
        toast->curve_alpha = engine::AnimationCurve::Linear(0, 1, 1, 0);
        toast->Init();
        // Sets the frame time, 0.125 s, that a first ShowUp will count.
        scene.Step(dt);
    }

    bool Shown() const { return bg->Enabled() && txt->Enabled(); }
    float Y() const { return toast->rt->anchoredPosition.y; }

    TestScene scene;
    engine::Image* bg = nullptr;
    engine::Text* txt = nullptr;
    OopsMsg* toast = nullptr;
};

TEST_F(OopsMsgTest, NothingShowsBeforeTheFirstMessage) {
    EXPECT_EQ(OopsMsg::inst.Get(), toast);
    EXPECT_FALSE(bg->Enabled());
    EXPECT_FALSE(txt->Enabled());
    // Only the two graphics are switched off; the object itself stays active.
    EXPECT_TRUE(toast->GetGameObject().ActiveSelf());
}

TEST_F(OopsMsgTest, EachStepDriftsAlongThePositionCurveAndFadesBothColours) {
    toast->ShowUp("Not enough cores", 1.0f, -520.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(txt->text, "Not enough cores");
    // The first step runs inside ShowUp: progress 1/8.
    EXPECT_FLOAT_EQ(Y(), -520.0f - 30.0f * 0.125f);
    EXPECT_FLOAT_EQ(toast->rt->anchoredPosition.x, 0.0f);
    // The background fades from its own alpha, 0.8 * 0.875 = 0.7, while the label goes by the
    // curve alone.
    EXPECT_FLOAT_EQ(bg->color.a, 0.8f * 0.875f);
    EXPECT_FLOAT_EQ(txt->color.a, 0.875f);
    EXPECT_FLOAT_EQ(bg->color.b, 0.3f);
    EXPECT_FLOAT_EQ(txt->color.g, 0.9f);
    // Three more frames make 4 of 8, half the way.
    scene.StepFrames(3, dt);
    EXPECT_FLOAT_EQ(Y(), -520.0f - 30.0f * 0.5f);
    EXPECT_FLOAT_EQ(txt->color.a, 0.5f);
}

TEST_F(OopsMsgTest, LastsItsLengthOrTheDefaultAndEndsDisabled) {
    struct Case {
        float effectTime;
        float length;
    };
    // Zero and a negative time both select the default of 0.95 s.
    for (const Case c : {Case{0.0f, 0.95f}, Case{-1.0f, 0.95f}, Case{1.2f, 1.2f}}) {
        SCOPED_TRACE(c.effectTime);
        scene.Step(0.05f);  // the frame time that the first step inside ShowUp counts
        toast->ShowUp("x", c.effectTime, -520.0f);
        EXPECT_FLOAT_EQ(toast->tween.duration, c.length);
        // With the 0.05 s counted in ShowUp this reaches length - 0.05, one frame before the end:
        // 0.90 of 0.95 s.
        scene.StepSeconds(c.length - 0.1f, 0.05f);
        EXPECT_TRUE(Shown());
        scene.StepFrames(3, 0.05f);
        EXPECT_FALSE(bg->Enabled());
        EXPECT_FALSE(txt->Enabled());
        EXPECT_TRUE(toast->GetGameObject().ActiveSelf());
    }
}

TEST_F(OopsMsgTest, ANewMessageReplacesTheOneOnShowAndStartsOver) {
    toast->ShowUp("first", -1.0f, -520.0f);
    scene.StepFrames(5, dt);  // most of the way through the first toast
    toast->ShowUp("second", 2.0f, -400.0f);
    EXPECT_EQ(txt->text, "second");
    // Replacing a running toast counts no frame inside ShowUp, so progress is 0.125 / 2 = 0.0625
    // here and y is -401.875.
    scene.Step(dt);
    EXPECT_FLOAT_EQ(Y(), -400.0f - 30.0f * (dt / 2.0f));
    EXPECT_FLOAT_EQ(txt->color.a, 1.0f - dt / 2.0f);
    scene.StepFrames(14, dt);  // 1.875 s of the second
    EXPECT_TRUE(Shown());
    scene.Step(dt);
    EXPECT_FALSE(Shown());
}

}  // namespace
