// The flying monster: its rolls with and without the weapon (whose shot releases the loop like
// any attack), its blows and pauses, its break windows, the pull back to its hover on every
// hit, the dodge that changes no damage and its knock-out without a camera shake.
#include "game/monsters/AngryFlyingMonster/AngryFlyingMonster.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/MainCamera.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyModule.h"
#include "support/FightFixture.h"

using game::AngryFlyingMonster;
using game::DamageType;

namespace {

// The enemy ID handed to each fixture here; the casts to AngryFlyingMonster rely on this ID
// producing that enemy.
constexpr int kFlyer = 8;

// Dereferences the cast without a null check, so a test must first assert that the fight has
// begun. The scene test does its own cast and checks it before using it.
AngryFlyingMonster& Flyer(FightFixture& fight) {
    return *fight.EnemyAs<AngryFlyingMonster>();
}

}  // namespace

TEST(AngryFlyingMonster, TheSceneAuthorsItsAnimatorAndFivePlainParts) {
    FightFixture fight({.enemyID = kFlyer});
    ASSERT_TRUE(fight.InFight());
    AngryFlyingMonster* flyer = fight.EnemyAs<AngryFlyingMonster>();
    ASSERT_NE(flyer, nullptr);
    // The order is part of the check, since names are matched by index. "stunned" has to stay at
    // index 7, because the stunnedCondition hash is compared with that parameter below.
    const char* names[] = {"dodge", "attackLight", "attackHard", "fire", "damaged", "knockout", "tease", "stunned"};
    ASSERT_EQ(flyer->animator->ParameterCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(flyer->animator->GetParameter(i).name, names[i]) << i;
    EXPECT_EQ(flyer->stunnedCondition, flyer->animator->GetParameter(7).nameHash);
    EXPECT_EQ(flyer->bodyParts.size(), 5u);
    EXPECT_NE(flyer->weapon.Get(), nullptr);
}

TEST(AngryFlyingMonster, ItsRollsFollowTheWeaponFlag) {
    // Each row sits on or just under a boundary. With the weapon, 0.29 is still a simple blow, 0.3
    // to 0.49 a hard one, and 0.5 already a shot; without it 0.59 is simple and 0.6 hard.
    struct Case {
        bool weapon;
        float r;
        DamageType struck;
    };
    const Case cases[] = {
        {true, 0.29f, DamageType::SIMPLE}, {true, 0.3f, DamageType::HARD},   {true, 0.49f, DamageType::HARD},
        {true, 0.5f, DamageType::PROJECTILE}, {false, 0.59f, DamageType::SIMPLE}, {false, 0.6f, DamageType::HARD},
    };
    FightFixture fight({.enemyID = kFlyer, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryFlyingMonster& flyer = Flyer(fight);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + (c.weapon ? " with the weapon" : ""));
        flyer.useWeapon_ = c.weapon;
        // One fixture serves all the rows, so the history of earlier blows is emptied to let the
        // queued draw alone decide this roll.
        flyer.damageTypeList.Drop();
        // The draw has to be queued before Attack, which takes its roll from it.
        engine::Random::QueueFloatDraws({c.r});
        flyer.Attack();
        EXPECT_EQ(flyer.damageTypeToStrike, c.struck);
        EXPECT_TRUE(flyer.restrictActionsOnAttackCondition);
        // Calls off the attack just begun, so that the next row's Attack does not start on top of
        // it.
        flyer.CheckPunchCancel(true);
    }
}

TEST(AngryFlyingMonster, AWeaponRollFiresAndReleasesTheLoopAfterItsPause) {
    FightFixture fight({.enemyID = kFlyer, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryFlyingMonster& flyer = Flyer(fight);
    flyer.useWeapon_ = true;
    fight.Seconds(1.5f);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    // 0.7 lies above the 0.5 boundary of the weapon rolls, so this attack is a shot.
    engine::Random::QueueFloatDraws({0.7f});
    flyer.Attack();
    ASSERT_EQ(flyer.damageTypeToStrike, DamageType::PROJECTILE);
    // One second past the firing time is enough for the shot to land but short of the 1.86 s
    // release, so the loop must still be held.
    fight.Seconds(flyer.fireAttackTime + 1.0f);
    EXPECT_LT(player.health, before) << "the shot hit";
    EXPECT_TRUE(flyer.restrictActionsOnAttackCondition);
    // Brings the wait to 2.0 s after the firing time, just past the release at 1.86 s.
    fight.Seconds(1.0f);
    EXPECT_FALSE(flyer.restrictActionsOnAttackCondition) << "released 1.86 s after the shot";

    // The weapon gone with its part: the shot is empty, the pause still ends.
    flyer.weapon = nullptr;
    // The same roll is forced again, as useWeapon_ is still set: losing the weapon object does not
    // by itself change which blow is rolled.
    engine::Random::QueueFloatDraws({0.7f});
    flyer.damageTypeList.Drop();
    flyer.Attack();
    fight.Seconds(flyer.fireAttackTime + 2.0f);
    EXPECT_FALSE(flyer.restrictActionsOnAttackCondition);
}

TEST(AngryFlyingMonster, ItsBlowsAndPausesByKindAndVariant) {
    // share is the part of the level's damage multiplier the player loses, and pause the seconds
    // from the blow's end until the loop may attack again. Altering raises the shares, 0.25 to
    // 0.275 and 0.3 to 0.34, but leaves both pauses as they were.
    struct Case {
        DamageType type;
        bool altered;
        float share;
        float pause;
    };
    const Case cases[] = {
        {DamageType::SIMPLE, false, 0.25f, 1.25f},
        {DamageType::HARD, false, 0.3f, 1.5f},
        {DamageType::SIMPLE, true, 0.275f, 1.25f},
        {DamageType::HARD, true, 0.34f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.altered ? " altered" : ""));
        // The variant is chosen when the fight is built, so each row needs a fixture of its own.
        FightFixture fight({.enemyID = kFlyer, .altered = c.altered, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryFlyingMonster& flyer = Flyer(fight);
        ASSERT_EQ(flyer.altered, c.altered);
        fight.Seconds(1.5f);
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        // Strike is called directly here, not through Attack, so the flag is raised by hand to
        // give the end of the pause something to release.
        flyer.restrictActionsOnAttackCondition = true;
        flyer.Strike(c.type);
        // The extra 0.02 s carries the clock just past the moment of the blow, so that its damage
        // is already in the player's health.
        fight.Seconds(flyer.attackTime + 0.02f);
        EXPECT_NEAR(before - player.health, c.share * flyer.currLevelDamageMultiplier, 1e-4f);
        // With the 0.02 s above, this stops 0.08 s before the pause ends. For the simple blow that
        // is 1.17 s of 1.25 s, and the flag must still be up.
        fight.Seconds(c.pause - 0.1f);
        EXPECT_TRUE(flyer.restrictActionsOnAttackCondition);
        // Moves on to 0.07 s after the pause, 1.32 s for the simple blow, so the release is pinned
        // between the two checks.
        fight.Seconds(0.15f);
        EXPECT_FALSE(flyer.restrictActionsOnAttackCondition);
    }
}

TEST(AngryFlyingMonster, TheBreakWindowIsLongerAndTheAlteredOneShorter) {
    struct Case {
        bool altered;
        DamageType type;
        float gap;
    };
    const Case cases[] = {
        {false, DamageType::SIMPLE, 0.85f}, {false, DamageType::HARD, 0.68f},
        {true, DamageType::SIMPLE, 0.75f},  {true, DamageType::HARD, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.altered ? " altered" : ""));
        FightFixture fight({.enemyID = kFlyer, .altered = c.altered, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryFlyingMonster& flyer = Flyer(fight);
        flyer.Strike(c.type);
        EXPECT_NEAR(flyer.attackBreakTimeGap, c.gap, 1e-5f);
    }
}

TEST(AngryFlyingMonster, AHitDuringAnAttackPullsItBackWhileTheAttackGoesOn) {
    FightFixture fight({.enemyID = kFlyer, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryFlyingMonster& flyer = Flyer(fight);
    fight.Seconds(1.5f);
    flyer.Strike(DamageType::SIMPLE);
    fight.Seconds(1.0f);  // past the 0.85 s window, on its way to the attack pose
    engine::Transform& body = *flyer.tweenTranslate.body;
    // Guards the last check: unless the body has really left its hover by now, finding it there
    // later would prove nothing.
    ASSERT_GT((body.localPosition - flyer.posStd).Magnitude(), 0.05f);
    // A tiny hit is used so that the reaction is tested without coming near a knock-out.
    flyer.DealDamage(0.01f, false, -1.0f);
    EXPECT_TRUE(flyer.attackStarted) << "outside the window the attack goes on";
    fight.Seconds(0.3f);
    EXPECT_TRUE(flyer.attackStarted);
    // Together with the 0.3 s above this makes 0.45 s, a little more than the 0.4 s the pull back
    // takes.
    fight.Seconds(0.15f);
    EXPECT_LT((body.localPosition - flyer.posStd).Magnitude(), 1e-3f) << "back at its hover in 0.4 s";
}

TEST(AngryFlyingMonster, ADodgeFliesAsideAndChangesNoDamage) {
    FightFixture fight({.enemyID = kFlyer, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryFlyingMonster& flyer = Flyer(fight);
    fight.Seconds(1.5f);
    // Block reports success although blocking stays false, because this monster answers a block
    // with a dodge. Damage reduction tied to that flag therefore does not apply.
    EXPECT_TRUE(flyer.Block(-1.0f));
    EXPECT_FALSE(flyer.blocking);
    const float before = flyer.health;
    // The hit comes straight after the dodge starts, with no time passed, and still costs the full
    // 0.05.
    flyer.DealDamage(0.05f, false, -1.0f);
    EXPECT_NEAR(before - flyer.health, 0.05f, 1e-6f);
}

TEST(AngryFlyingMonster, AKnockOutShowsTheStarsAndShakesNoCamera) {
    FightFixture fight({.enemyID = kFlyer, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryFlyingMonster& flyer = Flyer(fight);
    fight.Seconds(3.0f);
    game::MainCamera* camera = game::MainCamera::inst.Get();
    ASSERT_NE(camera, nullptr);
    // One more than the health left guarantees the knock-out whatever the level gave it.
    flyer.DealDamage(flyer.health + 1.0f, false, -1.0f);
    EXPECT_TRUE(flyer.knockedOut);
    // Stops a shake the hit itself may have started, so that one found active after the fall could
    // come only from the knock-out.
    camera->tweenShaking.Break();
    fight.Seconds(flyer.knockOutTime + 0.2f);
    EXPECT_FALSE(camera->tweenShaking.IsActive());
    game::KnockedOutEffect* stars = game::KnockedOutEffect::inst.Get();
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->active);
}

TEST(AngryFlyingMonster, ItsStunnedPoseEndsASecondBeforeTheStun) {
    FightFixture fight({.enemyID = kFlyer, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryFlyingMonster& flyer = Flyer(fight);
    flyer.Stun();
    EXPECT_TRUE(flyer.animator->GetBool(flyer.stunnedCondition));
    // Stops 1.1 s before the stun ends, when the pose must still be held. The 0.2 s that follow
    // lead to 0.9 s before the end, so the pose has to be cleared in between, at the one second
    // mark.
    fight.Seconds(flyer.stunnedTime - 1.1f);
    EXPECT_TRUE(flyer.animator->GetBool(flyer.stunnedCondition));
    fight.Seconds(0.2f);
    EXPECT_FALSE(flyer.animator->GetBool(flyer.stunnedCondition));
    EXPECT_TRUE(flyer.stunned) << "the stun itself goes on";
}
