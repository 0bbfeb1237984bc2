// The alien with gun and hook: its rolls with and without the gun, the hook's share of its
// punches, the burst of three shots (and a scene with fewer), its real block and its break
// windows.
#include "game/monsters/AngryAlienGalaxia/AngryAlienGalaxia.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyProjectile.h"
#include "support/FightFixture.h"

using game::AngryAlienGalaxia;
using game::DamageType;

namespace {

// The enemyID with which the fixture puts this alien into the fight.
constexpr int kAlien = 7;

// Breaks a part by the ordinary damage path: the highlighted part takes the hit, and twice its
// health plus a little is more than it can bear. The small addition keeps the damage above zero
// even for a part with no health left.
void BreakPart(AngryAlienGalaxia& alien, int index) {
    game::EnemyModule& part = *alien.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    // The alien's own health is raised far above the damage, so losing a part does not also knock
    // it out. Tests that compare its health must read it after this call.
    alien.health = 50.0f;
    alien.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    // The highlight is taken off again so that later hits are not aimed at this part.
    part.UnHighlight();
}

}  // namespace

TEST(AngryAlienGalaxia, TheSceneAuthorsItsAnimatorPartsAndThreeShots) {
    FightFixture fight({.enemyID = kAlien});
    ASSERT_TRUE(fight.InFight());
    AngryAlienGalaxia* alien = fight.EnemyAs<AngryAlienGalaxia>();
    ASSERT_NE(alien, nullptr);
    const char* names[] = {"block", "blocked", "fire", "punchHard", "punch", "damaged", "knockout", "tease", "idle"};
    ASSERT_EQ(alien->animator->ParameterCount(), 9);
    // Compared by index, so the order of the parameters is checked along with their names.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(alien->animator->GetParameter(i).name, names[i]) << i;
    ASSERT_GE(alien->bodyParts.size(), 6u);
    EXPECT_EQ(alien->bodyParts[AngryAlienGalaxia::GUN]->GetGameObject().name, "Gun");
    EXPECT_EQ(alien->bodyParts[AngryAlienGalaxia::HOOK]->GetGameObject().name, "Hook");
    EXPECT_EQ(alien->projectiles.size(), 3u);
}

TEST(AngryAlienGalaxia, WithoutItsGunItOnlyPunches) {
    struct Case {
        bool gunOff;
        float r;
        DamageType struck;
    };
    // With the gun, the rolls of 0.5 and above are left to the shots, and the simple punch gives
    // way to the hard one somewhere above 0.39 and no later than 0.45. Without it the two punches
    // share the whole range, and 0.8 is the first hard one.
    const Case cases[] = {
        {false, 0.39f, DamageType::SIMPLE}, {false, 0.45f, DamageType::HARD}, {false, 0.5f, DamageType::PROJECTILE},
        {true, 0.79f, DamageType::SIMPLE},  {true, 0.8f, DamageType::HARD},
    };
    FightFixture fight({.enemyID = kAlien, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienGalaxia& alien = *fight.EnemyAs<AngryAlienGalaxia>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + (c.gunOff ? " without the gun" : ""));
        // Only the flag is set here, the gun itself staying on, so one alien can serve the cases
        // with and without it.
        alien.gunTossed = c.gunOff;
        // Emptying the history keeps earlier strikes from changing the type that the queued roll
        // gives.
        alien.damageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        alien.Attack();
        EXPECT_EQ(alien.damageTypeToStrike, c.struck);
        // Cancels the strike just begun before the next case calls Attack again.
        alien.CheckPunchCancel(true);
    }
    BreakPart(alien, AngryAlienGalaxia::GUN);
    EXPECT_TRUE(alien.gunTossed);
    EXPECT_FALSE(alien.allowWeapon());
}

TEST(AngryAlienGalaxia, ItsBlowsLandByTheHookAndTheBurstInThreeShots) {
    struct Case {
        DamageType type;
        bool hookOff;
        float share;
    };
    // Losing the hook leaves 0.7 of a punch: 0.25 becomes 0.175 and 0.45 becomes 0.315. The burst
    // stays at 3 * 0.12 = 0.36.
    const Case cases[] = {
        {DamageType::SIMPLE, false, 0.25f},      {DamageType::HARD, false, 0.45f},
        {DamageType::SIMPLE, true, 0.175f},      {DamageType::HARD, true, 0.315f},
        {DamageType::PROJECTILE, true, 0.36f},  // three shots of 0.12, the hook or not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.hookOff ? " without the hook" : ""));
        FightFixture fight({.enemyID = kAlien, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryAlienGalaxia& alien = *fight.EnemyAs<AngryAlienGalaxia>();
        // The hook is broken before the strike, so the punch is already weakened when it lands.
        if (c.hookOff) BreakPart(alien, AngryAlienGalaxia::HOOK);
        EXPECT_EQ(alien.hookTossed, c.hookOff);
        fight.Seconds(0.7f);
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        alien.Strike(c.type);
        // By 0.05 s after attackTime a punch has landed, while the shots have only just left.
        fight.Seconds(alien.attackTime + 0.05f);
        if (c.type == DamageType::PROJECTILE) {
            EXPECT_FLOAT_EQ(player.health, before) << "the shots are still on their way";
            // Gives all three shots time to arrive, so the sum below is the whole burst.
            fight.Seconds(0.8f);
        }
        EXPECT_NEAR(before - player.health, c.share * alien.currLevelDamageMultiplier, 1e-4f);
    }
}

TEST(AngryAlienGalaxia, ASceneWithFewerShotsFiresWhatItHas) {
    FightFixture fight({.enemyID = kAlien, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienGalaxia& alien = *fight.EnemyAs<AngryAlienGalaxia>();
    // One shot is left, so the burst is worth 0.12 instead of 0.36.
    alien.projectiles.resize(1);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    alien.Strike(DamageType::PROJECTILE);
    fight.Seconds(alien.attackTime + 1.0f);
    EXPECT_NEAR(before - player.health, 0.12f * alien.currLevelDamageMultiplier, 1e-4f);
    // With no shots at all the strike must still come to its end, or attackStarted would stay set.
    alien.projectiles.clear();
    alien.Strike(DamageType::PROJECTILE);
    fight.Seconds(alien.attackTime + 1.0f);
    EXPECT_FALSE(alien.attackStarted);
    // `before` dates from ahead of the first strike, so an unchanged difference means the second
    // one added nothing.
    EXPECT_NEAR(before - player.health, 0.12f * alien.currLevelDamageMultiplier, 1e-4f);
}

TEST(AngryAlienGalaxia, ItsBlockLetsThroughThePatternsShare) {
    FightFixture fight({.enemyID = kAlien, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienGalaxia& alien = *fight.EnemyAs<AngryAlienGalaxia>();
    struct Case {
        bool projectile;
        float share;
    };
    // Of a hit of 0.1, a blocked punch lets 0.05 through and a blocked shot 0.075.
    for (const Case c : {Case{false, 0.5f}, Case{true, 0.75f}}) {
        SCOPED_TRACE(c.projectile ? "a shot" : "a punch");
        ASSERT_TRUE(alien.Block(5.0f));
        EXPECT_TRUE(alien.blocking);
        // Read once the block is up, so the difference is the blocked hit alone.
        const float before = alien.health;
        alien.DealDamage(0.1f, c.projectile, -1.0f);
        EXPECT_NEAR(before - alien.health, 0.1f * c.share, 1e-5f);
        EXPECT_FALSE(alien.restrictActionsOnPunchedCondition) << "a blocked hit restricts nothing";
        // The block is ended by hand, so the next Block call starts from an alien that is not
        // blocking.
        alien.EndBlocking();
    }
    // A part knocked off through the block ends it, and that hit is a plain one.
    ASSERT_TRUE(alien.Block(5.0f));
    // Part 0 is neither checked for gun nor hook here; any lost part serves, as it is the loss
    // that ends the block.
    BreakPart(alien, 0);
    EXPECT_FALSE(alien.blocking);
    EXPECT_TRUE(alien.restrictActionsOnPunchedCondition);
}

TEST(AngryAlienGalaxia, AnEarlyHitCancelsAndALateOneDoesNot) {
    struct Case {
        DamageType type;
        float after;
        bool cancelled;
    };
    // The simple punch can be cancelled at 0.65 s but no longer at 0.75 s. The hard one is already
    // past it at 0.6 s, while the burst can still be stopped at 0.5 s.
    const Case cases[] = {
        {DamageType::SIMPLE, 0.65f, true},      {DamageType::SIMPLE, 0.75f, false},
        {DamageType::PROJECTILE, 0.5f, true},   {DamageType::HARD, 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.after));
        FightFixture fight({.enemyID = kAlien, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryAlienGalaxia& alien = *fight.EnemyAs<AngryAlienGalaxia>();
        // Strike is called directly, so the type is the one in the case and no roll is involved.
        alien.Strike(c.type);
        fight.Seconds(c.after);
        // The hit is the same small one in each case, so only the type and the moment decide
        // whether it cancels.
        alien.DealDamage(0.01f, false, -1.0f);
        // attackStarted is cleared by a cancel and stays set while the attack goes on.
        EXPECT_EQ(alien.attackStarted, !c.cancelled);
    }
}
