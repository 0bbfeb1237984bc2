// The plant: its roll and own anti-repeat rule, the breath's and the barrage's partial hits by
// the flowers left, a barrage never rolled while one still hurts, a breath cancelled in its
// wind-up or stopped by a flower knocked off while it breathes, flowers that count again as
// they start to grow, its nest, the flower projectiles with a scene missing their cloud, and
// the core boost with no part fit.
#include "game/monsters/AngryPlant/AngryPlant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyModule.h"
#include "game/monsters/AngryPlant/AngryPlantFlowerProjectile.h"
#include "support/FightFixture.h"

using game::AngryPlant;
using Kind = game::AngryPlant::EnemyPlantDamageType;

namespace {

// Runs fights against enemy 12 through the fixture and checks them from outside: a queued draw or
// a direct Strike fixes the attack, Seconds moves simulated time to just before or just after an
// expected moment, and health is compared across it. Damage is always read as a share of
// currLevelDamageMultiplier, so the expected figures do not depend on the level's scaling. The two
// table tests for the roll and the anti-repeat rule use one fight for all their rows, so each row
// first resets the flower count and the history by hand.
constexpr int kPlant = 12;

AngryPlant& Plant(FightFixture& fight) {
    // There is no null check here, so a caller must first assert that the fight has started.
    return *fight.EnemyAs<AngryPlant>();
}

// Knocks a flower off through the ordinary damage path, so the flower count and any attack under
// way react as they would in play. The part stays highlighted for the blow and is released
// afterwards; the index must lie within bodyParts.
void BreakPart(AngryPlant& plant, int index) {
    game::EnemyModule& part = *plant.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    // Set on every call, so the plant outlives the blow and the damage of earlier calls does not
    // add up.
    plant.health = 50.0f;
    // Twice the part's health and a little more: a flower with 0.2 left takes 0.401.
    plant.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

}  // namespace

TEST(AngryPlant, TheSceneAuthorsItsAnimatorFlowersNestAndProjectiles) {
    FightFixture fight({.enemyID = kPlant});
    ASSERT_TRUE(fight.InFight());
    AngryPlant* plant = fight.EnemyAs<AngryPlant>();
    ASSERT_NE(plant, nullptr);
    const char* names[] = {"dodge", "flowers", "projectile", "breathe", "bite", "damage", "die", "tease", "stunned"};
    // Parameters are compared by position, so the same names in another order also fail. The count
    // is asserted first to keep the loop within range.
    ASSERT_EQ(plant->animator->ParameterCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(plant->animator->GetParameter(i).name, names[i]) << i;
    ASSERT_EQ(plant->flowerProjectiles.size(), 3u);
    // Projectile i must belong to body part i, because the barrage test breaks parts and then
    // looks at projectiles by the same index.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plant->flowerProjectiles[i]->flowerModule.Get(), plant->bodyParts[i].Get());
        EXPECT_NE(plant->flowerProjectiles[i]->cloudFX.Get(), nullptr);
    }
    EXPECT_EQ(plant->smokeFXs.size(), 3u);
    EXPECT_NE(plant->nestTransform.Get(), nullptr);
    EXPECT_NE(plant->rotatorTransform.Get(), nullptr);
    ASSERT_NE(plant->stinksGO.Get(), nullptr);
    EXPECT_TRUE(plant->stinksGO->ActiveSelf());
    EXPECT_TRUE(plant->activeOnScene);
}

// The rows pin both sets of thresholds. With three flowers 0.75 still breathes and 0.76 throws the
// barrage; with none 0.7 is still a projectile, and all above it, up to 1.0, is the breath, since
// the barrage has no share.
TEST(AngryPlant, ItsRollWithAndWithoutFlowers) {
    struct Case {
        int flowers;
        float r;
        Kind kind;
    };
    const Case cases[] = {
        {3, 0.45f, Kind::BITE},    {3, 0.6f, Kind::PROJECTILE}, {3, 0.75f, Kind::BREATHE}, {3, 0.76f, Kind::FLOWERS},
        {0, 0.4f, Kind::BITE},     {0, 0.7f, Kind::PROJECTILE}, {0, 0.71f, Kind::BREATHE}, {0, 1.0f, Kind::BREATHE},
    };
    FightFixture fight({.enemyID = kPlant, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryPlant& plant = Plant(fight);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + " with " + std::to_string(c.flowers) + " flowers");
        plant.flowersCount = c.flowers;
        // An empty history keeps the anti-repeat rule from swapping the rolled kind for another.
        plant.currDamageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        plant.Attack();
        EXPECT_EQ(plant.currDamageTypeToStrike, c.kind);
        // The strike is cancelled and given 0.6 s, longer than the 0.5 s the head takes to turn
        // back, so the next row does not start in the middle of this one.
        plant.CheckPunchCancel(true);
        fight.Seconds(0.6f);
    }
}

TEST(AngryPlant, ItsAntiRepeatRuleSkipsABarrageItCannotThrow) {
    struct Case {
        std::vector<Kind> history;
        int flowers;
        bool barrageRunning;
        Kind asked;
        Kind got;
        const char* why;
    };
    // In the first row the projectile has three of six places and the others one each, so the tie
    // goes to the bite. In the second the counts are bite 2, breath 1, barrage 0, so the barrage
    // wins; the third is the same history without flowers, and the breath's 1 beats the bite's 2.
    // The last two rows have no history, so only the barrage being barred can change the answer.
    const Case cases[] = {
        {{Kind::PROJECTILE, Kind::PROJECTILE, Kind::PROJECTILE, Kind::BITE, Kind::BREATHE, Kind::FLOWERS}, 3, false,
         Kind::PROJECTILE, Kind::BITE, "ties go to the bite"},
        {{Kind::PROJECTILE, Kind::PROJECTILE, Kind::PROJECTILE, Kind::BITE, Kind::BITE, Kind::BREATHE}, 3, false,
         Kind::PROJECTILE, Kind::FLOWERS, "the barrage least used"},
        {{Kind::PROJECTILE, Kind::PROJECTILE, Kind::PROJECTILE, Kind::BITE, Kind::BITE, Kind::BREATHE}, 0, false,
         Kind::PROJECTILE, Kind::BREATHE, "no flowers: never the barrage"},
        {{}, 3, true, Kind::FLOWERS, Kind::BITE, "a barrage still hurting"},
        {{}, 0, false, Kind::FLOWERS, Kind::BITE, "no flowers left"},
    };
    FightFixture fight({.enemyID = kPlant, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryPlant& plant = Plant(fight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        plant.currDamageTypeList.Drop();
        for (Kind k : c.history)
            plant.currDamageTypeList.Add(k);
        plant.flowersCount = c.flowers;
        plant.flowerAttacking = c.barrageRunning;
        EXPECT_EQ(plant.CorrectDamageType(c.asked), c.got);
        // The kind returned, not the one asked for, must be what the history records.
        EXPECT_EQ(plant.currDamageTypeList[0], c.got);
        // The full rows start with six entries, so recording one more has to push an old one out.
        EXPECT_LE(plant.currDamageTypeList.Count(), 6);
    }
}

// One partial hit is 0.5 / 12 = 0.041666668 with three flowers and 0.3 / 12 = 0.025 with one. A
// breath of about twelve hits therefore costs 0.5 or 0.3 of the level's multiplier.
TEST(AngryPlant, TheBreathsPartialHitsFollowTheFlowersLeft) {
    struct Case {
        int flowers;
        float partial;
    };
    for (const Case c : {Case{3, 0.041666668f}, Case{1, 0.025f}}) {
        SCOPED_TRACE(c.flowers);
        FightFixture fight({.enemyID = kPlant, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryPlant& plant = Plant(fight);
        plant.flowersCount = c.flowers;
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        const float m = plant.currLevelDamageMultiplier;
        // Strike is called directly, so the flag is set by hand; otherwise the release checked at
        // the end could not be told from a flag never set.
        plant.restrictActionsOnAttackCondition = true;
        plant.Strike(Kind::BREATHE);
        // The wind-up lasts 104 / 60 = 1.733 s. This stops 0.05 s short of its end, and the next
        // 0.1 s goes 0.05 s past it, time for one partial hit only.
        fight.Seconds(104.0f / 60.0f - 0.05f);
        EXPECT_FLOAT_EQ(player.health, before) << "nothing in the wind-up";
        fight.Seconds(0.1f);
        EXPECT_TRUE(plant.breathAttacking);
        EXPECT_NEAR(before - player.health, c.partial * m, 1e-4f) << "the first partial hit at once";
        fight.Seconds(1.5f);
        EXPECT_FALSE(plant.breathAttacking);
        // The loss divided by one partial hit must be a whole number. The range of 11 to 13 leaves
        // room for a hit more or less from frame timing.
        const float hits = (before - player.health) / (c.partial * m);
        EXPECT_NEAR(hits, std::round(hits), 1e-2f);
        EXPECT_GE(hits, 11.0f);
        EXPECT_LE(hits, 13.0f);
        EXPECT_TRUE(plant.restrictActionsOnAttackCondition);
        fight.Seconds(1.7f);
        EXPECT_FALSE(plant.restrictActionsOnAttackCondition) << "released 1.7 s after the breathing";
    }
}

TEST(AngryPlant, ABreathCancelledInItsWindUpTurnsTheHeadBackAndHurtsNothing) {
    FightFixture fight({.enemyID = kPlant, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryPlant& plant = Plant(fight);
    fight.Seconds(1.0f);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    plant.Strike(Kind::BREATHE);
    fight.Seconds(0.3f);
    // A tiny hit 0.3 s into the 1.733 s wind-up is enough to cancel the breath.
    plant.DealDamage(0.01f, false, -1.0f);
    EXPECT_FALSE(plant.attackStarted);
    fight.Seconds(0.55f);
    EXPECT_FALSE(plant.tweenBreatheRot.IsActive());
    const engine::Vector3 head = plant.rotatorTransform->LocalEulerAngles();
    EXPECT_NEAR(game::Tween::SimplifyEulerAxis(head.y), 0.0f, 1e-2f);
    // This ends 2.85 s after the strike, well past the moment at which the first partial hit would
    // have landed.
    fight.Seconds(2.0f);
    EXPECT_FLOAT_EQ(player.health, before);
}

// The breathing stage runs with attackStarted already cleared: a flower knocked off then must
// still stop the partial hits at once and turn the head back.
TEST(AngryPlant, AFlowerKnockedOffDuringTheBreathStopsItsHitsAtOnce) {
    FightFixture fight({.enemyID = kPlant, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryPlant& plant = Plant(fight);
    game::PlayerController& player = fight.Player();
    plant.restrictActionsOnAttackCondition = true;
    plant.Strike(Kind::BREATHE);
    // 0.3 s into the breathing, so some partial hits have already landed.
    fight.Seconds(104.0f / 60.0f + 0.3f);
    ASSERT_TRUE(plant.breathAttacking);
    ASSERT_FALSE(plant.attackStarted);
    BreakPart(plant, 0);
    ASSERT_TRUE(plant.bodyParts[0]->tossed);
    EXPECT_FALSE(plant.breathAttacking);
    EXPECT_FALSE(plant.breatheFX->IsEmitting());
    // Read after the knock-off, so the hits that landed before it do not count against the plant.
    const float after = player.health;
    fight.Seconds(0.55f);
    EXPECT_FALSE(plant.tweenBreatheRot.IsActive()) << "the head turned back in 0.5 s";
    EXPECT_NEAR(game::Tween::SimplifyEulerAxis(plant.rotatorTransform->LocalEulerAngles().y), 0.0f, 1e-2f);
    fight.Seconds(1.5f);
    EXPECT_FLOAT_EQ(player.health, after) << "no partial hit after the knock-off";
}

TEST(AngryPlant, TheBarrageThrowsFromTheFlowersLeftAndHurtsByTheirCount) {
    FightFixture fight({.enemyID = kPlant, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryPlant& plant = Plant(fight);
    // Two of the three flowers go, so the barrage has only projectile 2 to throw.
    BreakPart(plant, 0);
    BreakPart(plant, 1);
    EXPECT_EQ(plant.flowersCount, 1);
    fight.Seconds(1.0f);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    const float m = plant.currLevelDamageMultiplier;
    plant.Strike(Kind::FLOWERS);
    // Just past the launch, when the thrown projectile has become active.
    fight.Seconds(plant.attackTime + 0.02f);
    EXPECT_FALSE(plant.flowerProjectiles[0]->GetGameObject().ActiveSelf()) << "a lost flower throws nothing";
    EXPECT_TRUE(plant.flowerProjectiles[2]->GetGameObject().ActiveSelf());
    fight.Seconds(0.9f);
    EXPECT_FLOAT_EQ(player.health, before) << "still in flight";
    // The checks fall 0.92 s and 1.12 s after the launch: the flower is still flying at the first
    // and already hurting at the second.
    fight.Seconds(0.2f);
    EXPECT_TRUE(plant.flowerAttacking);
    EXPECT_EQ(plant.CorrectDamageType(Kind::FLOWERS), Kind::BITE) << "no second barrage while it hurts";
    fight.Seconds(3.5f);
    EXPECT_FALSE(plant.flowerAttacking);
    // With one flower a partial hit is 0.02 of the multiplier, so about 15 hits add up to 0.3.
    const float hits = (before - player.health) / (0.02f * m);
    EXPECT_NEAR(hits, std::round(hits), 1e-2f);
    EXPECT_GE(hits, 14.0f);
    EXPECT_LE(hits, 16.0f);
}

TEST(AngryPlant, AFlowerCountsAgainAsSoonAsItStartsToGrowBack) {
    FightFixture fight({.enemyID = kPlant, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryPlant& plant = Plant(fight);
    game::EnemyModule& flower = *plant.bodyParts[2];
    // Equal bounds take the chance out of the delay. They are set before the flower breaks, so the
    // regrowth starts 1 s after the blow.
    flower.reloadDelayMin = flower.reloadDelayMax = 1.0f;
    BreakPart(plant, 2);
    EXPECT_EQ(plant.flowersCount, 2);
    // With two flowers of three the damage multiplier is down to 0.8.
    EXPECT_FLOAT_EQ(plant.getDamageMultiplier(), 0.8f);
    fight.Seconds(1.1f);
    EXPECT_EQ(plant.flowersCount, 3) << "at the start of its growth";
    EXPECT_TRUE(plant.smokeFXs[2]->IsPlaying());
}

TEST(AngryPlant, ItsNestFollowsAndTurnsOnlyWhenItMoves) {
    FightFixture fight({.enemyID = kPlant, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryPlant& plant = Plant(fight);
    // The plant's own movement is stopped, so only the test moves the body from here on.
    plant.tweenTranslate.Break();
    fight.Seconds(1.0f);
    engine::Transform& nest = *plant.nestTransform;
    const float y = nest.LocalEulerAngles().y;
    fight.Frames(3);
    EXPECT_NEAR(game::Tween::SimplifyEulerAxis(nest.LocalEulerAngles().y - y), 0.0f, 1e-3f) << "standing still";
    engine::Transform& body = *plant.tweenTranslate.body;
    // A step of 0.1 along z must turn the nest by 2.5 degrees in the next frame. The nest takes
    // over the body's z but keeps to the ground at y = 0.
    body.localPosition = body.localPosition + engine::Vector3{0.0f, 0.0f, 0.1f};
    fight.Frames(1);
    EXPECT_NEAR(game::Tween::SimplifyEulerAxis(nest.LocalEulerAngles().y - y), 2.5f, 1e-2f);
    EXPECT_NEAR(nest.Position().z, body.Position().z, 1e-4f);
    EXPECT_FLOAT_EQ(nest.Position().y, 0.0f);
}

TEST(AngryPlant, AFlowerProjectileMissingItsCloudThrowsNothing) {
    FightFixture fight({.enemyID = kPlant, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryPlant& plant = Plant(fight);
    game::AngryPlantFlowerProjectile& shot = *plant.flowerProjectiles[1];
    shot.cloudFX = nullptr;
    shot.TryShoot();
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf());
    EXPECT_FALSE(shot.tweenFly.IsActive());
    // Now the starting point is missing as well; the shot must again give up before it starts a
    // flight.
    shot.transformFrom = nullptr;
    shot.TryShoot();
    EXPECT_FALSE(shot.tweenFly.IsActive());
}

TEST(AngryPlant, ACoreBoostedFightWithNoPartFitForTheCoreBoostsNone) {
    FightFixture fight({.enemyID = kPlant, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryPlant& plant = Plant(fight);
    // The parts are marked unfit before Prepare, which is where a boosted part would be chosen.
    for (const auto& part : plant.bodyParts)
        part->goodForCoreBoosting = false;
    plant.Prepare(false, 5, game::MissionHardType::MEDIUM, 0, true);
    for (const auto& part : plant.bodyParts)
        EXPECT_FALSE(part->isCoreBoosted);
    EXPECT_EQ(plant.flowersCount, 3);
}
