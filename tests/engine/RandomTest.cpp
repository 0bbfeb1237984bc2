/*
 * Checks the shared random generator and the animation curve evaluator. The random tests seed the
 * static generator with InitState and then compare draws, queue contents and draw counts, so each
 * begins from a known state instead of relying on what an earlier test left. Queued values stand
 * in for generated ones, and the tests pin down that they neither move the generator nor escape
 * the counters. The curve test needs no such state and evaluates small curves at chosen times.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/AnimationCurve.h"
#include "engine/random/Random.h"

using namespace engine;

TEST(Random, RangesAndSeeding) {
    Random::InitState(7);
    // With a fixed seed the 2000 draws repeat from run to run, so finding all of 0, 1 and 2 is not
    // left to luck.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        // The bounds are given in reverse on purpose: the result must still lie between -1 and 2.
        // Both ends are allowed here, while the integer range leaves out its upper bound.
        const float f = Random::Range(2.0f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty integer range answers with its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);

    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(Random, QueuedDrawsAnswerFirstInOrderThenTheGeneratorGoesOnWhereItWas) {
    Random::InitState(11);
    const int plainInt = Random::Range(0, 100);
    const float plainFloat = Random::Value();

    // The same seed again, so that the draws after the queues run dry can be compared with
    // plainInt and plainFloat.
    Random::InitState(11);
    Random::QueueIntDraws({2, 7});
    Random::QueueFloatDraws({0.3f});
    Random::QueueIntDraws({-4});  // appended, and not held to the asked range
    // Integers and floats wait in separate queues: this float is answered first although two
    // integers were queued before it.
    EXPECT_FLOAT_EQ(Random::Range(5.0f, 9.0f), 0.3f) << "a queued float is the result itself";
    EXPECT_EQ(Random::Range(0, 3), 2);
    EXPECT_EQ(Random::Range(0, 10), 7);
    EXPECT_EQ(Random::Range(0, 3), -4);
    EXPECT_EQ(Random::QueuedIntDrawsLeft(), 0);
    EXPECT_EQ(Random::QueuedFloatDrawsLeft(), 0);
    // Four queued answers have been used, yet the generator gives the first values of seed 11, so
    // a queued draw must not advance it.
    EXPECT_EQ(Random::Range(0, 100), plainInt);
    EXPECT_FLOAT_EQ(Random::Value(), plainFloat);

    Random::QueueIntDraws({1, 1});
    Random::QueueFloatDraws({0.5f});
    Random::ClearQueuedDraws();
    EXPECT_EQ(Random::QueuedIntDrawsLeft() + Random::QueuedFloatDrawsLeft(), 0);
    Random::QueueIntDraws({9});
    Random::ResetStatics();
    EXPECT_EQ(Random::QueuedIntDrawsLeft(), 0) << "a fresh start-up has none queued";
    EXPECT_EQ(Random::DrawCount(), 0u);
}

TEST(Random, CountsEveryDrawOnceWhetherQueuedOrNot) {
    struct Case {
        const char* why;
        void (*draw)();
        uint64_t ints;
        uint64_t floats;
    };
    // Each case uses up what it queues, so nothing is left over to answer a draw in the next one.
    const Case cases[] = {
        {"an integer draw, however many rejections", [] { Random::Range(0, 3); }, 1, 0},
        {"an empty range is no draw", [] { Random::Range(4, 4); }, 0, 0},
        {"a float range is one float draw", [] { Random::Range(1.0f, 2.0f); }, 0, 1},
        {"a queued integer",
         [] {
             Random::QueueIntDraws({1});
             Random::Range(0, 3);
         },
         1, 0},
        {"a queued float in a range",
         [] {
             Random::QueueFloatDraws({0.1f});
             Random::Range(0.0f, 1.0f);
         },
         0, 1},
        {"one of each and a value",
         [] {
             Random::Range(0, 5);
             Random::Value();
             Random::Range(-1.0f, 1.0f);
         },
         1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Random::InitState(3);
        // Counts are compared as differences, so the check holds whatever the counters show after
        // seeding.
        const uint64_t ints = Random::IntDrawCount();
        const uint64_t floats = Random::FloatDrawCount();
        c.draw();
        EXPECT_EQ(Random::IntDrawCount() - ints, c.ints);
        EXPECT_EQ(Random::FloatDrawCount() - floats, c.floats);
    }
}

TEST(AnimationCurve, HermiteBetweenKeysAndClampedOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 2.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // Smoothstep is 3t² - 2t³, so at 0.25 it gives 0.1875 - 0.03125 = 0.15625. A straight line
    // would give 0.25, which the midpoint check above could not tell apart.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep

    // Each key is time, value and two tangents; with flat tangents the curve peaks exactly on the
    // middle key.
    const AnimationCurve bump{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}
