// The alien wreck: its roll and own anti-repeat rule, the claws' mapping of its kinds and share
// of its snap and roll, the claws growing back, the spit that lands after the attack has ended,
// the bouncing arrival that never moves it sideways, the dodge and the stun wobble.
#include "game/monsters/AngryAlienWreck/AngryAlienWreck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyProjectile.h"
#include "support/FightFixture.h"

using game::AngryAlienWreck;
using Kind = game::AngryAlienWreck::EnemyWreckDamageType;
using Integrity = game::AngryAlienWreck::AlienWreckIntegrityState;

namespace {

constexpr int kWreck = 9;

// Dereferences the cast without a check, so a caller must first have asserted that the fight is
// on. The first test takes the pointer instead, because there the type of the enemy is itself in
// question.
AngryAlienWreck& Wreck(FightFixture& fight) {
    return *fight.EnemyAs<AngryAlienWreck>();
}

// The highlight makes the blow go to this part, and twice the part's health plus 0.001 is more
// than it has: a part with 0.1 left gets 0.201. The wreck's own health is raised to 50 first so
// that the same blow does not knock it out, which means its health after this call is no longer
// the one it began with.
void BreakPart(AngryAlienWreck& wreck, int index) {
    game::EnemyModule& part = *wreck.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    wreck.health = 50.0f;
    wreck.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

// Replaces the remembered kinds with the given ones, added from left to right, so the last of the
// vector is the most recent. An empty vector leaves no history at all.
void SetHistory(AngryAlienWreck& wreck, const std::vector<Kind>& kinds) {
    wreck.currDamageTypeList.Drop();
    for (Kind k : kinds)
        wreck.currDamageTypeList.Add(k);
}

}  // namespace

TEST(AngryAlienWreck, TheSceneAuthorsItsAnimatorClawsSpitAndBones) {
    FightFixture fight({.enemyID = kWreck});
    ASSERT_TRUE(fight.InFight());
    AngryAlienWreck* wreck = fight.EnemyAs<AngryAlienWreck>();
    ASSERT_NE(wreck, nullptr);
    const char* names[] = {"dodge", "rollAttack", "projectile", "snap", "smash", "right", "damage", "die", "tease"};
    // This has to be an ASSERT, as the loop below reads parameters 0 to 8 by index. It checks
    // their order as well as their names.
    ASSERT_EQ(wreck->animator->ParameterCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(wreck->animator->GetParameter(i).name, names[i]) << i;
    ASSERT_EQ(wreck->bodyParts.size(), 2u);
    EXPECT_EQ(wreck->bodyParts[AngryAlienWreck::RIGHT_CLAW]->GetGameObject().name, "ClawRight");
    // The regrowth test relies on this flag: it breaks this same claw and waits for it to come
    // back.
    EXPECT_TRUE(wreck->bodyParts[AngryAlienWreck::LEFT_CLAW]->reloadable);
    EXPECT_NE(wreck->projectile.Get(), nullptr);
    EXPECT_NE(wreck->headBoneTransform.Get(), nullptr);
    EXPECT_NE(wreck->rotatorTransform.Get(), nullptr);
    EXPECT_NE(wreck->smokeFX_left.Get(), nullptr);
}

TEST(AngryAlienWreck, AQuarterOfTheRollsForEachKind) {
    struct Case {
        float r;
        Kind kind;
    };
    // Each edge belongs to the kind below it: 0.25 is still a snap and 0.26 a spit, 0.75 is still
    // a smash and 0.76 a roll. Turning a <= into a < in the roll would show up at exactly these
    // values.
    const Case cases[] = {{0.25f, Kind::SNAP},  {0.26f, Kind::PROJECTILE}, {0.5f, Kind::PROJECTILE},
                          {0.75f, Kind::SMASH}, {0.76f, Kind::ROLL},       {1.0f, Kind::ROLL}};
    FightFixture fight({.enemyID = kWreck, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienWreck& wreck = Wreck(fight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // With an empty history the anti-repeat rule has nothing to count, so the roll alone
        // decides. It also makes entry 0, read below, the kind that this one Attack has added.
        wreck.currDamageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        wreck.Attack();
        EXPECT_EQ(wreck.currDamageTypeToStrike, c.kind);
        EXPECT_EQ(wreck.currDamageTypeList[0], c.kind);
        // Ends the attack just started, so that the next case's Attack does not meet one still
        // running.
        wreck.CheckPunchCancel(true);
    }
}

// CorrectDamageType is called directly, with no roll and no strike. The history cases keep both
// claws and the claw cases keep an empty history, so each expected kind has a single cause.
TEST(AngryAlienWreck, ItsAntiRepeatRuleAndTheClawsMapTheKind) {
    struct Case {
        std::vector<Kind> history;
        Integrity integrity;
        Kind asked;
        Kind got;
        const char* why;
    };
    const std::vector<Kind> none;
    // Three of a kind in a history of six is enough to block that kind, and they need not be the
    // latest: the three snaps of the first case are added before three other kinds. A smash then
    // stands in for the snap. Where the smash has come three times as well it cannot stand in, so
    // both requests end as a spit.
    const Case cases[] = {
        {{Kind::SNAP, Kind::SNAP, Kind::SNAP, Kind::SMASH, Kind::PROJECTILE, Kind::ROLL}, Integrity::BOTH_HANDS,
         Kind::SNAP, Kind::SMASH, "three snaps: a smash"},
        {{Kind::ROLL, Kind::ROLL, Kind::ROLL, Kind::SMASH, Kind::PROJECTILE, Kind::SNAP}, Integrity::BOTH_HANDS,
         Kind::ROLL, Kind::SNAP, "three rolls: a snap"},
        {{Kind::SNAP, Kind::SNAP, Kind::SNAP, Kind::SMASH, Kind::SMASH, Kind::SMASH}, Integrity::BOTH_HANDS,
         Kind::SMASH, Kind::PROJECTILE, "three of two kinds: a spit"},
        {{Kind::SNAP, Kind::SNAP, Kind::SNAP, Kind::SMASH, Kind::SMASH, Kind::SMASH}, Integrity::BOTH_HANDS,
         Kind::SNAP, Kind::PROJECTILE, "either of them"},
        {none, Integrity::LEFT_HAND_MISSING, Kind::ROLL, Kind::SNAP, "no left claw: only snaps"},
        {none, Integrity::LEFT_HAND_MISSING, Kind::PROJECTILE, Kind::SNAP, "no left claw, no spit"},
        {none, Integrity::RIGHT_HAND_MISSING, Kind::SMASH, Kind::SNAP, "no right claw: no smash"},
        {none, Integrity::RIGHT_HAND_MISSING, Kind::ROLL, Kind::ROLL, "no right claw: rolls stay"},
        {none, Integrity::NO_HANDS, Kind::SNAP, Kind::PROJECTILE, "no claws: only spits"},
    };
    FightFixture fight({.enemyID = kWreck, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienWreck& wreck = Wreck(fight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The call below adds its result to the history, so the list is rebuilt for every case.
        // Otherwise one case's answer would count towards the next.
        SetHistory(wreck, c.history);
        wreck.integrityState = c.integrity;
        EXPECT_EQ(wreck.CorrectDamageType(c.asked), c.got);
        EXPECT_EQ(wreck.currDamageTypeList[0], c.got) << "the history keeps the mapped kind";
        // The cases with six remembered kinds get a seventh here, so an old one has to go for this
        // bound to hold.
        EXPECT_LE(wreck.currDamageTypeList.Count(), 6);
    }
}

TEST(AngryAlienWreck, TheClawsLeftScaleTheSnapAndTheRollButNotTheSmash) {
    struct Case {
        Integrity integrity;
        Kind kind;
        float share;
    };
    // One lost claw takes a quarter off the full share and two take half: the snap goes 0.25,
    // 0.1875, 0.125 and the roll 0.45, 0.3375, 0.225. The smash keeps its 0.4 with the right claw
    // gone.
    const Case cases[] = {
        {Integrity::BOTH_HANDS, Kind::SNAP, 0.25f},         {Integrity::LEFT_HAND_MISSING, Kind::SNAP, 0.1875f},
        {Integrity::NO_HANDS, Kind::SNAP, 0.125f},          {Integrity::BOTH_HANDS, Kind::ROLL, 0.45f},
        {Integrity::RIGHT_HAND_MISSING, Kind::ROLL, 0.3375f}, {Integrity::NO_HANDS, Kind::ROLL, 0.225f},
        {Integrity::RIGHT_HAND_MISSING, Kind::SMASH, 0.4f},
    };
    FightFixture fight({.enemyID = kWreck, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienWreck& wreck = Wreck(fight);
    game::PlayerController& player = fight.Player();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(static_cast<int>(c.integrity)));
        wreck.integrityState = c.integrity;
        const float before = player.health;
        // Strike takes the kind as given. A snap with no claws really is struck as a snap here,
        // although CorrectDamageType would have turned it into a spit, and so its reduced share
        // can be measured.
        wreck.Strike(c.kind);
        fight.Seconds(wreck.attackTime + 0.02f);
        EXPECT_NEAR(before - player.health, c.share * wreck.currLevelDamageMultiplier, 1e-4f);
        // Lets the strike run out, so that the next case reads the player's health with no blow
        // still on its way.
        fight.Seconds(2.0f);
    }
}

TEST(AngryAlienWreck, ALostClawGrowsBackAndRestoresItsAttacks) {
    FightFixture fight({.enemyID = kWreck, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienWreck& wreck = Wreck(fight);
    game::EnemyModule& claw = *wreck.bodyParts[AngryAlienWreck::LEFT_CLAW];
    // Equal bounds take chance out of the delay. With one second of delay and one of growth, the
    // claw is 0.2 s into its growth at the 1.2 s check, heard and smoking but still counted as
    // missing, and by 2.2 s it is whole.
    claw.reloadDelayMin = claw.reloadDelayMax = 1.0f;
    claw.tweenReloadTransform.SetTime(1.0f);
    BreakPart(wreck, AngryAlienWreck::LEFT_CLAW);
    EXPECT_EQ(wreck.integrityState, Integrity::LEFT_HAND_MISSING);
    // Cleared after the break, so that the count below holds only what the regrowth plays.
    engine::AudioJournal::Clear();
    fight.Seconds(1.2f);
    EXPECT_EQ(engine::AudioJournal::CountPlays("alien_wreck_clawRestored"), 1) << "the regrowth has started";
    EXPECT_TRUE(wreck.smokeFX_left->IsPlaying());
    EXPECT_EQ(wreck.integrityState, Integrity::LEFT_HAND_MISSING) << "not grown yet";
    fight.Seconds(1.0f);
    EXPECT_EQ(wreck.integrityState, Integrity::BOTH_HANDS);

    struct Step {
        void (AngryAlienWreck::*callback)();
        Integrity from;
        Integrity to;
    };
    // A callback changes its own claw and leaves the other as it is: restoring the right one from
    // NO_HANDS still leaves the left missing. Restoring a claw that is present, or tossing one
    // already gone, leaves the state unchanged.
    const Step steps[] = {
        {&AngryAlienWreck::OnRightHandRestored, Integrity::NO_HANDS, Integrity::LEFT_HAND_MISSING},
        {&AngryAlienWreck::OnLeftHandRestored, Integrity::NO_HANDS, Integrity::RIGHT_HAND_MISSING},
        {&AngryAlienWreck::OnRightHandRestored, Integrity::LEFT_HAND_MISSING, Integrity::LEFT_HAND_MISSING},
        {&AngryAlienWreck::OnRightHandTossed, Integrity::LEFT_HAND_MISSING, Integrity::NO_HANDS},
        {&AngryAlienWreck::OnLeftHandTossed, Integrity::LEFT_HAND_MISSING, Integrity::LEFT_HAND_MISSING},
    };
    for (const Step& s : steps) {
        wreck.integrityState = s.from;
        (wreck.*s.callback)();
        EXPECT_EQ(wreck.integrityState, s.to);
    }
}

TEST(AngryAlienWreck, TheSpitEndsTheAttackAndLandsLaterWhateverHitsTheWreck) {
    FightFixture fight({.enemyID = kWreck, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienWreck& wreck = Wreck(fight);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    wreck.Strike(Kind::PROJECTILE);
    fight.Seconds(wreck.attackTime + 0.02f);
    EXPECT_FALSE(wreck.attackStarted);
    EXPECT_FLOAT_EQ(player.health, before);
    // The hit falls after the attack has ended and before the spit lands, so there is no running
    // attack left for it to cancel. The spit must still take its 0.25 share.
    wreck.DealDamage(0.01f, false, -1.0f);
    fight.Seconds(0.35f);
    EXPECT_NEAR(before - player.health, 0.25f * wreck.currLevelDamageMultiplier, 1e-4f);
    wreck.projectile = nullptr;
    wreck.Strike(Kind::PROJECTILE);
    // Half a second past attackTime is longer than the 0.37 s the first spit was given. The point
    // is that attackStarted does not stay set when there is nothing to launch.
    fight.Seconds(wreck.attackTime + 0.5f);
    EXPECT_FALSE(wreck.attackStarted) << "a spit without its projectile only ends";
}

TEST(AngryAlienWreck, ItsArrivalBouncesWithoutMovingSideways) {
    FightFixture fight({.enemyID = kWreck, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienWreck& wreck = Wreck(fight);
    // Has to be set before Arrive, which starts from it. The x of 1.5 must last to the end: the
    // arrival brings z to the stand but leaves x where it began.
    wreck.posArrive = {1.5f, 4.0f, 6.0f};
    wreck.Arrive();
    engine::Transform& body = *wreck.tweenTranslate.body;
    // Looks at x while the arrival is under way. The checks a second later see its end, with z at
    // the stand and the bounce's scaling back at 1.
    fight.Seconds(0.7f);
    EXPECT_FLOAT_EQ(body.localPosition.x, 1.5f);
    fight.Seconds(1.0f);
    EXPECT_FLOAT_EQ(body.localPosition.x, 1.5f);
    EXPECT_NEAR(body.localPosition.z, wreck.posStd.z, 1e-4f);
    EXPECT_NEAR(body.localScale.x, 1.0f, 1e-4f);
}

TEST(AngryAlienWreck, ADodgeChangesNoDamageAndAStunWobblesAndSpinsTheHead) {
    FightFixture fight({.enemyID = kWreck, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienWreck& wreck = Wreck(fight);
    fight.Seconds(1.0f);
    // The dodge reports success yet leaves the blocking flag down, so the next blow is not
    // reduced: 0.05 dealt is 0.05 lost.
    EXPECT_TRUE(wreck.Block(-1.0f));
    EXPECT_FALSE(wreck.blocking);
    const float health = wreck.health;
    wreck.DealDamage(0.05f, false, -1.0f);
    EXPECT_NEAR(health - wreck.health, 0.05f, 1e-6f);

    fight.Seconds(1.0f);
    wreck.Stun();
    EXPECT_TRUE(wreck.stunWobble.IsActive());
    fight.Seconds(wreck.stunnedTime * 0.5f);
    const engine::Vector3 tilt = wreck.rotatorTransform->LocalEulerAngles();
    // Absolute values are summed so that a tilt about one axis is enough and opposite signs cannot
    // cancel out.
    EXPECT_GT(std::abs(tilt.x) + std::abs(tilt.y) + std::abs(tilt.z), 0.1f);
    // headRotVal follows the share of the stun that has passed, so half-way through it is about
    // 0.5.
    EXPECT_NEAR(wreck.stunWobble.headRotVal, 0.5f, 0.05f);
    EXPECT_FALSE(wreck.stunWobble.setHeadRot) << "the head's spin is applied after the frame's animation";
    fight.Seconds(wreck.stunnedTime * 0.5f + 0.1f);
    EXPECT_FALSE(wreck.stunWobble.IsActive());
}

TEST(AngryAlienWreck, AForcedStrikeMapsTheSharedKindsOntoItsOwn) {
    using game::DamageType;
    struct Case {
        DamageType type;
        int coin;  // the hard strike's coin, true on 0; -1 draws none
        Kind kind;
    };
    // The simple and projectile types have one counterpart each, while the hard type has two and
    // tosses for it: 0 gives the smash, 1 the roll.
    const Case cases[] = {{DamageType::SIMPLE, -1, Kind::SNAP},
                          {DamageType::PROJECTILE, -1, Kind::PROJECTILE},
                          {DamageType::HARD, 0, Kind::SMASH},
                          {DamageType::HARD, 1, Kind::ROLL}};
    FightFixture fight({.enemyID = kWreck, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienWreck& wreck = Wreck(fight);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // In this state CorrectDamageType would turn a smash into a snap. The smash expected below
        // therefore also shows that a forced strike skips the claws' mapping.
        wreck.integrityState = Integrity::RIGHT_HAND_MISSING;  // the snap's claw without a draw
        // Queued only where a draw takes it. A value left in the queue would go to some later draw
        // and change another case.
        if (c.coin >= 0) engine::Random::QueueIntDraws({c.coin});
        wreck.Strike(c.type);
        EXPECT_EQ(wreck.currDamageTypeToStrike, c.kind);
        EXPECT_TRUE(wreck.currDamageTypeList.IsEmpty()) << "past its anti-repeat rule";
        wreck.CheckPunchCancel(true);
    }
}
