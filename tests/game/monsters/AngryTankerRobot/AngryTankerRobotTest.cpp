// The tanker robot: its rolls and the hard punch a lost hand turns into a shot, its shots by
// the hands left, its block, the cancel on a lost hand, its silent cancelled attacks, its short
// punch restriction, its lean into each attack and its pulsing eye.
#include "game/monsters/AngryTankerRobot/AngryTankerRobot.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyModule.h"
#include "game/monsters/MonsterKit.h"
#include "support/FightFixture.h"

using game::AngryTankerRobot;
using game::DamageType;
using Integrity = AngryTankerRobot::TankerRobotIntegrityState;

namespace {

// FightFixture builds the fight from this id. The first test checks that EnemyAs found a tanker
// under it; the later tests dereference the result straight away.
constexpr int kTanker = 3;

// Breaks a part through the ordinary damage path rather than by setting integrityState.
// Highlighting the part first makes it the target of the hit, and the highlight is taken off again
// so that a later hit is not drawn to it.
void BreakPart(AngryTankerRobot& tanker, int index) {
    game::EnemyModule& part = *tanker.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    // Refilled before the blow, so that the part gives way and the tanker itself stays in the
    // fight, even when two parts are broken in a row.
    tanker.health = 50.0f;
    // Twice the part's health is more than it can take, and the added 0.001 keeps the damage above
    // zero whatever the health is.
    tanker.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

}  // namespace

TEST(AngryTankerRobot, TheSceneAuthorsItsAnimatorHandsAndEffects) {
    FightFixture fight({.enemyID = kTanker});
    ASSERT_TRUE(fight.InFight());
    AngryTankerRobot* tanker = fight.EnemyAs<AngryTankerRobot>();
    ASSERT_NE(tanker, nullptr);
    const char* names[] = {"idle",     "blocked", "block",    "punch", "punchHard", "fire",
                           "leftHand", "damaged", "knockout", "tease", "stunned"};
    // Must hold before the loop, which reads the parameters by index up to 10.
    ASSERT_EQ(tanker->animator->ParameterCount(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(tanker->animator->GetParameter(i).name, names[i]) << i;
    EXPECT_EQ(tanker->bodyParts[AngryTankerRobot::LEFT_HAND]->GetGameObject().name, "HandLeft");
    EXPECT_EQ(tanker->bodyParts[AngryTankerRobot::RIGHT_HAND]->GetGameObject().name, "HandRight");
    EXPECT_TRUE(tanker->projectileFX_left && tanker->projectileFX_right);
    // The last test here times this same restriction in a running fight.
    EXPECT_FLOAT_EQ(tanker->punchedRestrictTime, 0.6f);
    // The eye pulses while it stands in the arena.
    const engine::Color before = tanker->innerEyeMaterial->GetColor("_Color");
    fight.Seconds(0.5f);
    // Comparing the green channel is enough to show the pulse, as long as half a second does not
    // bring the colour back to where it started.
    EXPECT_NE(tanker->innerEyeMaterial->GetColor("_Color").g, before.g);
    EXPECT_TRUE(tanker->tweenInnerEye.IsActive());
}

// Each row fixes the tanker's state and its roll, lets Attack choose the blow, then waits for it
// to land and measures what the player lost.
TEST(AngryTankerRobot, ALostHandTurnsTheHardPunchIntoAShotWithTheOtherHand) {
    // The share is the part of the level's damage multiplier that the player should lose.
    struct Case {
        bool useWeapon;
        Integrity integrity;
        float r;
        DamageType struck;
        bool leftHand;
        float share;
    };
    // With both hands and the weapon, 0.39 is a simple punch, 0.45 a hard one and 0.5 already a
    // shot. A roll of 0.85 with one hand gone gives a shot from the hand that is left, at 0.24
    // instead of 0.4. With no hands the same roll gives a simple punch, although the weapon is
    // allowed.
    const Case cases[] = {
        {true, Integrity::BOTH_HANDS, 0.39f, DamageType::SIMPLE, false, 0.25f},
        {true, Integrity::BOTH_HANDS, 0.45f, DamageType::HARD, false, 0.5f},
        {true, Integrity::BOTH_HANDS, 0.5f, DamageType::PROJECTILE, false, 0.4f},
        {false, Integrity::LEFT_HAND_MISSING, 0.85f, DamageType::PROJECTILE, false, 0.24f},
        {false, Integrity::RIGHT_HAND_MISSING, 0.85f, DamageType::PROJECTILE, true, 0.24f},
        {true, Integrity::NO_HANDS, 0.85f, DamageType::SIMPLE, false, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.integrity)) + " r " + std::to_string(c.r));
        FightFixture fight({.enemyID = kTanker, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryTankerRobot& tanker = *fight.EnemyAs<AngryTankerRobot>();
        tanker.useWeapon_ = c.useWeapon;
        // Written directly, so no part is really broken; the attack choice is tested apart from
        // the damage code.
        tanker.integrityState = c.integrity;
        // Has to be queued before Attack, which takes it as its roll.
        engine::Random::QueueFloatDraws({c.r});
        const float before = fight.Player().health;
        tanker.Attack();
        EXPECT_EQ(tanker.damageTypeToStrike, c.struck);
        // Rows with both hands or with none do not pin the hand, so their leftHand value goes
        // unused.
        if (c.integrity == Integrity::LEFT_HAND_MISSING || c.integrity == Integrity::RIGHT_HAND_MISSING) {
            EXPECT_EQ(tanker.leftHand, c.leftHand);
        }
        if (c.struck != DamageType::HARD) {  // a hard punch keeps the hand and its bool
            EXPECT_EQ(tanker.animator->GetBool(tanker.leftHandCondition), tanker.leftHand);
        }
        // The time depends on the blow chosen, so it is read after Attack. The extra 0.05 s
        // carries the fight just past the moment of the hit.
        fight.Seconds(tanker.attackTime + 0.05f);
        EXPECT_NEAR(before - fight.Player().health, c.share * tanker.currLevelDamageMultiplier, 1e-4f);
    }
}

TEST(AngryTankerRobot, ItsBlockWeakensWithEachHandAndEndsWithNone) {
    FightFixture fight({.enemyID = kTanker, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryTankerRobot& tanker = *fight.EnemyAs<AngryTankerRobot>();
    struct Case {
        Integrity integrity;
        float punch, projectile;
    };
    for (const Case c : {Case{Integrity::BOTH_HANDS, 0.5f, 0.75f}, Case{Integrity::LEFT_HAND_MISSING, 0.75f, 0.9f},
                         Case{Integrity::RIGHT_HAND_MISSING, 0.75f, 0.9f}, Case{Integrity::NO_HANDS, 0.95f, 0.95f}}) {
        tanker.integrityState = c.integrity;
        // The argument tells a projectile (true) from a punch (false). With hands left a shot gets
        // through better than a punch; with none both keep 0.95.
        EXPECT_FLOAT_EQ(tanker.GetBlockedDamageMultiplier(false), c.punch);
        EXPECT_FLOAT_EQ(tanker.GetBlockedDamageMultiplier(true), c.projectile);
    }
    // The loop above ends on NO_HANDS. Without this reset the check after the two breaks would
    // pass even if they changed nothing.
    tanker.integrityState = Integrity::BOTH_HANDS;
    BreakPart(tanker, AngryTankerRobot::LEFT_HAND);
    BreakPart(tanker, AngryTankerRobot::RIGHT_HAND);
    EXPECT_EQ(tanker.integrityState, Integrity::NO_HANDS);
    EXPECT_FALSE(tanker.StartBlocking());
    EXPECT_FALSE(tanker.allowWeapon());
}

// The hit comes when a plain one would be too late to cancel, so the cancel can be put down to the
// lost hand alone.
TEST(AngryTankerRobot, AHandKnockedOffCancelsEvenALateAttack) {
    FightFixture fight({.enemyID = kTanker, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryTankerRobot& tanker = *fight.EnemyAs<AngryTankerRobot>();
    const float before = fight.Player().health;
    tanker.Strike(DamageType::HARD);
    fight.Seconds(1.0f);  // well past its 0.4 s window
    game::EnemyModule& hand = *tanker.bodyParts[AngryTankerRobot::LEFT_HAND];
    hand.Highlight(1.0f);
    // Just over the hand's health, enough to knock it off.
    tanker.DealDamage(hand.health() + 0.001f, false, -1.0f);
    EXPECT_FALSE(tanker.attackStarted);
    // Gives the hard punch ample time to land if it were still pending; the health must then be
    // exactly unchanged.
    fight.Seconds(2.0f);
    EXPECT_FLOAT_EQ(fight.Player().health, before);
}

// Each sound is tried with a cancel just before and just after it is due, which places the swish
// between 1.0 and 1.2 s and the shot between 1.6 and 1.7 s.
TEST(AngryTankerRobot, ACancelledAttackPlaysNeitherSwishNorShot) {
    struct Case {
        DamageType type;
        float cancelAt;
        const char* clip;
        bool heard;
    };
    const Case cases[] = {
        {DamageType::SIMPLE, 1.0f, "tanker_robot_swish", false},
        {DamageType::SIMPLE, 1.2f, "tanker_robot_swish", true},
        {DamageType::PROJECTILE, 1.6f, "tanker_robot_shot", false},
        {DamageType::PROJECTILE, 1.7f, "tanker_robot_shot", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " " + std::to_string(c.cancelAt));
        FightFixture fight({.enemyID = kTanker, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryTankerRobot& tanker = *fight.EnemyAs<AngryTankerRobot>();
        // Drops what the start of the fight played, so the count belongs to this attack.
        engine::AudioJournal::Clear();
        tanker.Strike(c.type);
        fight.Seconds(c.cancelAt);
        // Called directly instead of through a hit, so that no damage or lost part plays a role.
        tanker.CheckPunchCancel(true);
        // Runs past the due time in the early rows: a cancel at 1.0 s is followed until 2.0 s,
        // well after the swish would have come.
        fight.Seconds(1.0f);
        EXPECT_EQ(engine::AudioJournal::CountPlays(c.clip), c.heard ? 1 : 0);
    }
}

TEST(AngryTankerRobot, ItLeansIntoAPunchAndAHitBringsItBack) {
    FightFixture fight({.enemyID = kTanker, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryTankerRobot& tanker = *fight.EnemyAs<AngryTankerRobot>();
    engine::Transform& body = *game::MonsterKit::MovedBody(tanker);
    tanker.Strike(DamageType::SIMPLE);
    fight.Seconds(1.25f);  // the punch's peak
    // The lean goes toward lower z, and at the peak it has to exceed 0.3.
    EXPECT_LT(body.localPosition.z, tanker.posStd.z - 0.3f);
    // The remainder brings the angle into -180 to 180, so 350 degrees counts as a turn of 10 and a
    // twist either way passes.
    EXPECT_GT(std::abs(std::remainder(body.LocalEulerAngles().y, 360.0f)), 5.0f);
    tanker.CheckPunchCancel(true);
    fight.Seconds(0.35f);
    // Cleared by hand, so that finding it set after the hit proves the hit set it.
    tanker.restrictActionsOnPunchedCondition = false;
    tanker.DealDamage(0.01f, false, -1.0f);  // no attack under way: the punched reaction
    EXPECT_TRUE(tanker.restrictActionsOnPunchedCondition);
    // Long enough for the body to be back at rest, yet still inside the 0.6 s restriction.
    fight.Seconds(0.45f);
    EXPECT_NEAR(body.localPosition.z, tanker.posStd.z, 1e-3f);
    EXPECT_NEAR(std::remainder(body.LocalEulerAngles().y, 360.0f), 0.0f, 0.05f);
    // Now 0.65 s after the hit, just past the restriction.
    fight.Seconds(0.2f);
    EXPECT_FALSE(tanker.restrictActionsOnPunchedCondition) << "0.6 s, not 1.2";
}
