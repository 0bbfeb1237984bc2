// The laser eyeball: its rolls with and without eyes, the laser's share of the eyes left, the
// beams (shown for the eyes in place, cut at an energy shield, detached near the hit, hidden at
// the end or at once when the last eye falls), the mirrored dodge and the altered mask.
#include "game/monsters/AngryEyeball/AngryEyeball.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/battle/Equip_Shield.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EyeballCovidMask.h"
#include "game/monsters/EyeLaserBeam.h"
#include "support/FightFixture.h"
#include "support/MonsterTestKit.h"

using game::AngryEyeball;
using game::DamageType;

namespace {

// Roster id used by all the fights below.
constexpr int kEyeball = 15;

// Breaks parts 0 to count - 1, which on this enemy are the eyes themselves, so count may be at
// most 6. A count of 5 leaves just the eye on part 5, which the test of the last eye depends on.
void KnockOffEyes(AngryEyeball& eyeball, int count) {
    for (int i = 0; i < count; ++i)
        monstertest::BreakPart(eyeball, i);
}

}  // namespace

TEST(AngryEyeball, TheSceneAuthorsItsAnimatorEyesBeamsAndMask) {
    FightFixture fight({.enemyID = kEyeball});
    ASSERT_TRUE(fight.InFight());
    AngryEyeball* eyeball = fight.EnemyAs<AngryEyeball>();
    ASSERT_NE(eyeball, nullptr);
    const char* names[] = {"dodge", "attackLight", "attackHard", "damaged", "knockout", "tease", "stunned", "fire"};
    ASSERT_EQ(eyeball->animator->ParameterCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(eyeball->animator->GetParameter(i).name, names[i]) << i;
    EXPECT_EQ(eyeball->animator->GetParameter(6).type, engine::AnimatorControllerParameterType::Bool);
    ASSERT_EQ(eyeball->bodyParts.size(), 6u) << "the mask is no body part";
    // One beam per body part, matched by index, so beam 5 belongs to the eye on part 5.
    ASSERT_EQ(eyeball->laserBeams.size(), 6u);
    for (const auto& beam : eyeball->laserBeams)
        EXPECT_TRUE(beam);
    ASSERT_TRUE(eyeball->covidMask);
    EXPECT_FALSE(eyeball->covidMask->GetGameObject().ActiveSelf()) << "a plain eyeball wears no mask";
    EXPECT_EQ(eyeball->eyesCountRemain, 6);
}

TEST(AngryEyeball, WithoutEyesItNeverShoots) {
    struct Case {
        int eyesOff;
        float r;
        DamageType struck;
    };
    // The pairs show where each range begins. With all eyes, 0.29 is simple, 0.3 is already hard
    // and 0.5 is the laser. Without eyes the simple range reaches past 0.59, hard starts at 0.6,
    // and even 0.99 does not give the laser.
    const Case cases[] = {{0, 0.29f, DamageType::SIMPLE}, {0, 0.3f, DamageType::HARD},
                          {0, 0.5f, DamageType::PROJECTILE}, {6, 0.59f, DamageType::SIMPLE},
                          {6, 0.6f, DamageType::HARD},   {6, 0.99f, DamageType::HARD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + " with " + std::to_string(c.eyesOff) + " eyes off");
        FightFixture fight({.enemyID = kEyeball, .level = 1});
        ASSERT_TRUE(fight.InFight());
        AngryEyeball& eyeball = *fight.EnemyAs<AngryEyeball>();
        eyeball.useWeapon_ = true;
        KnockOffEyes(eyeball, c.eyesOff);
        EXPECT_EQ(eyeball.eyesCountRemain, 6 - c.eyesOff);
        // Emptied after the eyes are knocked off and before the roll, so that only the draw and
        // the number of eyes decide.
        eyeball.damageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        eyeball.Attack();
        EXPECT_EQ(eyeball.damageTypeToStrike, c.struck) << "hard from the first level on";
        eyeball.CheckPunchCancel(true);
    }
    // Even the anti-repeat rule does not bring the laser back.
    FightFixture fight({.enemyID = kEyeball, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryEyeball& eyeball = *fight.EnemyAs<AngryEyeball>();
    eyeball.useWeapon_ = true;
    KnockOffEyes(eyeball, 6);
    eyeball.damageTypeList.Drop();
    for (int i = 0; i < 6; ++i) {
        // Draws of 0.9 and 0.1 take turns, hard and then simple. The laser never enters the
        // history, so a rule that looks for a kind not used lately has every chance to pick it in
        // these six rounds, and must not.
        engine::Random::QueueFloatDraws({i % 2 ? 0.1f : 0.9f});
        eyeball.Attack();
        EXPECT_NE(eyeball.damageTypeToStrike, DamageType::PROJECTILE);
        eyeball.CheckPunchCancel(true);
    }
}

TEST(AngryEyeball, TheLaserHurtsByTheShareOfEyesLeft) {
    // With no eyes off the curve is read at 6 / 6 = 1, with three off at 3 / 6 = 0.5.
    for (int off : {0, 3}) {
        SCOPED_TRACE(off);
        FightFixture fight({.enemyID = kEyeball, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryEyeball& eyeball = *fight.EnemyAs<AngryEyeball>();
        KnockOffEyes(eyeball, off);
        fight.Seconds(0.6f);
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        eyeball.Strike(DamageType::PROJECTILE);
        // A couple of frames let the shot show its beams, which are counted now because they are
        // hidden again when it ends.
        fight.Frames(2);
        int shown = 0;
        for (const auto& beam : eyeball.laserBeams)
            shown += beam->active ? 1 : 0;
        EXPECT_EQ(shown, 6 - off) << "beams of lost eyes stay hidden";
        fight.Seconds(eyeball.laserAttackTime);
        // The share of eyes goes through a curve, so losing half of them need not halve the
        // damage. The test reads the same curve and thus stays valid when its shape is tuned.
        const float share = eyeball.laserDamageMultiplierCurve.Evaluate((6.0f - off) / 6.0f);
        EXPECT_NEAR(before - player.health, 0.41f * share * eyeball.currLevelDamageMultiplier, 1e-4f);
    }
}

TEST(AngryEyeball, TheBeamsDetachNearTheHitAndComeHomeAtTheEnd) {
    FightFixture fight({.enemyID = kEyeball, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryEyeball& eyeball = *fight.EnemyAs<AngryEyeball>();
    game::EyeLaserBeam& beam = *eyeball.laserBeams[0];
    // Kept before the shot, because the beam changes parent during it and has to be compared with
    // the original one at the end.
    engine::Transform* home = beam.GetTransform().Parent();
    eyeball.Strike(DamageType::PROJECTILE);
    // The three looks fall at 1.2 s, 1.4 s and 2.0 s into the shot: still at home, detached, and
    // home again.
    fight.Seconds(1.2f);
    EXPECT_EQ(beam.GetTransform().Parent(), home);
    fight.Seconds(0.2f);
    // Under the controller the beam no longer hangs from the parent it had on the eyeball.
    EXPECT_EQ(beam.GetTransform().Parent(), &game::EnemyController::inst->GetTransform());
    fight.Seconds(0.6f);
    EXPECT_FALSE(beam.active);
    EXPECT_FALSE(beam.GetGameObject().ActiveSelf());
    // A beam left under the controller would start the next shot from the wrong place, so hiding
    // it is not enough.
    EXPECT_EQ(beam.GetTransform().Parent(), home);
}

TEST(AngryEyeball, TheLastEyeLostDuringAShotHidesTheBeamsAtOnceAndHurtsNobody) {
    FightFixture fight({.enemyID = kEyeball, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryEyeball& eyeball = *fight.EnemyAs<AngryEyeball>();
    // Only the eye on part 5 is left, so the whole shot depends on it.
    KnockOffEyes(eyeball, 5);
    fight.Seconds(0.6f);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    eyeball.Strike(DamageType::PROJECTILE);
    fight.Seconds(0.8f);
    ASSERT_TRUE(eyeball.laserBeams[5]->active);
    // Part 4 is already off, as the helper took parts 0 to 4. Breaking it again must not be
    // counted as losing the last eye.
    monstertest::BreakPart(eyeball, 4);
    EXPECT_TRUE(eyeball.attackStarted) << "an eye that is not the last cancels nothing";
    monstertest::BreakPart(eyeball, 5);
    EXPECT_FALSE(eyeball.attackStarted);
    // The tween has to stop with the attack, otherwise it would go on driving beams that are meant
    // to be hidden.
    EXPECT_FALSE(eyeball.tweenLaserShot.IsActive());
    EXPECT_FALSE(eyeball.laserBeams[5]->active);
    // Runs on to 2.3 s after the strike began, past the time at which a full shot would have hurt
    // the player.
    fight.Seconds(1.5f);
    EXPECT_FLOAT_EQ(player.health, before);
}

TEST(AngryEyeball, AnEnergyShieldCutsTheBeamsUntilLateInTheShot) {
    FightFixture fight({.enemyID = kEyeball, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryEyeball& eyeball = *fight.EnemyAs<AngryEyeball>();
    game::PlayerController& player = fight.Player();
    // The player may have come without a shield, so one is made; the type and the active flag are
    // then set in either case.
    if (!player.shieldSelected)
        player.shieldSelected = &fight.game.scene.world.CreateObject("Shield").AddComponent<game::Equip_Shield>();
    player.shieldSelected->shieldType = game::ShieldType::ENERGY;
    player.shieldSelected->active = true;
    // Checks the condition that shortens the beams before relying on it, so a wrong shield setup
    // fails here and not in the lengths below.
    ASSERT_TRUE(player.reduceEnemyLaserLength());
    game::EyeLaserBeam& beam = *eyeball.laserBeams[0];
    eyeball.Strike(DamageType::PROJECTILE);
    fight.Seconds(0.5f);
    // Half a second in, the beam has the length set for an energy shield; at 1.4 s it must be back
    // to its full z scale of -8.
    EXPECT_FLOAT_EQ(beam.GetTransform().localScale.z, beam.scaleZ_OnEnergyShield);
    fight.Seconds(0.9f);  // past 0.727 of the shot
    EXPECT_FLOAT_EQ(beam.GetTransform().localScale.z, -8.0f);
}

TEST(AngryEyeball, ItsDodgeGoesTheMirroredWayWhenTheAimFacesRight) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "aim faces left" : "aim faces right");
        FightFixture fight({.enemyID = kEyeball, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryEyeball& eyeball = *fight.EnemyAs<AngryEyeball>();
        // A yaw of 200 counts as facing left and 20 as facing right. It is set before the block
        // because the side of the dodge follows from it.
        game::ObservableParent::inst->GetTransform().SetLocalEulerAngles({0.0f, left ? 200.0f : 20.0f, 0.0f});
        fight.Seconds(0.5f);
        ASSERT_TRUE(eyeball.Block(-1.0f));
        EXPECT_FALSE(eyeball.blocking);
        const float sign = left ? 1.0f : -1.0f;
        // Facing right flips the sideways shift and the roll together; if only one changed sign,
        // the body would lean against its own movement.
        EXPECT_FLOAT_EQ(eyeball.posDiff.x, sign * eyeball.posDodge.x);
        EXPECT_FLOAT_EQ(eyeball.rotDiff.z, sign * eyeball.rotDodge.z);
        const float before = eyeball.health;
        monstertest::PlainHit(eyeball, 0.1f);
        // The loss equals the 0.1 dealt, so the dodge softens nothing.
        EXPECT_NEAR(before - eyeball.health, 0.1f, 1e-5f) << "a dodge takes the hit in full";
    }
}

TEST(AngryEyeball, OnlyTheAlteredEyeballWearsAndLosesItsMask) {
    for (bool alteredFight : {false, true}) {
        SCOPED_TRACE(alteredFight ? "altered" : "plain");
        FightFixture fight({.enemyID = kEyeball, .altered = alteredFight, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryEyeball& eyeball = *fight.EnemyAs<AngryEyeball>();
        game::EyeballCovidMask& mask = *eyeball.covidMask;
        EXPECT_EQ(mask.GetGameObject().ActiveSelf(), alteredFight);
        const float maskHealth = mask.health();
        // The hit is dealt while the mask is highlighted, so that it goes to the mask if one is
        // worn, and the highlight is removed straight after.
        mask.Highlight(1.0f);
        monstertest::PlainHit(eyeball, 0.05f);
        mask.UnHighlight();
        // One check covers both fights: the altered eyeball's mask must lose health, and the
        // hidden mask of the plain one must not.
        EXPECT_EQ(mask.health() < maskHealth, alteredFight);
    }
}

TEST(AngryEyeball, ASceneWithoutSomeBeamsStillShootsTheLaser) {
    FightFixture fight({.enemyID = kEyeball, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryEyeball& eyeball = *fight.EnemyAs<AngryEyeball>();
    eyeball.laserBeams[0] = nullptr;
    // Beams 1 and 2 are the only ones left, and the material is taken away too, so the shot has to
    // get by with a null entry, a list shorter than the eyes and nothing to tint.
    eyeball.laserBeams.resize(3);
    eyeball.laserBeamMaterial = nullptr;
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    eyeball.Strike(DamageType::PROJECTILE);
    fight.Seconds(2.0f);
    // All six eyes are still in place, so the curve is read at 1 and the hit is the full one. The
    // damage goes by the eyes, not by how many beams can be drawn.
    EXPECT_NEAR(before - player.health, 0.41f * eyeball.laserDamageMultiplierCurve.Evaluate(1.0f) *
                                            eyeball.currLevelDamageMultiplier,
                1e-4f);
    EXPECT_FALSE(eyeball.tweenLaserShot.IsActive());
}
