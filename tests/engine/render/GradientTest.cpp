/*
 * Checks the colours and alpha that Gradient::Evaluate gives in its default blending mode and in
 * Fixed mode. ExpectColor compares channel by channel with a small tolerance, because blended
 * values are not exact floats.
 */
#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}
}  // namespace

TEST(Gradient, BlendsColourAndAlphaKeysApartAndClampsOutsideThem) {
    // Keys given out of order on purpose.
    const Gradient g({{Color::Green(), 1.0f}, {Color::Red(), 0.0f}, {{1, 1, 0, 1}, 0.5f}},
                     {{1.0f, 0.25f}, {0.0f, 0.75f}});
    struct Case {
        float time;
        Color want;
        const char* why;
    };
    // Alpha runs from 1 at 0.25 to 0 at 0.75, while colour has keys at 0, 0.5 and 1. At 0.5 that
    // gives pure yellow with alpha 0.5.
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}, "before the first keys"},
        {0.25f, {1, 0.5f, 0, 1}, "between red and yellow; alpha at its first key"},
        {0.5f, {1, 1, 0, 0.5f}, "on the middle colour key; alpha halfway"},
        {0.75f, {0.5f, 1, 0, 0}, "between yellow and green; alpha at its last key"},
        {2.0f, {0, 1, 0, 0}, "after the last keys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectColor(g.Evaluate(c.time), c.want);
    }
}

TEST(Gradient, FixedModeHoldsEachKeyUpToItsTime) {
    Gradient g({{Color::Red(), 0.3f}, {Color::Blue(), 1.0f}}, {});
    g.mode = Gradient::Mode::Fixed;
    ExpectColor(g.Evaluate(0.3f), Color::Red());
    ExpectColor(g.Evaluate(0.31f), Color::Blue());
    // A gradient without keys evaluates to opaque white.
    ExpectColor(Gradient().Evaluate(0.5f), Color::White());
}
