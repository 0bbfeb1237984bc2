// The herd as one enemy: its preparation by hardness, structures, shares and weakening, its
// attack windows and their anchor, the shared hit and its number, and the knock-out when the
// last member is gone.
#include "game/enemies/herd/SmallEnemiesHerd.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationCurve.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle/HealthBar.h"
#include "game/enemies/Outline.h"
#include "game/enemies/herd/SmallEnemySeat.h"
#include "game/enemies/herd/HerdFixture.h"

using game::MissionHardType;
using game::SmallEnemyType;

namespace {

// `of` is a plain function pointer, so the lambdas passed in must capture nothing.
float Sum(const game::SmallEnemiesHerd& herd, float (*of)(const game::SmallEnemyAbstract&)) {
    float s = 0.0f;
    for (int i = 0; i < herd.enemiesCurr.Count(); ++i)
        s += of(*herd.enemiesCurr[i]);
    return s;
}

// Two keys of the same value with flat tangents: the reading is v wherever between them the curve
// is sampled.
engine::AnimationCurve Flat(float v) {
    return engine::AnimationCurve({{0.0f, v, 0.0f, 0.0f}, {1.0f, v, 0.0f, 0.0f}});
}

}  // namespace

// Prepare takes its draws in a fixed order: near structure, chance of the clone, far structure,
// size, then one controller for each member. The queue has to match that order.
TEST(SmallEnemiesHerd, ItsSizeFollowsTheHardnessAndLeavesFiveSeatsFree) {
    // `drawn` is the size handed to the random queue and `size` the one expected after the cap.
    // With 12 seats the cap is 24 - 5 = 19, so a draw of 18 stands; with 10 seats it is 15 and
    // cuts the same draw.
    struct Case { MissionHardType type; int drawn; int seats; int size; const char* why; };
    const Case cases[] = {
        {MissionHardType::HARD, 18, 12, 18, "hard, largest"},   {MissionHardType::HARD, 14, 12, 14, "hard, smallest"},
        {MissionHardType::MEDIUM, 14, 12, 14, "medium, largest"}, {MissionHardType::EASY, 10, 12, 10, "easy, smallest"},
        {MissionHardType::HARD, 18, 10, 15, "two structures of 10 seats: 20 - 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameSceneFixture game(3);
        game::SmallEnemiesHerd& herd = TheHerd();
        // Cut before Prepare, which works out the cap from the seats it finds.
        CutSeats(herd, c.seats);
        engine::Random::QueueIntDraws({0, 1, 1, c.drawn});
        // As many controller draws as members expected, not as many as drawn: 15 for the capped
        // 18.
        for (int i = 0; i < c.size; ++i)
            engine::Random::QueueIntDraws({0});
        // Level 3, no weakening (0) and no core-boosted member, so the herd starts at its full
        // total.
        herd.Prepare(false, 3, c.type, 0, false);
        EXPECT_EQ(herd.enemiesCurr.Count(), c.size);
        EXPECT_FLOAT_EQ(herd.health, herd.TotalHealth());
        EXPECT_FALSE(herd.knockedOut);
    }
}

TEST(SmallEnemiesHerd, TheFarStructureIsAnotherOneOrTheNearOnesClone) {
    // `near`, `chance` and `far` are draws, a `far` of -1 meaning that none is queued; `expectFar`
    // is an index into the structures.
    struct Case { int near, chance, far; bool single; int expectFar; const char* why; };  // -1: the clone
    const Case cases[] = {
        {0, 2, 1, false, 1, "another, drawn"},
        {1, 3, 1, false, 0, "drawn the near one: the next one"},
        {0, 0, -1, false, -1, "one in four: the clone"},
        {0, 1, 0, true, -1, "a single structure: always its clone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameSceneFixture game(3);
        game::SmallEnemiesHerd& herd = TheHerd();
        if (c.single) herd.structures.resize(1);
        engine::Random::QueueIntDraws({c.near, c.chance});
        // Queued just where Prepare is to ask for it. Left over after a chance of 0, it would be
        // taken for the size that follows.
        if (c.far >= 0) engine::Random::QueueIntDraws({c.far});
        // The controllers are left to chance here, since the choice of structures comes before
        // them.
        engine::Random::QueueIntDraws({10});
        herd.Prepare(false, 3, MissionHardType::EASY, 0, false);
        game::SmallEnemiesStructure* near = herd.structures[static_cast<size_t>(c.near)].Get();
        EXPECT_EQ(herd.structureClose.Get(), near);
        // The clone is an object of its own, so one layout can stand near and far at once. With
        // two structures, drawing 1 for both moves the far one on to index 0.
        EXPECT_EQ(herd.structureFar.Get(),
                  c.expectFar < 0 ? near->cloneStructure.Get() : herd.structures[static_cast<size_t>(c.expectFar)].Get());
        EXPECT_FLOAT_EQ(herd.structureClose->GetTransform().localPosition.z, 1.0f);
        EXPECT_FLOAT_EQ(herd.structureFar->GetTransform().localPosition.z, -3.0f);
    }
}

// A member's damage is its weight over the sum of weights, times half the level multiplier, so the
// size and mix of the herd do not change the total.
TEST(SmallEnemiesHerd, OneAttackOfEveryMemberAddsUpToHalfTheLevelDamage) {
    GameSceneFixture game(3);
    game::SmallEnemiesHerd& herd = TheHerd();
    // Ball (weight 1), jellyfish (1), bot (2) and seven balls more: the weights sum to 11.
    QueueHerdDraws(10, {0, 2, 1, 0, 0, 0, 0, 0, 0, 0});
    herd.Prepare(false, 3, MissionHardType::EASY, 0, false);
    const float m = herd.currLevelDamageMultiplier;
    EXPECT_NEAR(Sum(herd, [](const game::SmallEnemyAbstract& e) { return e.getDamage(); }), 0.5f * m, 1e-5f);
    EXPECT_NEAR(herd.enemiesCurr[0]->getDamage(), 1.0f / 11.0f * 0.5f * m, 1e-6f);
    // Member 2 is the bot, because the third controller drawn is 1. Its share is 2 / 11 * 0.5,
    // about 0.091 of the multiplier, against 0.045 for a ball.
    EXPECT_NEAR(herd.enemiesCurr[2]->getDamage(), 2.0f / 11.0f * 0.5f * m, 1e-6f);
}

TEST(SmallEnemiesHerd, WeightsOneOneAndTwoShareAnEighthAnEighthAndAQuarter) {
    GameSceneFixture game(3);
    game::SmallEnemiesHerd& herd = TheHerd();
    CutSeats(herd, 4);  // 8 seats: room for 3
    // Two balls and a bot: the weights 1 + 1 + 2 make 4, so a ball gets 1 / 4 * 0.5 = 0.125 and
    // the bot 2 / 4 * 0.5 = 0.25.
    QueueHerdDraws(3, {0, 0, 1});
    herd.Prepare(false, 3, MissionHardType::EASY, 0, false);
    // Stops the test here, as the lines below index three members.
    ASSERT_EQ(herd.enemiesCurr.Count(), 3);
    const float m = herd.currLevelDamageMultiplier;
    EXPECT_FLOAT_EQ(herd.enemiesCurr[0]->getDamage() / m, 0.125f);
    EXPECT_FLOAT_EQ(herd.enemiesCurr[1]->getDamage() / m, 0.125f);
    EXPECT_FLOAT_EQ(herd.enemiesCurr[2]->getDamage() / m, 0.25f);
}

TEST(SmallEnemiesHerd, WeakeningChangesTheTotalAndTheStartingHealth) {
    // `totalFactor` scales the herd's total and `startShare` is the part of that total it starts
    // with.
    struct Case { uint8_t weaken; float drawn; float totalFactor; float startShare; const char* why; };
    const Case cases[] = {
        {0, 0.0f, 1.0f, 1.0f, "none"},
        {1, 2.0f, 2.0f, 0.5f, "weakened: a total up to twice, half of it to start"},
        {1, 1.7f, 1.7f, 0.5f, "weakened, the least"},
        {2, 0.0f, 0.7f, 1.0f, "lightly weakened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameSceneFixture game(3);
        game::SmallEnemiesHerd& herd = TheHerd();
        QueueHerdDraws(10);
        // The total depends on a draw for this kind alone; the light one uses a fixed 0.7.
        if (c.weaken == 1) engine::Random::QueueFloatDraws({c.drawn});
        herd.Prepare(false, 3, MissionHardType::EASY, c.weaken, false);
        const float normal = herd.healthTotal * game::Enemy::LevelHealthMultiplier(3);
        EXPECT_NEAR(herd.TotalHealth(), normal * c.totalFactor, 1e-5f);
        // A drawn 2.0 starts at 2.0 * 0.5 = 1.0 of the normal health, on a total twice as large;
        // 1.7 starts at 0.85.
        EXPECT_NEAR(herd.health, normal * c.totalFactor * c.startShare, 1e-5f);
        // The members share out the starting health, not the total.
        EXPECT_NEAR(Sum(herd, [](const game::SmallEnemyAbstract& e) { return e.health(); }), herd.health, 1e-5f);
    }
}

TEST(SmallEnemiesHerd, OneCoreBoostedMemberHasThreeTimesTheHealthAndKeepsItsMarker) {
    GameSceneFixture game(3);
    game::SmallEnemiesHerd& herd = TheHerd();
    // With a boosted member asked for, its index (3) is drawn after the size and before the
    // controllers.
    engine::Random::QueueIntDraws({0, 1, 1, 10, 3});
    for (int i = 0; i < 10; ++i)
        engine::Random::QueueIntDraws({0});
    herd.Prepare(false, 3, MissionHardType::EASY, 0, true);
    const float share = herd.TotalHealth() / 10.0f;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        game::SmallEnemyAbstract& e = *herd.enemiesCurr[i];
        EXPECT_EQ(e.isCoreBoosted, i == 3);
        // The boost comes on top: the other nine keep a tenth of the total each, and member 3 has
        // three tenths.
        EXPECT_FLOAT_EQ(e.health(), i == 3 ? 3.0f * share : share);
    }
    game::SmallEnemyAbstract& boosted = *herd.enemiesCurr[3];
    // The boost's particles are parented to the member, so they move with it.
    EXPECT_EQ(game::EnemyController::inst->coreBoostedPE_parent.Get(), &boosted.GetTransform());
    EXPECT_FLOAT_EQ(boosted.outline->OutlineWidth, boosted.coreBoostedOutlineWidth);
    boosted.Highlight(1.0f);
    // Taking the highlight off has to bring back the boosted width, not the plain one, or the
    // marker would be lost after the first aim.
    boosted.UnHighlight();
    EXPECT_FLOAT_EQ(boosted.outline->OutlineWidth, boosted.coreBoostedOutlineWidth);
}

TEST(SmallEnemiesHerd, TheMissionEstimatesUseItsOwnStrikeMultipliers) {
    GameSceneFixture game(3);
    game::SmallEnemiesHerd& herd = TheHerd();
    EXPECT_FLOAT_EQ(herd.GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType::EASY), 3.0f);
    EXPECT_FLOAT_EQ(herd.GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType::MEDIUM), 3.5f);
    EXPECT_FLOAT_EQ(herd.GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType::HARD), 4.0f);
    // A value outside the three named ones gets the same multiplier as MEDIUM.
    EXPECT_FLOAT_EQ(herd.GetPlayerOneStrikeMultiplierMaxForHardType(static_cast<MissionHardType>(7)), 3.5f);
    // Held in a variable so that the last check can see the call leave it unchanged.
    int level = 3;
    EXPECT_FLOAT_EQ(herd.GetAverageDamageForLevel(level, MissionHardType::HARD, false),
                    game::Enemy::LevelDamageMultiplier(3) * 0.5f);
    EXPECT_EQ(level, 3);
}

// The windows once ran from the program's start unless behaviour had been allowed again, so
// their rhythm depended on how long the game had been running.
TEST(SmallEnemiesHerd, TheAttackWindowsRunFromTheFightsStartAndFromEveryAllowance) {
    engine::Time::AdvanceRealtime(1234.4f);  // a long session before this fight
    HerdFight f;
    game::SmallEnemiesHerd& herd = f.herd();
    // An open window now allows every attack and a closed one none, so the answer depends just on
    // which window the time falls in.
    herd.windownOpenCurve = Flat(1.0f);
    herd.windownCloseCurve = Flat(0.0f);
    const float start = herd.allowBehaviourStartTime;
    // The fixture waits 2.5 s after activation and then holds behaviour; holding it does not move
    // the anchor.
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - start, 2.5f, 0.1f);  // anchored at activation

    // `t` is the time since the anchor. Windows of about 5 s fit the cases: a gunner runs half a
    // window late, so 3.0 s counts as 0.5 (open), 8.0 as 5.5 (closed) and 13.0 as 10.5 (open
    // again).
    struct Case { float t; SmallEnemyType type; bool allowed; const char* why; };
    const Case cases[] = {
        {0.2f, SmallEnemyType::BLASTER, true, "a blaster: the open window at once"},
        {2.4f, SmallEnemyType::GUNNER, false, "the others hold back for half a window"},
        {2.4f, SmallEnemyType::MELEE, false, "melee too"},
        {3.0f, SmallEnemyType::GUNNER, true, "then their open window"},
        {6.0f, SmallEnemyType::BLASTER, false, "the blaster's closed window"},
        {8.0f, SmallEnemyType::GUNNER, false, "the others' closed window, half a window later"},
        {13.0f, SmallEnemyType::GUNNER, true, "open again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Moves the anchor back instead of stepping the scene, so no member acts between cases.
        herd.allowBehaviourStartTime = engine::Time::RealtimeSinceStartup() - c.t;
        EXPECT_EQ(herd.AllowAttackWindow(c.type), c.allowed);
    }
    // Allowing behaviour again restarts the rhythm, which puts a gunner back into its half window
    // of holding off.
    herd.allowBehaviour(true);
    EXPECT_FLOAT_EQ(herd.allowBehaviourStartTime, engine::Time::RealtimeSinceStartup());
    EXPECT_FALSE(herd.AllowAttackWindow(SmallEnemyType::GUNNER));
}

// One hit shared by several members once showed the damage handed through, not the damage
// they took.
TEST(SmallEnemiesHerd, AHitSharedByMembersShowsAndTakesExactlyWhatTheyLost) {
    HerdFight f;
    game::SmallEnemiesHerd& herd = f.herd();
    game::SmallEnemyAbstract& a = f.member(0);
    game::SmallEnemyAbstract& b = f.member(1);
    const float before = herd.health;
    // Taken from a but used for b too: members start with equal health whatever their weight.
    const float share = a.health();
    a.Highlight(0.5f);
    b.Highlight(0.5f);
    // Small enough that neither member dies, so no loss is cut short by a health running out.
    const float hit = share * 0.4f;
    herd.DealDamage(hit, false, -1.0f);
    // a takes half the hit and b half of the remaining half, 0.75 of it together: 0.2 + 0.1 = 0.3
    // of a share out of the 0.4 dealt.
    const float lost = hit * 0.5f + hit * 0.5f * 0.5f;  // b takes its share of what a left
    EXPECT_NEAR(share - a.health() + share - b.health(), lost, 1e-6f);
    EXPECT_NEAR(before - herd.health, lost, 1e-6f);
    // The bar counts in hundredths of the herd's health unit, hence the factor of 100.
    EXPECT_NEAR(game::HealthBar::inst->damageSummed, lost * 100.0f, 1e-3f);
}

TEST(SmallEnemiesHerd, ItFallsWhenEveryMemberIsGoneAndTheFightIsWon) {
    HerdFight f;
    game::SmallEnemiesHerd& herd = f.herd();
    // Destroyed members stay in the list, so the index can run to the starting count.
    const int n = herd.enemiesCurr.Count();
    for (int i = 0; i < n; ++i) {
        game::SmallEnemyAbstract& e = f.member(i);
        // Checked before each kill, so also with a single member left: the herd must not fall
        // early.
        EXPECT_FALSE(herd.knockedOut);
        e.Highlight(1.0f);
        // Exactly the member's health at full highlight, which is enough to destroy it.
        herd.DealDamage(e.health(), false, -1.0f);
        EXPECT_TRUE(e.destroyed);
        // Clears the aim, so that the next hit goes to the next member alone.
        herd.UnHighlight(nullptr);
    }
    EXPECT_TRUE(herd.knockedOut);
    EXPECT_FLOAT_EQ(herd.health, 0.0f);
    EXPECT_GE(f.game.StepUntilState(game::GameStateType::LEVEL_COMPLETE), 0.0);
}
