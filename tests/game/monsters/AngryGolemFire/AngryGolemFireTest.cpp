// The fire golem: its rolls, the hands that turn a spin into a single shot or a spit, its
// blows, spits and double shots, the sway of its stun that a hit ends, the flames from arrival
// to knock-out, the break windows with the spit's sound, and the core boost with no part fit.
#include "game/monsters/AngryGolemFire/AngryGolemFire.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyProjectile.h"
#include "support/FightFixture.h"

using game::AngryGolemFire;
using game::DamageType;
using Integrity = game::AngryGolemFire::GalaxyRobotIntegrityState;

namespace {

constexpr int kGolem = 10;

// The cast is not checked, so call this after asserting that the fight has begun.
AngryGolemFire& Golem(FightFixture& fight) {
    return *fight.EnemyAs<AngryGolemFire>();
}

// Breaks one part and keeps the golem in the fight: the highlight directs the hit, the health of
// 50 outlasts it, and the highlight is removed so that the next hit is not aimed at the same part.
void BreakPart(AngryGolemFire& golem, int index) {
    game::EnemyModule& part = *golem.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    golem.health = 50.0f;
    golem.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

}  // namespace

TEST(AngryGolemFire, TheSceneAuthorsItsAnimatorHandsShotsAndFlames) {
    FightFixture fight({.enemyID = kGolem});
    ASSERT_TRUE(fight.InFight());
    AngryGolemFire* golem = fight.EnemyAs<AngryGolemFire>();
    ASSERT_NE(golem, nullptr);
    // Matched by index, so a parameter moved in the animator fails here even if its name is kept.
    const char* names[] = {"dodge",    "punch",   "punchHard", "doubleShoot", "damaged",
                           "knockout", "tease",   "stunned",   "spin",        "spit"};
    ASSERT_EQ(golem->animator->ParameterCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(golem->animator->GetParameter(i).name, names[i]) << i;
    ASSERT_GE(golem->bodyParts.size(), 6u);
    EXPECT_EQ(golem->bodyParts[AngryGolemFire::RIGHT_HAND]->GetGameObject().name, "HandRight");
    EXPECT_EQ(golem->bodyParts[AngryGolemFire::LEFT_HAND]->GetGameObject().name, "HandLeft");
    EXPECT_NE(golem->projectileLeft.Get(), nullptr);
    EXPECT_NE(golem->projectileRight.Get(), nullptr);
    EXPECT_NE(golem->projectileSpit.Get(), nullptr);
    EXPECT_NE(golem->innerTransform.Get(), nullptr);
    EXPECT_EQ(golem->flamesFX.size(), 2u);
}

TEST(AngryGolemFire, ItsRollsAndWhatTheHandsLeftMakeOfASpin) {
    // struck is the blow carried out after the hands have been considered, kept the one written to
    // the history before that. They differ only in the two rows with a hand missing.
    struct Case {
        Integrity integrity;
        bool weapon;
        float r;
        DamageType struck;
        DamageType kept;
        const char* why;
    };
    // The last row takes two steps. With no hands the weapon is refused although its flag is set,
    // so 0.9 is read by the rule without a weapon and gives a spin, as it is at least 0.8. A spin
    // needs a hand, so it is then struck as a spit.
    const Case cases[] = {
        {Integrity::BOTH_HANDS, true, 0.5f, DamageType::SIMPLE, DamageType::SIMPLE, "0.5 is a spit"},
        {Integrity::BOTH_HANDS, true, 0.73f, DamageType::HARD, DamageType::HARD, "0.73 a spin"},
        {Integrity::BOTH_HANDS, true, 0.74f, DamageType::PROJECTILE, DamageType::PROJECTILE, "above a double shot"},
        {Integrity::BOTH_HANDS, false, 0.79f, DamageType::SIMPLE, DamageType::SIMPLE, "no weapon: a spit"},
        {Integrity::BOTH_HANDS, false, 0.8f, DamageType::HARD, DamageType::HARD, "no weapon: 0.8 a spin"},
        {Integrity::LEFT_HAND_MISSING, true, 0.6f, DamageType::PROJECTILE, DamageType::HARD, "one hand: a shot"},
        {Integrity::NO_HANDS, true, 0.9f, DamageType::SIMPLE,
         DamageType::HARD, "no hands: no weapon, the spin a spit"},
    };
    FightFixture fight({.enemyID = kGolem, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGolemFire& golem = Golem(fight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        golem.useWeapon_ = c.weapon;
        golem.integrityState = c.integrity;
        // Emptied so that index 0 of the history is this row's roll when it is read below.
        golem.damageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        golem.Attack();
        EXPECT_EQ(golem.damageTypeToStrike, c.struck);
        EXPECT_EQ(golem.damageTypeList[0], c.kept) << "the history keeps the roll";
        golem.CheckPunchCancel(true);
    }
}

TEST(AngryGolemFire, ItsBlowsSpitsAndShotsByTheHandsLeft) {
    // atStrike is the share lost by the time the strike ends and later what arrives in the half
    // second after it. A blow with 0 at the strike travels before it hurts.
    struct Case {
        Integrity integrity;
        DamageType type;
        float atStrike;
        float later;
        const char* why;
    };
    const Case cases[] = {
        {Integrity::BOTH_HANDS, DamageType::HARD, 0.45f, 0.0f, "the spin lands at once"},
        {Integrity::BOTH_HANDS, DamageType::SIMPLE, 0.0f, 0.25f, "the spit when it arrives"},
        {Integrity::BOTH_HANDS, DamageType::PROJECTILE, 0.0f, 0.5f, "a shot from each hand"},
        {Integrity::LEFT_HAND_MISSING, DamageType::PROJECTILE, 0.0f, 0.25f, "the right hand's alone"},
    };
    // Each row has a fresh fight, so a shot still in the air from one cannot hurt the player in
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FightFixture fight({.enemyID = kGolem, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryGolemFire& golem = Golem(fight);
        // Set directly instead of breaking the hand, so the number of shots has to follow from the
        // state: two of 0.25 with both hands, one with the right hand alone.
        golem.integrityState = c.integrity;
        fight.Seconds(1.5f);
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        golem.Strike(c.type);
        fight.Seconds(golem.attackTime + 0.02f);
        const float m = golem.currLevelDamageMultiplier;
        EXPECT_NEAR(before - player.health, c.atStrike * m, 1e-4f);
        // Long enough for both shots of the pair to arrive, so the two losses are checked as one
        // sum.
        fight.Seconds(0.5f);
        EXPECT_NEAR(before - player.health, (c.atStrike + c.later) * m, 1e-4f);
    }
}

TEST(AngryGolemFire, LosingTheLeftHandTurnsASpinIntoTheRightHandsShotLater) {
    FightFixture fight({.enemyID = kGolem, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGolemFire& golem = Golem(fight);
    BreakPart(golem, AngryGolemFire::LEFT_HAND);
    EXPECT_EQ(golem.integrityState, Integrity::LEFT_HAND_MISSING);
    fight.Seconds(1.5f);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    // 0.6 is in the range of the spin, above 0.5 and below 0.74, so the shot asserted below comes
    // from the missing hand and not from the roll.
    engine::Random::QueueFloatDraws({0.6f});
    golem.Attack();
    ASSERT_EQ(golem.damageTypeToStrike, DamageType::PROJECTILE);
    fight.Seconds(golem.attackTime + 0.3f);
    EXPECT_FLOAT_EQ(player.health, before) << "0.2 s late and 0.2 s in flight";
    // 0.45 s after the strike's end in all, past the 0.4 s that the delay and the flight add up
    // to.
    fight.Seconds(0.15f);
    EXPECT_NEAR(before - player.health, 0.25f * golem.currLevelDamageMultiplier, 1e-4f);

    BreakPart(golem, AngryGolemFire::RIGHT_HAND);
    EXPECT_EQ(golem.integrityState, Integrity::NO_HANDS);
    EXPECT_FALSE(golem.allowWeapon());
    // Reports the left hand lost a second time. The state must stay as it is and not fall back to
    // LEFT_HAND_MISSING, which would give the golem its right hand's shots again.
    golem.OnLeftHandTossed();
    EXPECT_EQ(golem.integrityState, Integrity::NO_HANDS) << "no regrowth: lost for the fight";
}

TEST(AngryGolemFire, AHitEndsTheStunSwayOnlyWhenTheBlinkGetsThrough) {
    for (const bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "inside the blink limiter" : "blink allowed");
        FightFixture fight({.enemyID = kGolem, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryGolemFire& golem = Golem(fight);
        fight.Seconds(1.0f);
        golem.Stun();
        fight.Seconds(0.5f);
        // The sway has to be under way before the hit, or its absence afterwards would say
        // nothing.
        ASSERT_TRUE(golem.stunWobble.IsActive());
        // The time of the last blink is static, shared by all enemies. Setting it to now makes the
        // coming hit's blink too early, and as the sway is ended along with the blink, it goes on.
        if (limited) game::Enemy::lastTimeColorBlinked = engine::Time::RealtimeSinceStartup();
        golem.DealDamage(0.01f, false, -1.0f);
        fight.Frames(1);
        EXPECT_EQ(golem.stunWobble.IsActive(), limited);
    }
}

TEST(AngryGolemFire, ItBurnsFromItsArrivalToItsKnockOut) {
    FightFixture fight({.enemyID = kGolem, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGolemFire& golem = Golem(fight);
    // Checked with nothing done since the fight began, so the flames must have been lit by the
    // arrival itself.
    for (const auto& fx : golem.flamesFX)
        EXPECT_TRUE(fx->IsEmitting());
    golem.DealDamage(golem.health + 1.0f, false, -1.0f);
    EXPECT_TRUE(golem.knockedOut);
    for (const auto& fx : golem.flamesFX)
        EXPECT_FALSE(fx->IsEmitting()) << "out at the knock-out hit";
}

TEST(AngryGolemFire, AHitInsideTheSpitsWindowCancelsItAndItsSound) {
    // The three times frame two moments: the spit sounds between 0.3 s and 0.55 s, and its window
    // closes between 0.55 s and 0.75 s. The middle row shows that a cancel does not take back a
    // sound already played.
    struct Case {
        float after;
        bool cancelled;
        bool heard;
    };
    const Case cases[] = {{0.3f, true, false}, {0.55f, true, true}, {0.75f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        FightFixture fight({.enemyID = kGolem, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryGolemFire& golem = Golem(fight);
        fight.Seconds(1.0f);
        engine::AudioJournal::Clear();
        golem.Strike(DamageType::SIMPLE);
        fight.Seconds(c.after);
        golem.DealDamage(0.01f, false, -1.0f);
        EXPECT_EQ(golem.attackStarted, !c.cancelled);
        // Gives a sound still scheduled the chance to play. In the first row this leads to 0.6 s,
        // when an uncancelled spit would have been heard.
        fight.Seconds(0.3f);
        EXPECT_EQ(engine::AudioJournal::CountPlays("golem_fire_spit"), c.heard ? 1 : 0);
    }
}

TEST(AngryGolemFire, ACoreBoostedFightWithNoPartFitForTheCoreBoostsNone) {
    FightFixture fight({.enemyID = kGolem, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGolemFire& golem = Golem(fight);
    // With no part fit, a search for one has nothing to end on, so Prepare returning at all is
    // part of what is tested.
    for (const auto& part : golem.bodyParts)
        part->goodForCoreBoosting = false;
    golem.Prepare(false, 5, game::MissionHardType::MEDIUM, 0, true);
    for (const auto& part : golem.bodyParts)
        EXPECT_FALSE(part->isCoreBoosted);
    // Preparing without a boosted part must still leave the golem with both its hands.
    EXPECT_EQ(golem.integrityState, Integrity::BOTH_HANDS);
}
