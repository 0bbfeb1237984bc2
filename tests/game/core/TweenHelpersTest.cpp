/*
 * Checks the static helpers of Tween: angle folding, random ranges, rate limiting, percentages,
 * text forms and reading a rotation. They need no running tween, and a scene is built just where
 * real time or a transform is involved. The tables favour the edges of each rule, such as exact
 * half turns and equal bounds.
 */
#include <gtest/gtest.h>

#include "game/core/Tween.h"
#include "support/TestScene.h"

using game::Tween;

// Both 180 and -180 are kept as they are, so the two ends of the range stay distinct: 540 folds to
// 180 but -540 to -180.
TEST(TweenHelpers, SimplifyEulerAxisFoldsIntoHalfTurns) {
    const std::pair<float, float> cases[] = {{540, 180}, {-540, -180}, {190, -170}, {360, 0},
                                             {180, 180}, {-180, -180}, {725, 5}};
    for (auto [in, out] : cases)
        EXPECT_FLOAT_EQ(Tween::SimplifyEulerAxis(in), out) << in;
}

TEST(TweenHelpers, RandomRangeDrawsOnlyForDistinctBounds) {
    engine::Random::InitState(3);
    EXPECT_EQ(Tween::RandomRange(2, 2), 2.0f);
    // Seeding again gives the same sequence, so a draw taken by the equal-bounds call would shift
    // the value compared below.
    engine::Random::InitState(3);
    const float first = engine::Random::Value();
    engine::Random::InitState(3);
    Tween::RandomRange(2, 2);  // no draw: the sequence is untouched
    EXPECT_EQ(engine::Random::Value(), first);
    for (int i = 0; i < 200; ++i) {
        // Bounds in reverse order are accepted.
        const float v = Tween::RandomRange(5, 1);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 5.0f);
    }
}

// A refused call must not move `last`. At 1.2 s just 0.2 s have passed since 1.0, so the call is
// refused; at 1.31 s it is 0.31 s. Had the refusal stored 1.2, the third call would fail too.
TEST(TweenHelpers, AllowLimitedActionUsesRealTime) {
    TestScene scene;
    float last = 0;
    struct Step {
        float at;
        bool allowed;
    };
    const Step steps[] = {{1.0f, true}, {1.2f, false}, {1.31f, true}};
    for (const Step& s : steps) {
        scene.Step(s.at - engine::Time::RealtimeSinceStartup());
        EXPECT_EQ(Tween::AllowLimitedAction(last, 0.3f), s.allowed) << s.at;
    }
    EXPECT_NEAR(last, 1.31f, 1e-5f);
}

// 25 lies at (25 - 10) / (20 - 10) = 1.5 of the range, and 5 lies at -0.5, which clamps to 0.
TEST(TweenHelpers, ValuePercentClampsOnlyWhenAsked) {
    EXPECT_FLOAT_EQ(Tween::GetValuePercent(10, 20, 25, true), 1.0f);
    EXPECT_FLOAT_EQ(Tween::GetValuePercent(10, 20, 25, false), 1.5f);
    EXPECT_FLOAT_EQ(Tween::GetValuePercent(10, 20, 5, true), 0.0f);
}

// 11, 12 and 13 take "th" even at the end of 111, while 103 follows its last digit. Months outside
// 1 to 12 give empty text.
TEST(TweenHelpers, OrdinalsAndMonths) {
    const std::pair<int, const char*> ordinals[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},     {11, "11th"},   {12, "12th"}, {13, "13th"},
        {21, "21st"}, {22, "22nd"}, {103, "103rd"}, {111, "111th"}, {0, "0th"}};
    for (auto [n, text] : ordinals)
        EXPECT_EQ(Tween::IntToOrdinal(n), text);
    EXPECT_EQ(Tween::MonthToStr(5), "May");
    EXPECT_EQ(Tween::MonthToStr(11), "Nov.");
    EXPECT_EQ(Tween::MonthToStr(0), "");
    EXPECT_EQ(Tween::MonthToStr(13), "");
}

TEST(TweenHelpers, GetRotationFoldsLocalOrWorldAngles) {
    TestScene scene;
    engine::GameObject& parent = scene.Object("p");
    engine::GameObject& child = scene.Object("c", &parent.GetTransform());
    parent.GetTransform().SetLocalEulerAngles({0, 200, 0});
    child.GetTransform().SetLocalEulerAngles({0, 100, 0});
    EXPECT_NEAR(Tween::GetRotation(child.GetTransform()).y, 100.0f, 1e-3f);
    // The world angle is 200 + 100 = 300, which folds to -60.
    EXPECT_NEAR(Tween::GetRotation(child.GetTransform(), engine::Space::World).y, -60.0f, 1e-3f);
}
