// The dragon: its weighted roll and own anti-repeat, the fire breath in eight partial hits and
// its fire put out by any cancel, the bites and the blast, the stun spin turned back by a hit,
// and the dodge that takes hits in full.
#include "game/monsters/AngryDragonRed/AngryDragonRed.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/core/Tween.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyProjectile.h"
#include "support/FightFixture.h"
#include "support/MonsterTestKit.h"

using game::AngryDragonRed;
using game::DamageType;
using Kind = AngryDragonRed::EnemyDragonDamageType;

namespace {

// Roster id that the fights below ask for; only the last test adds a second id, 18. Where a dragon
// takes damage or is altered for a case, that case builds a fixture of its own, so it starts with
// an unhurt player and a dragon at rest.
constexpr int kDragon = 14;

}  // namespace

TEST(AngryDragonRed, TheSceneAuthorsItsAnimatorRotatorBlastAndFire) {
    FightFixture fight({.enemyID = kDragon});
    ASSERT_TRUE(fight.InFight());
    AngryDragonRed* dragon = fight.EnemyAs<AngryDragonRed>();
    ASSERT_NE(dragon, nullptr);
    const char* names[] = {"dodge", "blast", "fire", "biteHard", "bite", "damage", "knockout", "teasing"};
    // The count is asserted before the loop so that indexes 0 to 7 exist when read. Names are
    // compared by position, so moving a parameter in the controller fails here even if no name
    // changes.
    ASSERT_EQ(dragon->animator->ParameterCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dragon->animator->GetParameter(i).name, names[i]) << i;
    EXPECT_TRUE(dragon->rotatorTransform && dragon->projectile && dragon->fireFX);
    // The spin and the dodge need separate transforms: the stun tests read a turn from the
    // rotator, the dodge test reads a height from the body.
    EXPECT_NE(dragon->rotatorTransform.Get(), dragon->body.Get());
    // One part of the breath. Eight of them make 0.44 of the level multiplier, the total that the
    // last but one test expects.
    EXPECT_FLOAT_EQ(dragon->fireDamagePartial, 0.055f);
}

TEST(AngryDragonRed, RollsItsFourKindsByWeightAndReplacesAnOverusedOne) {
    FightFixture fight({.enemyID = kDragon, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryDragonRed& dragon = *fight.EnemyAs<AngryDragonRed>();
    struct Case {
        float r;
        Kind struck;
    };
    // The draws sit on the edges of the weights: 0.4 must still bite and 0.8 must still breathe
    // fire, while 0.81 already blasts. An edge that moves, or a comparison that changes from
    // inclusive to exclusive, shows up as another kind.
    for (const Case c : {Case{0.4f, Kind::BITE}, Case{0.6f, Kind::BITE_HARD}, Case{0.8f, Kind::FIRE},
                         Case{0.81f, Kind::BLAST}}) {
        SCOPED_TRACE(c.r);
        // The cases share one dragon, so its history is emptied first; otherwise the kinds of
        // earlier cases could replace the rolled one.
        dragon.currDamageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        dragon.Attack();
        EXPECT_EQ(dragon.currDamageTypeToStrike, c.struck) << "an empty history passes every kind";
        // Calls the attack off before the next case starts another on the same dragon.
        dragon.CheckPunchCancel(true);
    }
    dragon.currDamageTypeList.Drop();
    // The results are ignored here, since the calls serve to fill the history.
    for (Kind k : {Kind::BITE_HARD, Kind::BLAST, Kind::FIRE, Kind::BITE, Kind::BITE, Kind::BITE})
        dragon.CorrectDamageType(k);  // newest first: BITE, BITE, BITE, FIRE, BLAST, BITE_HARD
    // A fourth bite in a row is refused, and the kind that comes back is the one used longest ago,
    // BITE_HARD at the far end of the history.
    EXPECT_EQ(dragon.CorrectDamageType(Kind::BITE), Kind::BITE_HARD);
}

TEST(AngryDragonRed, ABreathHurtsInEightPartsAndACancelPutsItsFireOut) {
    struct Case {
        float cancelAt;  // 0: not cancelled
        int hits;
    };
    // Parts that landed before the cancel still count and later ones never come: one by 1.6 s,
    // three by 2.0 s, all eight if nothing stops the breath. A cancel at 2.0 s therefore costs the
    // player 3 * 0.055 = 0.165 of the multiplier.
    for (const Case c : {Case{0.0f, 8}, Case{2.0f, 3}, Case{1.6f, 1}}) {
        SCOPED_TRACE(c.cancelAt);
        FightFixture fight({.enemyID = kDragon, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryDragonRed& dragon = *fight.EnemyAs<AngryDragonRed>();
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        dragon.Strike(Kind::FIRE);
        if (c.cancelAt > 0.0f) {
            fight.Seconds(c.cancelAt);
            EXPECT_TRUE(dragon.fireFX->IsEmitting());
            // Knocking off a part is what cancels the breath here. The fire is checked to be
            // burning just before, so that finding it out afterwards proves the cancel did it.
            monstertest::BreakPart(dragon, 1);
            EXPECT_FALSE(dragon.attackStarted);
            EXPECT_FALSE(dragon.fireFX->IsEmitting()) << "cancelled before 2.9 s, the fire still goes out";
        }
        // The wait is the same for cancelled breaths, which gives any part still scheduled the
        // time to land and spoil the sum.
        fight.Seconds(4.0f);
        EXPECT_FALSE(dragon.fireFX->IsEmitting());
        EXPECT_NEAR(before - player.health, c.hits * 0.055f * dragon.currLevelDamageMultiplier, 1e-4f);
    }
}

TEST(AngryDragonRed, BitesAndTheBlastLandAsTheirShares) {
    struct Case {
        Kind kind;
        float share;
        float pause;
    };
    // The pause is counted from the end of attackTime. For BITE the two looks come at 0.3 + 1.0 =
    // 1.3 s and 1.5 s after it, one on either side of 1.4 s, so a pause that is off by more than a
    // tenth of a second fails.
    for (const Case c : {Case{Kind::BITE, 0.23f, 1.4f}, Case{Kind::BITE_HARD, 0.32f, 1.75f},
                         Case{Kind::BLAST, 0.38f, 1.87f}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        FightFixture fight({.enemyID = kDragon, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryDragonRed& dragon = *fight.EnemyAs<AngryDragonRed>();
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        // Raised by hand because Strike is called directly; the test only watches when the flag is
        // lowered again.
        dragon.restrictActionsOnAttackCondition = true;
        dragon.Strike(c.kind);
        fight.Seconds(dragon.attackTime + 0.3f);
        EXPECT_NEAR(before - player.health, c.share * dragon.currLevelDamageMultiplier, 1e-4f);
        fight.Seconds(c.pause - 0.4f);
        EXPECT_TRUE(dragon.restrictActionsOnAttackCondition);
        fight.Seconds(0.2f);
        EXPECT_FALSE(dragon.restrictActionsOnAttackCondition);
    }
}

TEST(AngryDragonRed, AHitWhileStunnedTurnsTheSpinBackToRest) {
    FightFixture fight({.enemyID = kDragon, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryDragonRed& dragon = *fight.EnemyAs<AngryDragonRed>();
    dragon.Stun();
    fight.Seconds(1.0f);
    // Euler angles may read close to 360 for a small backward turn, so the angle is brought to its
    // signed form before its size is compared.
    EXPECT_GT(std::abs(game::Tween::SimplifyEulerAxis(dragon.rotatorTransform->LocalEulerAngles().y)), 1.0f);
    // This is a static shared by all enemies, so it can hold a time from an earlier fight. Setting
    // it far back makes the hit below come long after the last recorded blink.
    game::Enemy::lastTimeColorBlinked = -10.0f;
    monstertest::PlainHit(dragon);
    fight.Seconds(0.55f);
    EXPECT_TRUE(dragon.stunned) << "the stun itself goes on";
    const engine::Vector3 e = dragon.rotatorTransform->LocalEulerAngles();
    // All three axes are checked, since one rotation can be written as different Euler triples and
    // a zero y alone would not prove rest.
    for (float a : {e.x, e.y, e.z})
        EXPECT_NEAR(game::Tween::SimplifyEulerAxis(a), 0.0f, 0.01f);
}

TEST(AngryDragonRed, ItsDodgeTakesAHitInFullAndTheHitPullsItBack) {
    FightFixture fight({.enemyID = kDragon, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryDragonRed& dragon = *fight.EnemyAs<AngryDragonRed>();
    // Block reports success although blocking stays false: this dragon answers a block by moving
    // away, so no guard is up to soften a hit.
    ASSERT_TRUE(dragon.Block(-1.0f));
    EXPECT_FALSE(dragon.blocking);
    fight.Seconds(0.5f);
    EXPECT_GT(dragon.body->localPosition.y, 1.0f) << "up it goes";
    const float before = dragon.health;
    monstertest::PlainHit(dragon, 0.1f);
    // Exactly the 0.1 dealt is lost, which shows that nothing is taken off a hit in mid-dodge.
    EXPECT_NEAR(before - dragon.health, 0.1f, 1e-5f);
    fight.Seconds(0.45f);
    EXPECT_NEAR(dragon.body->localPosition.y, dragon.posStd.y, 1e-3f);
}

TEST(AngryDragonRed, ASceneWithoutItsBlastOrFireStrikesWithoutThem) {
    FightFixture fight({.enemyID = kDragon, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryDragonRed& dragon = *fight.EnemyAs<AngryDragonRed>();
    // Both references are cleared after the fight has begun, so the strikes themselves have to
    // cope with null.
    dragon.projectile = nullptr;
    dragon.fireFX = nullptr;
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    dragon.Strike(Kind::BLAST);
    fight.Seconds(dragon.attackTime + 0.5f);
    EXPECT_FLOAT_EQ(player.health, before);
    // Without a projectile the blast does no harm, yet the attack must still run to its end, or
    // the dragon would be stuck in it and the breath below could not follow.
    EXPECT_FALSE(dragon.attackStarted);
    dragon.Strike(Kind::FIRE);
    fight.Seconds(dragon.attackTime + 0.1f);
    // The starting health is still valid because the blast took nothing. All eight parts land, 8 *
    // 0.055 = 0.44, so the damage does not depend on the fire effect.
    EXPECT_NEAR(before - player.health, 0.44f * dragon.currLevelDamageMultiplier, 1e-4f) << "the breath still burns";
}

// One class, two dragons: the metal one, an entry of its own in the roster, spins the other way
// when stunned and teases louder and higher; nothing else tells them apart.
TEST(AngryDragonRed, TheMetalDragonSpinsTheOtherWayAndTeasesInItsOwnVoice) {
    struct Case {
        int id;
        const char* name;
        bool metal;
        float spinSign;
        float teaseVolume;
        float teasePitch;
    };
    const Case cases[] = {
        {kDragon, "AngryDragonRed", false, -1.0f, 0.9f, 1.2f},
        {18, "AngryDragonMetal", true, 1.0f, 1.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightFixture fight({.enemyID = c.id, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryDragonRed* dragon = fight.EnemyAs<AngryDragonRed>();
        ASSERT_NE(dragon, nullptr);
        EXPECT_EQ(dragon->GetGameObject().name, c.name);
        EXPECT_EQ(dragon->metalDragon, c.metal);

        dragon->Stun();
        fight.Seconds(0.1f);  // a small turn, before the spin passes half a round
        const float y = game::Tween::SimplifyEulerAxis(dragon->rotatorTransform->LocalEulerAngles().y);
        // Multiplying by the sign lets one check serve both directions: a y of -12 with sign -1
        // gives 12 and passes, while a turn the wrong way comes out negative.
        EXPECT_GT(y * c.spinSign, 5.0f) << "y " << y;

        // Emptied just before the tease, so a clip played earlier in the fight cannot be mistaken
        // for this one.
        engine::AudioJournal::Clear();
        dragon->Tease();
        fight.Seconds(0.2f);
        const engine::AudioEvent* tease = nullptr;
        for (const engine::AudioEvent& e : engine::AudioJournal::Events())
            if (e.ClipName() == "dragon_tease") tease = &e;
        // Stops here if the clip was never played, as the lines below read through the pointer.
        ASSERT_NE(tease, nullptr);
        EXPECT_FLOAT_EQ(tease->volumeScale, c.teaseVolume);
        EXPECT_FLOAT_EQ(tease->pitch, c.teasePitch);
    }
}
