// The enemy base: its behaviour loop, its block decisions, the anti-repeat rule, the damage it
// takes and deals, its stuns and its knock-out.
#include "game/enemies/Enemy.h"

#include <gtest/gtest.h>

#include "game/enemies/EnemyAltered.h"
#include "tests/game/enemies/EnemyFixture.h"

using game::DamageType;

namespace {
// The timing checks use one frame as their unit of slack, because an action can only begin on a
// frame and so runs up to a frame late.
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

// Equal minimum and maximum make the pause exact. Attacks fall at about 1.25 s and 3.25 s, and a
// third would be due at 5.25 s, so a run of 5 s holds exactly two.
TEST(Enemy, TheLoopActsOneCycleAfterItsStartDelayThenAfterItsPause) {
    EnemyFixture f;
    ScriptedEnemy& e = *f.Roster({0})[0];
    e.delayBetweenActionsMin = e.delayBetweenActionsMax = 2.0f;
    // The clock is read before activation so that the start delay counts towards the first
    // interval.
    const double start = engine::Time::TimeSinceStartPrecise();
    f.Activate(e);
    f.scene.StepSeconds(5.0f);
    ASSERT_EQ(e.attackTimes.size(), 2u);
    // 0.25 s start delay, then the 1 s cycle set before the first fight; a repeat takes a frame.
    EXPECT_NEAR(e.attackTimes[0] - start, 1.25, 2 * kFrame + 1e-3);
    EXPECT_NEAR(e.attackTimes[1] - e.attackTimes[0], 2.0, 2 * kFrame + 1e-3);
}

TEST(Enemy, ABarredEnemyTicksIdleAndActsOnlyAfterItsRecoveryPause) {
    EnemyFixture f;
    ScriptedEnemy& e = *f.Roster({0})[0];
    e.allowBehaviour(false);
    f.Activate(e);
    f.scene.StepSeconds(4.0f);
    EXPECT_TRUE(e.attackTimes.empty());
    EXPECT_TRUE(e.trappedOnRestricted);
    // While barred, the loop is left on a tick of 0.1 s, which is the idle tick in the upper bound
    // below.
    EXPECT_NEAR(e.tweenBehaviour.time(), 0.1f, 1e-6f);

    e.allowBehaviour(true);
    const double allowed = engine::Time::TimeSinceStartPrecise();
    f.scene.StepSeconds(2.5f);
    ASSERT_FALSE(e.attackTimes.empty());
    // One idle tick, then U(0.25, 0.67) x 2.5 s before the acting tick.
    const double waited = e.attackTimes[0] - allowed;
    // The lower bound is 0.25 x 2.5 = 0.625 s with no idle time, since a tick may be due at once.
    // The upper one adds a whole idle tick to 0.67 x 2.5 = 1.675 s.
    EXPECT_GE(waited, 0.625 - 1e-3);
    EXPECT_LE(waited, 0.1 + 1.675 + 3 * kFrame);
}

// The expected share is the chance of being in danger times (frequency - 1) / frequency. The
// danger chance climbs from 0 at 0.625 s to 1 at 1.25 s, so 0.9375 s gives 0.5 x 4/5 = 0.4.
TEST(Enemy, BlocksUnderAPreparingPlayerWithTheChanceOfItsFrequency) {
    struct Case {
        float preparing;  // seconds the player has prepared an attack
        int frequency;
        double blockShare;
        const char* why;
    };
    const Case cases[] = {
        {1.25f, 5, 0.8, "prepared long enough: four in five decisions"},
        {2.0f, 5, 0.8, "longer changes nothing"},
        {0.625f, 5, 0.0, "half the time or less: never"},
        {0.9375f, 5, 0.4, "half way: in danger half the time"},
        {1.25f, 1, 0.0, "frequency 1 always attacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EnemyFixture f;
        ScriptedEnemy& e = *f.Roster({0})[0];
        e.acceptBlock = false;  // a refused block attacks, so every tick decides
        e.blockActionUnderDangerFrequency = c.frequency;
        // A pause of little more than a frame packs hundreds of decisions into the run.
        e.delayBetweenActionsMin = e.delayBetweenActionsMax = 0.02f;
        f.Activate(e);
        // The player holds an attack that has been preparing for c.preparing seconds all along.
        f.player->actionIsAttack = true;
        f.player->actionPreparing = c.preparing > 0.0f;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            // The start of the preparation moves along with the clock. Left fixed, the prepared
            // time would grow during the run and the shorter cases would drift up to the full
            // chance.
            f.player->attackPrepareTime = engine::Time::RealtimeSinceStartup() - c.preparing;
            f.scene.Step();
        }
        // A refused block falls back on an attack, so the attacks count every decision and
        // blockTries counts those that chose to block first.
        const double decisions = static_cast<double>(e.attackTimes.size());
        // With 300 decisions the standard error of a share of 0.4 is about 0.028, so the tolerance
        // of 0.06 is roughly twice that.
        ASSERT_GT(decisions, 300.0);
        EXPECT_NEAR(e.blockTries / decisions, c.blockShare, 0.06);
    }
}

TEST(Enemy, AnAcceptedBlockHoldsForTheBlockTimeOfTheStatSetInUse) {
    struct Case {
        bool altered;
        float expected;
    };
    for (const Case c : {Case{false, 2.25f}, Case{true, 1.5f}}) {
        SCOPED_TRACE(c.altered);
        EnemyFixture f;
        ScriptedEnemy& e = *f.Roster({0})[0];
        auto& alt = f.scene.Object("alt").AddComponent<game::EnemyAltered>();
        // The alternative set has to be attached before Prepare, which drops a request for the
        // altered version when there is none.
        e.alteredVersion = alt;
        e.Prepare(c.altered, 1, game::MissionHardType::EASY, 0, false);
        e.Arrive();
        // The negative argument gives no time of its own, so the block lasts as long as the stat
        // set says.
        ASSERT_TRUE(e.Block(-1.0f));
        EXPECT_TRUE(e.blocking);
        // The two checks lie 0.05 s on either side of the end, at 2.20 s and 2.30 s for the
        // standard set.
        f.scene.StepSeconds(c.expected - 0.05f);
        EXPECT_TRUE(e.blocking);
        f.scene.StepSeconds(0.1f);
        EXPECT_FALSE(e.blocking);
    }
}

TEST(Enemy, ABossLevelEnemyPausesSixTenthsAsLong) {
    EnemyFixture f(4);
    ScriptedEnemy& e = *f.Roster({0})[0];
    e.delayBetweenActionsMin = e.delayBetweenActionsMax = 2.0f;
    e.Prepare(false, 4 + 6, game::MissionHardType::HARD, 0, false);  // hard offset 6 below level 16
    EXPECT_TRUE(e.bossEnemy);
    EXPECT_FLOAT_EQ(e.GetCorrectDelayBetweenActions(1.5f), 0.9f);
    e.Arrive();
    e.OnActivate();
    // Pauses of the full 2 s would leave room for only two attacks in this time; 2 x 0.6 = 1.2 s
    // makes it three.
    f.scene.StepSeconds(4.0f);
    ASSERT_EQ(e.attackTimes.size(), 3u);
    EXPECT_NEAR(e.attackTimes[1] - e.attackTimes[0], 1.2, 2 * kFrame + 1e-3);
}

// A rolled kind found three or more times among the six newest entries gives way to one used less.
// With three simple and three hard hits and no weapon, nothing is used less, so the roll stands.
TEST(Enemy, TheAntiRepeatRuleReplacesAKindUsedThreeTimesInTheLastSix) {
    using D = DamageType;
    struct Case {
        std::vector<D> history;  // newest first
        D rolled;
        bool allowWeapon;
        D expected;
        const char* why;
    };
    const D S = D::SIMPLE, H = D::HARD, P = D::PROJECTILE;
    const Case cases[] = {
        {{S, H, S, H, S, H}, S, true, P, "three simple, no shot yet: a shot"},
        {{S, H, S, H, S, H}, S, false, S, "no weapon and as many hard: stays simple"},
        {{S, S, S, H, P, P}, S, true, H, "shots as rare as hard ones: hard"},
        {{H, H, H, S, S, P}, H, true, P, "hard three times: a shot"},
        {{P, P, P, S, H, H}, P, false, P, "shots count as 0 without the weapon"},
        {{S, S, H, H, S, H}, S, true, P, "three of six counted"},
        {{H, S, S, H, H, S, S}, S, true, P, "only the six newest count (the seventh is old)"},
        {{S, S}, S, true, S, "two are not three"},
        {{S, S, S}, D::DONT_ANIMATE, true, D::DONT_ANIMATE, "other kinds pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EnemyFixture f;
        ScriptedEnemy& e = *f.Roster({0})[0];
        // Add appends, so the first kind in a row lands at index 0, the place of the newest.
        for (D past : c.history)
            e.damageTypeList.Add(past);
        const D got = e.CorrectDamageType(c.rolled, c.allowWeapon);
        EXPECT_EQ(got, c.expected);
        // The record holds the result and not the roll: in the first case a shot becomes the
        // newest entry although a simple hit was rolled.
        EXPECT_EQ(e.damageTypeList[0], c.expected) << "the result is recorded as the newest";
    }
}

// A critical of -1 means none. A stun doubles 0.1 to 0.2, and a critical has to reach that doubled
// value to win: 0.15 loses and reports kind 2, while 0.2 wins and reports kind 1.
TEST(Enemy, TakenDamageFollowsStunCriticalAndBlock) {
    struct Case {
        bool stunned, blocking;
        float damage, crit;
        float expected;
        uint8_t kind;
        const char* why;
    };
    const Case cases[] = {
        {false, false, 0.1f, -1.0f, 0.1f, 0, "plain"},
        {false, false, 0.1f, 0.25f, 0.25f, 1, "a critical value replaces the damage"},
        {true, false, 0.1f, -1.0f, 0.2f, 2, "stunned with no critical: double"},
        {true, false, 0.1f, 0.15f, 0.2f, 2, "stunned, the critical below double"},
        {true, false, 0.1f, 0.2f, 0.2f, 1, "stunned, the critical at double wins"},
        {false, true, 0.1f, 0.3f, 0.3f, 1, "the base lets a block through whole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EnemyFixture f;
        ScriptedEnemy& e = *f.Roster({0})[0];
        e.stunned = c.stunned;
        e.blocking = c.blocking;
        uint8_t kind = 0;
        EXPECT_FLOAT_EQ(e.GetCorrectedDamage(c.damage, false, c.crit, kind), c.expected);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST(Enemy, OverlappingStunsEndWithTheFirstRoutine) {
    EnemyFixture f;
    ScriptedEnemy& e = *f.Roster({0})[0];
    f.Activate(e);
    e.Stun();
    f.scene.StepSeconds(2.0f);
    e.Stun();
    EXPECT_TRUE(e.stunned);
    // Only 2.35 s have passed since the second stun, so a stun that restarted the time would still
    // hold here.
    f.scene.StepSeconds(2.35f);  // 4.35 s after the first
    EXPECT_FALSE(e.stunned) << "the first stun's end clears it";
}

TEST(Enemy, ASecondKnockOutReportsNoSecondDefeat) {
    EnemyFixture f(4);
    ScriptedEnemy& e = *f.Roster({0})[0];
    // The director has to hold this enemy as its current one before the knock-out, since the
    // defeat is counted as a win of that fight.
    f.director->PrepareDefault();
    ASSERT_EQ(f.director->enemyCurr.Get(), &e);
    e.Arrive();
    e.KnockOut();
    e.KnockOut();
    EXPECT_TRUE(e.knockedOut);
    EXPECT_EQ(game::PlayerPrefsController::levelsCountSincePrevWinrateCheck(), 1) << "one win counted";
}

TEST(Enemy, PreparationLeavesItHiddenWholeAndWithoutHistory) {
    EnemyFixture f(3);
    ScriptedEnemy& e = *f.Roster({0})[0];
    // This call leaves an entry in the history, and the next line a knock-out, so that Prepare has
    // something to clear.
    e.CorrectDamageType(DamageType::HARD, false);
    e.knockedOut = true;
    e.Prepare(true, 3, game::MissionHardType::EASY, 0, false);  // altered, but no alternative set
    EXPECT_FALSE(e.altered);
    EXPECT_FALSE(e.GetGameObject().ActiveSelf());
    EXPECT_FALSE(e.knockedOut);
    EXPECT_EQ(e.damageTypeList.Count(), 0);
    EXPECT_FLOAT_EQ(e.health, e.getHealthTotal());
    // For level 3 the total is 0.5 plus two steps of 0.1, which is 0.7.
    EXPECT_FLOAT_EQ(e.getHealthTotal(), 0.1f * 2 + 0.5f);
}
