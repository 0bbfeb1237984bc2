// The scorpion: its rolls and what the sting and claws left make of them, the damage factor of
// the parts left on every blow and spit, the claw chosen for a strike, claws that count again
// only once grown back, its dodge, and the core boost with no part fit.
#include "game/monsters/AngryScorpion/AngryScorpion.h"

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

using game::AngryScorpion;
using game::DamageType;
using Integrity = game::AngryScorpion::GalaxyRobotIntegrityState;

namespace {

constexpr int kScorpion = 11;

// Dereferences the fixture's cast without a check, so use it only after InFight has passed and
// when the fixture was given the scorpion's ID.
AngryScorpion& Scorpion(FightFixture& fight) {
    return *fight.EnemyAs<AngryScorpion>();
}

// Highlighting directs the hit at the chosen part, and the body's health is raised first so that
// the blow can't end the fight. A part with 0.1 health gets 0.201, well over what it needs.
void BreakPart(AngryScorpion& scorpion, int index) {
    game::EnemyModule& part = *scorpion.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    scorpion.health = 50.0f;
    scorpion.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

}  // namespace

TEST(AngryScorpion, TheSceneAuthorsItsAnimatorPartsAndSpit) {
    FightFixture fight({.enemyID = kScorpion});
    ASSERT_TRUE(fight.InFight());
    AngryScorpion* scorpion = fight.EnemyAs<AngryScorpion>();
    ASSERT_NE(scorpion, nullptr);
    const char* names[] = {"dodge", "sting", "projectile", "strike", "left", "damage", "stunned", "knockout", "tease"};
    ASSERT_EQ(scorpion->animator->ParameterCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(scorpion->animator->GetParameter(i).name, names[i]) << i;
    // Has to hold before the parts are indexed by the STING and claw enumerators, which are
    // positions in this list.
    ASSERT_EQ(scorpion->bodyParts.size(), 4u);
    EXPECT_EQ(scorpion->bodyParts[AngryScorpion::STING]->GetGameObject().name, "Sting");
    EXPECT_EQ(scorpion->bodyParts[AngryScorpion::RIGHT_CLAW]->GetGameObject().name, "ClawRight");
    EXPECT_EQ(scorpion->bodyParts[AngryScorpion::LEFT_CLAW]->GetGameObject().name, "ClawLeft");
    EXPECT_NE(scorpion->projectileSpit.Get(), nullptr);
}

TEST(AngryScorpion, ItsRollsAndWhatThePartsLeftMakeOfThem) {
    struct Case {
        Integrity integrity;
        bool sting;
        bool weapon;
        float r;
        DamageType struck;
        const char* why;
    };
    // With the weapon, strikes reach at least 0.5, stings run up to 0.77 and spits follow; without
    // it 0.8 is still a sting. The parts then alter the roll: 0.6 is a sting that becomes a strike
    // when a claw or the sting is gone. With no claws everything becomes a spit, even with
    // useWeapon_ off.
    const Case cases[] = {
        {Integrity::BOTH_HANDS, true, true, 0.5f, DamageType::SIMPLE, "0.5 a claw strike"},
        {Integrity::BOTH_HANDS, true, true, 0.77f, DamageType::HARD, "0.77 a sting"},
        {Integrity::BOTH_HANDS, true, true, 0.78f, DamageType::PROJECTILE, "above a spit"},
        {Integrity::BOTH_HANDS, true, false, 0.8f, DamageType::HARD, "no weapon: 0.8 a sting"},
        {Integrity::RIGHT_HAND_MISSING, true, true, 0.6f, DamageType::SIMPLE, "a claw off: the sting a strike"},
        {Integrity::RIGHT_HAND_MISSING, true, true, 0.9f, DamageType::PROJECTILE, "a claw off: spits stay"},
        {Integrity::NO_HANDS, true, true, 0.2f, DamageType::PROJECTILE, "no claws: a spit"},
        {Integrity::NO_HANDS, true, false, 0.9f, DamageType::PROJECTILE, "no claws, no weapon: a spit"},
        {Integrity::BOTH_HANDS, false, true, 0.6f, DamageType::SIMPLE, "no sting: a strike"},
    };
    FightFixture fight({.enemyID = kScorpion, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryScorpion& scorpion = Scorpion(fight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        scorpion.useWeapon_ = c.weapon;
        scorpion.integrityState = c.integrity;
        scorpion.hasSting = c.sting;
        // Clears the remembered attacks so that the rule against repeats can't change the result
        // of the queued draw.
        scorpion.damageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        scorpion.Attack();
        EXPECT_EQ(scorpion.damageTypeToStrike, c.struck);
        scorpion.CheckPunchCancel(true);
    }
}

TEST(AngryScorpion, EveryPartLostLowersEveryBlowAndSpit) {
    struct Case {
        Integrity integrity;
        bool sting;
        DamageType type;
        float share;
        const char* why;
    };
    // The share is the blow's base times a factor for the parts left: 1 when whole, 0.833 without
    // the sting, 0.667 with a claw gone too, 0.5 with nothing. So a sting at 0.667 gives 0.42 x
    // 0.667 = 0.28014, and a spit at 0.5 gives 0.4 x 0.5 = 0.2.
    const Case cases[] = {
        {Integrity::BOTH_HANDS, true, DamageType::SIMPLE, 0.25f, "whole: a strike"},
        {Integrity::BOTH_HANDS, true, DamageType::HARD, 0.42f, "whole: a sting"},
        {Integrity::BOTH_HANDS, true, DamageType::PROJECTILE, 0.4f, "whole: a spit"},
        {Integrity::BOTH_HANDS, false, DamageType::SIMPLE, 0.25f * 0.833f, "no sting"},
        {Integrity::LEFT_HAND_MISSING, false, DamageType::SIMPLE, 0.16675f, "one claw, no sting"},
        {Integrity::LEFT_HAND_MISSING, false, DamageType::HARD, 0.28014f, "one claw, no sting"},
        {Integrity::LEFT_HAND_MISSING, false, DamageType::PROJECTILE, 0.2668f, "one claw, no sting"},
        {Integrity::NO_HANDS, false, DamageType::PROJECTILE, 0.2f, "nothing left"},
    };
    FightFixture fight({.enemyID = kScorpion, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryScorpion& scorpion = Scorpion(fight);
    game::PlayerController& player = fight.Player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        scorpion.integrityState = c.integrity;
        scorpion.hasSting = c.sting;
        const float before = player.health;
        // Calling Strike directly skips the roll's conversions, which is how a HARD blow can be
        // measured here with the sting gone.
        scorpion.Strike(c.type);
        // The extra 0.3 s lets a spit reach the player before health is read; the 2 s after the
        // check keep one row's blow apart from the next.
        fight.Seconds(scorpion.attackTime + 0.3f);
        EXPECT_NEAR(before - player.health, c.share * scorpion.currLevelDamageMultiplier, 1e-4f);
        fight.Seconds(2.0f);
    }
}

TEST(AngryScorpion, AClawStrikeUsesAClawThatIsThere) {
    struct Case {
        Integrity integrity;
        bool left;
    };
    // Each case leaves one claw, so the choice is forced and no draw has to be queued. The
    // animator's flag must agree with leftHand, or the wrong claw would be seen to move.
    const Case cases[] = {{Integrity::RIGHT_HAND_MISSING, true}, {Integrity::LEFT_HAND_MISSING, false}};
    FightFixture fight({.enemyID = kScorpion, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryScorpion& scorpion = Scorpion(fight);
    for (const Case& c : cases) {
        scorpion.integrityState = c.integrity;
        scorpion.Strike(DamageType::SIMPLE);
        EXPECT_EQ(scorpion.leftHand, c.left);
        EXPECT_EQ(scorpion.animator->GetBool(scorpion.leftCondition), c.left);
        scorpion.CheckPunchCancel(true);
    }
}

TEST(AngryScorpion, AClawCountsAgainOnlyOnceItHasGrownBack) {
    FightFixture fight({.enemyID = kScorpion, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryScorpion& scorpion = Scorpion(fight);
    game::EnemyModule& claw = *scorpion.bodyParts[AngryScorpion::RIGHT_CLAW];
    // Equal bounds turn the random delay into exactly 1 s, and the growth also takes 1 s. At 1.3 s
    // the claw is therefore growing, and at 2.3 s it is done.
    claw.reloadDelayMin = claw.reloadDelayMax = 1.0f;
    claw.tweenReloadTransform.SetTime(1.0f);
    BreakPart(scorpion, AngryScorpion::RIGHT_CLAW);
    BreakPart(scorpion, AngryScorpion::STING);
    EXPECT_EQ(scorpion.integrityState, Integrity::RIGHT_HAND_MISSING);
    EXPECT_FALSE(scorpion.hasSting);
    EXPECT_NEAR(scorpion.getDamageMultiplier(), 0.667f, 1e-6f);
    // Empties the journal after the parts are broken, so the count below holds only sounds from
    // the regrowth.
    engine::AudioJournal::Clear();
    fight.Seconds(1.3f);
    EXPECT_EQ(engine::AudioJournal::CountPlays("scorpion_clawRestored"), 1);
    EXPECT_TRUE(scorpion.smokeFX_right->IsPlaying());
    // The restore sound and smoke come when growth starts, but the claw counts only when it ends.
    // Until then the factor stays at 0.667; afterwards it is 0.833, as the sting is still missing.
    EXPECT_EQ(scorpion.integrityState, Integrity::RIGHT_HAND_MISSING) << "still growing";
    fight.Seconds(1.0f);
    EXPECT_EQ(scorpion.integrityState, Integrity::BOTH_HANDS);
    EXPECT_NEAR(scorpion.getDamageMultiplier(), 0.833f, 1e-6f);
    // Called by hand in place of waiting for the sting to grow, to show that the factor returns to
    // exactly 1 with all parts back.
    scorpion.OnStingRestored();
    EXPECT_FLOAT_EQ(scorpion.getDamageMultiplier(), 1.0f);
}

TEST(AngryScorpion, ADodgeChangesNoDamage) {
    FightFixture fight({.enemyID = kScorpion, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryScorpion& scorpion = Scorpion(fight);
    fight.Seconds(1.0f);
    // Block reports success because the dodge begins, yet blocking stays false. No multiplier
    // applies, and the hit of 0.05 costs the full 0.05.
    EXPECT_TRUE(scorpion.Block(-1.0f));
    EXPECT_FALSE(scorpion.blocking);
    const float health = scorpion.health;
    scorpion.DealDamage(0.05f, false, -1.0f);
    EXPECT_NEAR(health - scorpion.health, 0.05f, 1e-6f);
}

TEST(AngryScorpion, ACoreBoostedFightWithNoPartFitForTheCoreBoostsNone) {
    FightFixture fight({.enemyID = kScorpion, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryScorpion& scorpion = Scorpion(fight);
    for (const auto& part : scorpion.bodyParts)
        part->goodForCoreBoosting = false;
    // Prepares the same scorpion again with the boost asked for and no candidate. It has to cope
    // with an empty choice, mark no part, and leave the sting counted as present.
    scorpion.Prepare(false, 5, game::MissionHardType::MEDIUM, 0, true);
    for (const auto& part : scorpion.bodyParts)
        EXPECT_FALSE(part->isCoreBoosted);
    EXPECT_TRUE(scorpion.hasSting);
}
