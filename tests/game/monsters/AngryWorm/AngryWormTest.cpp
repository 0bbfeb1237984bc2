// The worm: its rolls, break windows, blows and pauses, the spit's sound and effect against a
// cancel, the dig that takes hits in full, and the nest that follows it (also without dirt
// sounds).
#include "game/monsters/AngryWorm/AngryWorm.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyModule.h"
#include "support/FightFixture.h"
#include "support/MonsterTestKit.h"

using game::AngryWorm;
using game::DamageType;

namespace {

// The first test checks that this id yields a worm; the others rely on it and dereference at once.
constexpr int kWorm = 13;

}  // namespace

TEST(AngryWorm, TheSceneAuthorsItsAnimatorPartsAndNest) {
    FightFixture fight({.enemyID = kWorm});
    ASSERT_TRUE(fight.InFight());
    AngryWorm* worm = fight.EnemyAs<AngryWorm>();
    ASSERT_NE(worm, nullptr);
    const char* names[] = {"dodge", "attackLight", "attackStrong", "spit", "damaged", "knockout", "tease", "stunned"};
    // Stops the test before the loop and the check of index 7 could read past the end.
    ASSERT_EQ(worm->animator->ParameterCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(worm->animator->GetParameter(i).name, names[i]) << i;
    // Index 7 is "stunned", the last of the names above.
    EXPECT_EQ(worm->animator->GetParameter(7).type, engine::AnimatorControllerParameterType::Bool);
    EXPECT_EQ(worm->bodyParts.size(), 6u);
    ASSERT_TRUE(worm->nestTransform && worm->nestBushShaker && worm->dirtParticles && worm->projectileFX);
    EXPECT_TRUE(worm->nestGO->ActiveSelf()) << "shown from Prepare";
    // The nest test counts on clips being there and empties the list itself for its silent run.
    EXPECT_FALSE(worm->dirtClips.empty());
}

// The rolls sit on both sides of each threshold, and the threshold itself belongs to the stronger
// attack.
TEST(AngryWorm, RollsBitesAndSpitsByItsThresholds) {
    struct Case {
        bool weapon;
        float r;
        DamageType struck;
    };
    // With the spit allowed, 0.34 bites lightly, 0.35 to 0.49 hard, and 0.5 spits. Without it
    // there is one border, at 0.7.
    const Case cases[] = {
        {true, 0.34f, DamageType::SIMPLE},  {true, 0.35f, DamageType::HARD}, {true, 0.49f, DamageType::HARD},
        {true, 0.5f, DamageType::PROJECTILE}, {false, 0.69f, DamageType::SIMPLE}, {false, 0.7f, DamageType::HARD},
    };
    // One fight serves all the rows, so each row has to clear up what the one before left on the
    // worm.
    FightFixture fight({.enemyID = kWorm, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryWorm& worm = *fight.EnemyAs<AngryWorm>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + (c.weapon ? " with the spit" : " without"));
        worm.useWeapon_ = c.weapon;
        // Dropped before each roll, so that attacks from earlier rows have no say in the next
        // choice.
        worm.damageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        worm.Attack();
        EXPECT_EQ(worm.damageTypeToStrike, c.struck);
        // Ends the attack just started, so the next row's Attack begins with none under way.
        worm.CheckPunchCancel(true);
    }
}

// The pause is counted from the blow, not from the start of the attack. For a light bite of 1.5 s
// the flag is looked at 1.42 s after the blow, when it must still hold, and at 1.57 s, when it
// must be gone.
TEST(AngryWorm, BlowsLandAsTheirSharesAndPauseTheLoop) {
    struct Case {
        DamageType type;
        float share;
        float pause;
    };
    const Case cases[] = {{DamageType::SIMPLE, 0.25f, 1.5f}, {DamageType::HARD, 0.3f, 1.63f},
                          {DamageType::PROJECTILE, 0.35f, 1.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        FightFixture fight({.enemyID = kWorm, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryWorm& worm = *fight.EnemyAs<AngryWorm>();
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        // Set by hand because Strike is called directly, without Attack; the test needs it up to
        // see it lifted.
        worm.restrictActionsOnAttackCondition = true;
        worm.Strike(c.type);
        fight.Seconds(worm.attackTime + 0.02f);
        EXPECT_NEAR(before - player.health, c.share * worm.currLevelDamageMultiplier, 1e-4f);
        fight.Seconds(c.pause - 0.1f);
        EXPECT_TRUE(worm.restrictActionsOnAttackCondition);
        fight.Seconds(0.15f);
        EXPECT_FALSE(worm.restrictActionsOnAttackCondition);
    }
}

// The hits fall shortly before and after the end of each window. A light bite can be cancelled at
// 0.75 s by default, but an altered worm is past its window by then and has to be hit by 0.65 s.
TEST(AngryWorm, AHitInsideTheBreakWindowCancelsTheBite) {
    struct Case {
        bool altered;
        DamageType type;
        float after;
        bool cancelled;
    };
    const Case cases[] = {
        {false, DamageType::SIMPLE, 0.75f, true},  {false, DamageType::SIMPLE, 0.85f, false},
        {true, DamageType::SIMPLE, 0.65f, true},   {true, DamageType::SIMPLE, 0.75f, false},
        {false, DamageType::HARD, 0.6f, true},     {false, DamageType::HARD, 0.7f, false},
        {true, DamageType::PROJECTILE, 0.52f, true}, {true, DamageType::PROJECTILE, 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.after) +
                     (c.altered ? " altered" : ""));
        FightFixture fight({.enemyID = kWorm, .altered = c.altered, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryWorm& worm = *fight.EnemyAs<AngryWorm>();
        // If the fixture did not pass the setting on, the altered rows would be measuring the
        // default windows.
        ASSERT_EQ(worm.altered, c.altered);
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        engine::AudioJournal::Clear();
        worm.Strike(c.type);
        fight.Seconds(c.after);
        monstertest::PlainHit(worm);
        EXPECT_EQ(worm.attackStarted, !c.cancelled);
        // Time for an attack that was not cancelled to land, and for a cancelled one to show that
        // it does not.
        fight.Seconds(2.0f);
        // Ties both outcomes together: the player is hurt exactly when the attack was not
        // cancelled.
        EXPECT_EQ(player.health < before, !c.cancelled);
        // The earliest hit on a light bite comes at 0.65 s, after the sound, so cancelled bites
        // are heard once as well.
        if (c.type == DamageType::SIMPLE) {
            EXPECT_EQ(engine::AudioJournal::CountPlays("worm_bite"), 1) << "due at 0.53 s";
        }
    }
}

// One second in, the spit has been heard but its effect has not started, so a cancel at this point
// can separate the two.
TEST(AngryWorm, ASpitCutShortByALostPartKeepsItsSoundButNotItsEffectOrDamage) {
    FightFixture fight({.enemyID = kWorm, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryWorm& worm = *fight.EnemyAs<AngryWorm>();
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    engine::AudioJournal::Clear();
    worm.Strike(DamageType::PROJECTILE);
    fight.Seconds(1.0f);
    EXPECT_EQ(engine::AudioJournal::CountPlays("worm_spit"), 1);
    monstertest::PlainHit(worm);
    EXPECT_TRUE(worm.attackStarted) << "past the window a plain hit cancels nothing";
    // Index 5 is the last of the worm's six parts.
    monstertest::BreakPart(worm, 5);
    EXPECT_FALSE(worm.attackStarted) << "a lost part cancels whatever the attack's age";
    // Past the time when the effect and the damage would have come.
    fight.Seconds(1.5f);
    EXPECT_FALSE(worm.projectileFX->IsPlaying());
    EXPECT_FLOAT_EQ(player.health, before);
}

// The dig takes the place of a block: Block succeeds, yet blocking stays false, and so a hit of
// 0.1 costs the full 0.1.
TEST(AngryWorm, ItsDigTakesHitsInFull) {
    FightFixture fight({.enemyID = kWorm, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryWorm& worm = *fight.EnemyAs<AngryWorm>();
    engine::AudioJournal::Clear();
    ASSERT_TRUE(worm.Block(-1.0f));
    EXPECT_FALSE(worm.blocking);
    EXPECT_EQ(engine::AudioJournal::CountPlays("worm_dig_in"), 1);
    const float before = worm.health;
    monstertest::PlainHit(worm, 0.1f);
    EXPECT_NEAR(before - worm.health, 0.1f, 1e-5f);
    fight.Seconds(1.35f);
    EXPECT_EQ(engine::AudioJournal::CountPlays("worm_dig_out"), 1) << "out again after 1.3 s";
}

TEST(AngryWorm, TheNestFollowsItsMovesAndStirsWithOrWithoutDirtSounds) {
    for (bool withSounds : {true, false}) {
        SCOPED_TRACE(withSounds ? "with dirt sounds" : "without");
        FightFixture fight({.enemyID = kWorm, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryWorm& worm = *fight.EnemyAs<AngryWorm>();
        // With no clips to choose from, the nest must still move and stir, just without a sound.
        if (!withSounds) worm.dirtClips.clear();
        engine::AudioJournal::Clear();
        worm.Strike(DamageType::HARD);  // a lunge toward the player along z
        fight.Seconds(1.0f);
        const engine::Vector3 body = worm.translate.body->Position();
        const engine::Vector3 nest = worm.nestTransform->Position();
        EXPECT_NEAR(nest.x, body.x, 1e-4f);
        EXPECT_NEAR(nest.z, body.z, 1e-4f);
        // The nest takes x and z from the body but stays at height zero, whatever the body's
        // height.
        EXPECT_FLOAT_EQ(nest.y, 0.0f);
        int dirt = 0;
        // Any of the three clips may be chosen for a stir, so their plays are added up.
        for (const char* clip : {"worm_dirt_1", "worm_dirt_2", "worm_dirt_3"})
            dirt += engine::AudioJournal::CountPlays(clip);
        if (withSounds)
            EXPECT_GE(dirt, 1);
        else
            EXPECT_EQ(dirt, 0);
        // In one second that leaves room for three, at 0, 0.5 and 1.0 s.
        EXPECT_LE(dirt, 3) << "at most one stir per 0.5 s";
    }
}

TEST(AngryWorm, ACoreBoostedFightWithNoPartFitBoostsNone) {
    FightFixture fight({.enemyID = kWorm, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryWorm& worm = *fight.EnemyAs<AngryWorm>();
    // Leaves Prepare without a single candidate. It has to return all the same, with no part
    // boosted.
    for (const auto& part : worm.bodyParts)
        part->goodForCoreBoosting = false;
    // The final true is what asks for a core boosted fight.
    worm.Prepare(false, 5, game::MissionHardType::MEDIUM, 0, true);
    for (const auto& part : worm.bodyParts)
        EXPECT_FALSE(part->isCoreBoosted);
}
