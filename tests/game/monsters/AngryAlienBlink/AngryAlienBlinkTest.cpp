// The blink alien: its even draw and own anti-repeat, the spin's ten hits and the volley by
// the stones left, a stone lost mid-volley, the rings that stop with the last stone, the
// knock-out that counts each stone once, and its break windows.
#include "game/monsters/AngryAlienBlink/AngryAlienBlink.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/monsters/AngryAlienBlink/AlienBlinkStone.h"
#include "support/FightFixture.h"
#include "support/MonsterTestKit.h"

using game::AngryAlienBlink;
using game::DamageType;
using Kind = AngryAlienBlink::EnemyBlinkDamageType;

namespace {

// The enemyID with which the fixture puts this alien into the fight.
constexpr int kAlien = 17;

// Body parts 2 to 7 are the stones, so a count of 3 breaks parts 2, 3 and 4. The count must not
// exceed 6.
void LoseStones(AngryAlienBlink& alien, int count) {
    for (int i = 0; i < count; ++i)
        monstertest::BreakPart(alien, 2 + i);
}

}  // namespace

TEST(AngryAlienBlink, TheSceneAuthorsItsAnimatorStonesRingsAndShots) {
    FightFixture fight({.enemyID = kAlien});
    ASSERT_TRUE(fight.InFight());
    AngryAlienBlink* alien = fight.EnemyAs<AngryAlienBlink>();
    ASSERT_NE(alien, nullptr);
    EXPECT_EQ(AngryAlienBlink::inst.Get(), alien);
    // The order counts as well as the names, since each parameter is compared by its index.
    const char* names[] = {"dodge",      "right",      "eyeBeamAttack", "projectileAttack", "spinAttack",
                           "stabAttack", "takeDamage", "die",           "teasing"};
    ASSERT_EQ(alien->animator->ParameterCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(alien->animator->GetParameter(i).name, names[i]) << i;
    ASSERT_EQ(alien->bodyParts.size(), 8u);
    ASSERT_EQ(alien->stones.size(), 6u);
    // Stone i and body part i + 2 are the same object. LoseStones and the tests that break a stone
    // by its part number rely on this offset.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(&alien->stones[i]->GetGameObject(), &alien->bodyParts[i + 2]->GetGameObject());
    ASSERT_TRUE(alien->projectileLeft && alien->projectileRight && alien->eyeBeam);
    EXPECT_TRUE(alien->stonesParentDown && alien->stonesParentUp && alien->rotatorTransform);
    EXPECT_EQ(alien->stonesCount, 6);
}

TEST(AngryAlienBlink, DrawsItsKindsEvenlyAndReplacesAnOverusedOne) {
    FightFixture fight({.enemyID = kAlien, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienBlink& alien = *fight.EnemyAs<AngryAlienBlink>();
    // The position in this array is the integer drawn: 0 gives a stab, 3 the eye beam.
    const Kind byDraw[] = {Kind::STAB, Kind::SPIN, Kind::PROJECTILE, Kind::EYE_BEAM};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The history is emptied before each draw, so the anti-repeat cannot replace the kind that
        // was queued.
        alien.currDamageTypeList.Drop();
        engine::Random::QueueIntDraws({k});
        alien.Attack();
        EXPECT_EQ(alien.currDamageTypeToStrike, byDraw[k]);
        // Cancels the attack just started, so that the next round begins a new one.
        alien.CheckPunchCancel(true);
    }
    alien.currDamageTypeList.Drop();
    // Fills the history with one of each other kind and then three stabs. The fourth stab in a
    // row, asked for below, comes back as a spin.
    for (Kind k : {Kind::EYE_BEAM, Kind::PROJECTILE, Kind::SPIN, Kind::STAB, Kind::STAB, Kind::STAB})
        alien.CorrectDamageType(k);
    EXPECT_EQ(alien.CorrectDamageType(Kind::STAB), Kind::SPIN);
}

TEST(AngryAlienBlink, TheSpinAndTheVolleyHurtByTheStonesLeft) {
    struct Case {
        Kind kind;
        int lost;
        float total;
    };
    // The spin makes ten hits of 0.05, scaled by a third plus two thirds of the share of stones
    // left: 0.5 with six, about 0.333 with three and about 0.167 with none. The volley adds 0.08
    // for each stone left to two shots of 0.0625, which gives 0.605 with six stones and 0.365 with
    // three.
    const Case cases[] = {
        {Kind::SPIN, 0, 0.5f},
        {Kind::SPIN, 3, 10 * 0.05f * (1.0f / 3.0f + 0.6667f * 0.5f)},
        {Kind::SPIN, 6, 10 * 0.05f / 3.0f},
        {Kind::PROJECTILE, 0, 2 * 0.0625f + 6 * 0.08f},
        {Kind::PROJECTILE, 3, 2 * 0.0625f + 3 * 0.08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " with " + std::to_string(c.lost) + " stones lost");
        FightFixture fight({.enemyID = kAlien, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryAlienBlink& alien = *fight.EnemyAs<AngryAlienBlink>();
        LoseStones(alien, c.lost);
        EXPECT_EQ(alien.stonesCount, 6 - c.lost);
        EXPECT_EQ(alien.stoneParentRotate, c.lost < 6) << "the rings stop with the last stone";
        fight.Seconds(3.5f);  // the stones have risen to their rings
        game::PlayerController& player = fight.Player();
        // Health is read after the wait and just before the strike, so the difference holds this
        // one attack.
        const float before = player.health;
        alien.Strike(c.kind);
        // The attack's hits and stones land one after another, so the test runs 2 s past
        // attackTime before it adds them up.
        fight.Seconds(alien.attackTime + 2.0f);
        EXPECT_NEAR(before - player.health, c.total * alien.currLevelDamageMultiplier, 2e-4f);
    }
}

TEST(AngryAlienBlink, AStoneLostMidVolleyCancelsNothingLaunched) {
    FightFixture fight({.enemyID = kAlien, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienBlink& alien = *fight.EnemyAs<AngryAlienBlink>();
    fight.Seconds(3.5f);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    alien.Strike(Kind::PROJECTILE);
    // The shots are launched at attackTime, so 0.1 s later the last stone still has 0.4 s before
    // its throw.
    fight.Seconds(alien.attackTime + 0.1f);
    monstertest::BreakPart(alien, 7);  // the last stone, thrown 0.5 s after the launch
    fight.Seconds(2.0f);
    // Two shots and five stones make 0.525: the broken stone is missing and everything else still
    // hits.
    EXPECT_NEAR(before - player.health, (2 * 0.0625f + 5 * 0.08f) * alien.currLevelDamageMultiplier, 2e-4f);
}

TEST(AngryAlienBlink, TheKnockOutCountsEachStoneOnce) {
    FightFixture fight({.enemyID = kAlien, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienBlink& alien = *fight.EnemyAs<AngryAlienBlink>();
    // With two stones already lost, a knock-out that took off all six again would leave the count
    // at -2 instead of 0.
    LoseStones(alien, 2);
    ASSERT_EQ(alien.stonesCount, 4);
    // So little health is left that the plain hit below knocks the alien out.
    alien.health = 0.001f;
    monstertest::PlainHit(alien);
    ASSERT_TRUE(alien.knockedOut);
    EXPECT_EQ(alien.stonesCount, 0);
    EXPECT_FALSE(alien.stoneParentRotate);
    // Covers the two stones broken earlier as well as the four the knock-out tosses.
    for (size_t i = 2; i < alien.bodyParts.size(); ++i)
        EXPECT_TRUE(alien.bodyParts[i]->tossed) << i;
    fight.Seconds(0.5f);
    const engine::Vector3 d = alien.translate.body->localPosition - alien.posAttackProjectile;
    EXPECT_LT(d.Magnitude(), 1e-3f) << "it falls to the volley's pose";
}

TEST(AngryAlienBlink, AStabIsCancelledLongerThanItsOtherAttacks) {
    struct Case {
        Kind kind;
        float after;
        bool cancelled;
    };
    // The two stab cases enclose the end of its window, between 0.55 and 0.65 s. The eye beam at
    // 0.52 s is already past cancelling, at a moment when a stab would still be stopped.
    const Case cases[] = {{Kind::STAB, 0.55f, true}, {Kind::STAB, 0.65f, false}, {Kind::SPIN, 0.45f, true},
                          {Kind::EYE_BEAM, 0.52f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.after));
        FightFixture fight({.enemyID = kAlien, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryAlienBlink& alien = *fight.EnemyAs<AngryAlienBlink>();
        alien.Strike(c.kind);
        fight.Seconds(c.after);
        monstertest::PlainHit(alien);
        EXPECT_EQ(alien.attackStarted, !c.cancelled);
    }
}

TEST(AngryAlienBlink, ASceneWithoutItsShotsThrowsOnlyItsStones) {
    FightFixture fight({.enemyID = kAlien, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryAlienBlink& alien = *fight.EnemyAs<AngryAlienBlink>();
    alien.projectileLeft = nullptr;
    alien.projectileRight = nullptr;
    alien.eyeBeam = nullptr;
    // Only the list of stones to throw is cut to two; the body parts stay as they were.
    alien.stones.resize(2);
    fight.Seconds(3.5f);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    alien.Strike(Kind::EYE_BEAM);
    fight.Seconds(alien.attackTime + 1.0f);
    // The eye beam strike still runs without its shot, but nothing reaches the player.
    EXPECT_FLOAT_EQ(player.health, before);
    alien.Strike(Kind::PROJECTILE);
    fight.Seconds(alien.attackTime + 2.0f);
    // Two stones of 0.08 make 0.16, with nothing added for the two absent shots.
    EXPECT_NEAR(before - player.health, 2 * 0.08f * alien.currLevelDamageMultiplier, 2e-4f);
}
