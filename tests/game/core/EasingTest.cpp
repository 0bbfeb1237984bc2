/*
 * Pins the easing curves to known values and checks the properties that a single sample cannot
 * show, such as an exact end value or an overshoot. The curves are mostly reached through their
 * shared inst objects and called through the Easing base. Variants with other settings are built
 * as local objects, which leaves the shared ones unchanged.
 */
#include "game/core/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

using game::Easing;

TEST(Easing, CurvesGiveTheirValues) {
    struct Case {
        // A reference, so the row evaluates the shared object itself and the call goes to the
        // derived curve.
        const Easing& curve;
        float v, expected;
        const char* name;
    };
    // Inputs are picked for results that can be worked out by hand. InOut curves are often sampled
    // on both sides of 0.5 because each half has its own formula: InOutQuad gives 2 x 0.25 x 0.25
    // = 0.125, then 1 - 0.125 = 0.875. Circle inputs use the 0.6, 0.8, 1 triangle. Out6 takes
    // 1/64, whose sixth root is 0.5. The expo curves miss their ends: OutExpo stops at 1 - 1/1024
    // = 0.9990234.
    const Case cases[] = {
        {Easing::Linear::inst, 0.3f, 0.3f, "Linear"},
        {Easing::InQuad::inst, 0.5f, 0.25f, "InQuad"},
        {Easing::OutQuad::inst, 0.5f, 0.75f, "OutQuad"},
        {Easing::InOutQuad::inst, 0.25f, 0.125f, "InOutQuad"},
        {Easing::InOutQuad::inst, 0.75f, 0.875f, "InOutQuad"},
        {Easing::InCubic::inst, 0.5f, 0.125f, "InCubic"},
        {Easing::OutCubic::inst, 0.5f, 0.875f, "OutCubic"},
        {Easing::InOutCubic::inst, 0.25f, 0.0625f, "InOutCubic"},
        {Easing::InOutCubic::inst, 0.75f, 0.9375f, "InOutCubic"},
        {Easing::InQuart::inst, 0.5f, 0.0625f, "InQuart"},
        {Easing::OutQuart::inst, 0.5f, 0.9375f, "OutQuart"},
        {Easing::InOutQuart::inst, 0.75f, 0.96875f, "InOutQuart"},
        {Easing::InQuint::inst, 0.5f, 0.03125f, "InQuint"},
        {Easing::OutQuint::inst, 0.5f, 0.96875f, "OutQuint"},
        {Easing::Out6::inst, 0.015625f, 0.5f, "Out6"},
        {Easing::InOutQuint::inst, 0.25f, 0.015625f, "InOutQuint"},
        {Easing::InSine::inst, 1.0f / 3.0f, 1.0f - std::cos(3.14159265f / 6.0f), "InSine"},
        {Easing::OutSine::inst, 1.0f / 3.0f, 0.5f, "OutSine"},
        {Easing::InOutSine::inst, 0.5f, 0.5f, "InOutSine"},
        {Easing::InExpo::inst, 0.0f, 0.0009765625f, "InExpo"},
        {Easing::OutExpo::inst, 1.0f, 0.9990234f, "OutExpo"},
        {Easing::InOutExpo::inst, 1.0f, 0.9995117f, "InOutExpo"},
        {Easing::InCirc::inst, 0.6f, 0.2f, "InCirc"},
        {Easing::OutCirc::inst, 0.4f, 0.8f, "OutCirc"},
        {Easing::InOutCirc::inst, 0.3f, 0.1f, "InOutCirc"},
        {Easing::ChainsawPosY::inst, 0.0f, 1.0f, "ChainsawPosY"},
        {Easing::ChainsawPosY::inst, 0.5f, 0.5f, "ChainsawPosY"},
        {Easing::ChainsawPosY::inst, 0.75f, -(0.5f + 0.5f * std::sqrt(0.75f)), "ChainsawPosY"},
        {Easing::ChainsawPosY::inst, 1.0f, -1.0f, "ChainsawPosY"},
        {Easing::ChainsawPosZ::inst, 0.0f, -1.0f, "ChainsawPosZ"},
        {Easing::ChainsawPosZ::inst, 0.5f, -0.5f, "ChainsawPosZ"},
        {Easing::ChainsawPosZ::inst, 1.0f, -1.0f, "ChainsawPosZ"},
        {Easing::InBack::inst, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f), "InBack"},
        {Easing::OutBack::inst, 0.5f, 1.0876975f, "OutBack"},
        {Easing::OutBack::inst, 1.0f, 1.0f, "OutBack"},
        {Easing::InOutBack::inst, 0.5f, 0.5f, "InOutBack"},
        {Easing::InOutBack::inst, 1.0f, 1.0f, "InOutBack"},
        {Easing::OutElastic::inst, 0.0f, 0.0f, "OutElastic"},
        {Easing::OutElastic::inst, 1.0f, 1.0f, "OutElastic"},
        {Easing::OutElastic::inst, 0.15f, 1.0f + std::pow(2.0f, -1.5f), "OutElastic"},
        {Easing::InElastic::inst, 0.0f, 0.0f, "InElastic"},
        {Easing::InElastic::inst, 1.0f, 1.0f, "InElastic"},
        {Easing::InOutElastic::inst, 0.5f, 0.0f, "InOutElastic (wobble)"},
        {Easing::InOutElastic::inst, 1.0f, 1.0f, "InOutElastic (wobble)"},
        {Easing::OutBounce::inst, 0.2f, 7.5625f * 0.04f, "OutBounce"},
        {Easing::OutBounce::inst, 1.0f, 1.0f, "OutBounce"},
        {Easing::InBounce::inst, 0.0f, 0.0f, "InBounce"},
        {Easing::InOutBounce::inst, 0.5f, 0.5f, "InOutBounce"},
        {Easing::InOutBounce::inst, 1.0f, 1.0f, "InOutBounce"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.v), c.expected, 2e-6f) << c.name << " at " << c.v;
}

// The comparison is exact: a value scaled by a curve that ends at 0.999 would stop short of its
// target. The expo curves do not meet this and are not in the list.
TEST(Easing, UsedCurvesEndOnOne) {
    const Easing* used[] = {&Easing::Linear::inst,     &Easing::InQuad::inst,  &Easing::OutQuad::inst,
                            &Easing::InOutQuad::inst,  &Easing::InCubic::inst, &Easing::OutCubic::inst,
                            &Easing::InOutCubic::inst, &Easing::InQuart::inst, &Easing::OutQuart::inst,
                            &Easing::OutQuint::inst,   &Easing::OutCirc::inst, &Easing::OutBack::inst,
                            &Easing::OutElastic::inst};
    for (const Easing* e : used)
        EXPECT_EQ(e->Evaluate(1.0f), 1.0f);
}

TEST(Easing, ElasticOvershootsAndWobbleChangesTheInOutShape) {
    float peak = 0;
    // A grid of 1001 points can miss the true maximum slightly, which the tolerance of 0.002
    // absorbs.
    for (int k = 0; k <= 1000; ++k)
        peak = std::max(peak, Easing::OutElastic::inst.Evaluate(k / 1000.0f));
    EXPECT_NEAR(peak, 1.373f, 0.002f);

    // A local object, since changing wobble on inst would change the curve for everyone using it.
    Easing::InOutElastic plain;
    plain.wobble = false;
    // The start is held only to 1e-3, while the middle and the end must fit within 1e-6.
    EXPECT_NEAR(plain.Evaluate(0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(plain.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(plain.Evaluate(1.0f), 1.0f, 1e-6f);
    // With wobble the curve starts near 1, and the table above has it at 0 in the middle and back
    // at 1 at the end.
    EXPECT_NEAR(Easing::InOutElastic::inst.Evaluate(0.0f), 1.0f, 1e-3f);
}

TEST(Easing, CurveEvaluatesTheAuthoredCurve) {
    // The keys lift the value from 0 to 1 at the middle and back to 0, so an authored curve need
    // not end on 1.
    const Easing::Curve bump(engine::AnimationCurve{
        {0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(1.0f), 0.0f);
    // Between the keys the expected value comes from the wrapped curve itself; this checks that
    // the input is passed on unchanged, not the interpolation.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.25f), bump.animationCurve.Evaluate(0.25f));
}
