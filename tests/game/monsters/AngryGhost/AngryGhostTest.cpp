// The ghost: its rolls with and without the projectile, its slash, spin and throw landing, its
// sideways dodge by the aim's side that reduces nothing, the stun spin a hit turns back to rest,
// the cancel on a lost part, its arrival and taunt flashes, its knock-out and a scene without a
// projectile.
#include "game/monsters/AngryGhost/AngryGhost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/WhiteScreenLightning.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/monsters/MonsterKit.h"
#include "support/FightFixture.h"

using game::AngryGhost;
using game::DamageType;

namespace {

constexpr int kGhost = 4;

// Turns an angle into its signed distance from rest, from -180 to 180, so that 359.99 counts as
// almost upright.
float Folded(float angle) {
    return std::remainder(angle, 360.0f);
}

// Turns the shared aim by yaw: 200 degrees stands for facing left and 20 for facing right. The
// ghost picks its dodge side from it, so call this after the fight has begun and before Block.
void FaceAim(bool left) {
    game::ObservableParent::inst->GetTransform().SetLocalEulerAngles({0.0f, left ? 200.0f : 20.0f, 0.0f});
}

}  // namespace

TEST(AngryGhost, TheSceneAuthorsItsAnimatorPivotSmokesAndProjectile) {
    FightFixture fight({.enemyID = kGhost});
    ASSERT_TRUE(fight.InFight());
    AngryGhost* ghost = fight.EnemyAs<AngryGhost>();
    ASSERT_NE(ghost, nullptr);
    const char* names[] = {"dodge", "projectile", "spin", "slash", "left", "damage", "die", "tease"};
    ASSERT_EQ(ghost->animator->ParameterCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ghost->animator->GetParameter(i).name, names[i]) << i;
    // The spin needs a pivot of its own. Were it the moved body or the animator's transform, the
    // stun spin would mix with the flights or the shaking done there.
    ASSERT_TRUE(ghost->rotatorTransform);
    EXPECT_NE(ghost->rotatorTransform.Get(), game::MonsterKit::MovedBody(*ghost))
        << "it spins apart from its moves";
    EXPECT_NE(ghost->rotatorTransform.Get(), &ghost->animator->GetTransform()) << "nor where it shakes";
    ASSERT_EQ(ghost->smokesFX.size(), 2u);
    for (const auto& smoke : ghost->smokesFX)
        EXPECT_TRUE(smoke->IsPlaying()) << "smoke from the arrival on";
    EXPECT_TRUE(ghost->projectile);
    EXPECT_FLOAT_EQ(ghost->punchedRestrictTime, 0.6f);
    // Hovering where it descended to.
    EXPECT_NEAR(game::MonsterKit::MovedBody(*ghost)->localPosition.y, ghost->posStd.y, 1e-3f);
}

TEST(AngryGhost, ItsRollsSlashThrowAndSpinWithNoLevelLimit) {
    // The edges belong to the lower range when the projectile is in use: 0.4 is still a slash and
    // 0.75 still a throw. Without it the spin begins exactly at 0.8.
    struct Case {
        bool useWeapon;
        float r;
        DamageType struck;
    };
    const Case cases[] = {
        {true, 0.4f, DamageType::SIMPLE},      {true, 0.41f, DamageType::PROJECTILE},
        {true, 0.75f, DamageType::PROJECTILE}, {true, 0.76f, DamageType::HARD},
        {false, 0.79f, DamageType::SIMPLE},    {false, 0.8f, DamageType::HARD},
    };
    // Level 2 instead of the 5 used elsewhere shows that the throw and the spin are open to a low
    // level too.
    FightFixture fight({.enemyID = kGhost, .level = 2});
    ASSERT_TRUE(fight.InFight());
    AngryGhost& ghost = *fight.EnemyAs<AngryGhost>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + (c.useWeapon ? "" : " without the projectile"));
        ghost.useWeapon_ = c.useWeapon;
        ghost.damageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        ghost.Attack();
        EXPECT_EQ(ghost.damageTypeToStrike, c.struck);
        // The spin and the throw have 0.8 of the slash's window, 0.7 times 0.8 being 0.56.
        EXPECT_FLOAT_EQ(ghost.attackBreakTimeGap, c.struck == DamageType::SIMPLE ? 0.7f : 0.56f);
        // Ends the attack just started, so that the next row begins from an idle ghost on the same
        // fixture.
        ghost.CheckPunchCancel(true);
    }
}

TEST(AngryGhost, ItsBlowsLandWithTheirSharesAndPauses) {
    struct Case {
        DamageType type;
        float share;
        float flight;  // after the strike's end
        // Counted from the strike's end and not from the landing, so for the throw the flight is
        // part of the pause.
        float pause;
    };
    const Case cases[] = {
        {DamageType::SIMPLE, 0.25f, 0.0f, 1.2f},
        {DamageType::HARD, 0.4f, 0.0f, 1.5f},
        {DamageType::PROJECTILE, 0.35f, 0.25f, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        FightFixture fight({.enemyID = kGhost, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryGhost& ghost = *fight.EnemyAs<AngryGhost>();
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        // Strike is called without Attack, so the restriction is set here for the pause to
        // release.
        ghost.restrictActionsOnAttackCondition = true;
        ghost.Strike(c.type);
        fight.Seconds(ghost.attackTime + 0.02f);
        // The strike is over as soon as the projectile leaves; the attack does not wait for it to
        // land.
        EXPECT_FALSE(ghost.attackStarted);
        if (c.flight > 0.0f) {
            EXPECT_FLOAT_EQ(player.health, before) << "the projectile is still on its way";
            fight.Seconds(c.flight);
        }
        EXPECT_NEAR(before - player.health, c.share * ghost.currLevelDamageMultiplier, 1e-4f);
        // Subtracting the flight keeps the check 0.08 s before the pause ends for each blow. For
        // the throw, 0.02 plus 0.25 plus 1.05 gives 1.32 s of 1.4 s, and the next step leads to
        // 1.47 s.
        fight.Seconds(c.pause - c.flight - 0.1f);
        EXPECT_TRUE(ghost.restrictActionsOnAttackCondition);
        fight.Seconds(0.15f);
        EXPECT_FALSE(ghost.restrictActionsOnAttackCondition);
    }
}

TEST(AngryGhost, ItDodgesToTheAimsSideAndTakesTheFullHit) {
    for (const bool aimLeft : {true, false}) {
        SCOPED_TRACE(aimLeft ? "aim faces left" : "aim faces right");
        FightFixture fight({.enemyID = kGhost, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryGhost& ghost = *fight.EnemyAs<AngryGhost>();
        engine::Transform& body = *game::MonsterKit::MovedBody(ghost);
        // The body goes 2.5 along x towards the side the aim faces.
        const float side = aimLeft ? -2.5f : 2.5f;
        FaceAim(aimLeft);
        ASSERT_TRUE(ghost.Block(2.0f));
        EXPECT_FALSE(ghost.blocking) << "a dodge, not a block";
        // The animator's flag is the opposite of the aim's side: false when the aim faces left,
        // true when it faces right.
        EXPECT_EQ(ghost.animator->GetBool(ghost.leftCondition), !aimLeft);
        fight.Seconds(1.05f);
        EXPECT_NEAR(body.localPosition.x, side, 1e-3f);
        // It stays aside: a spin is struck from there, a slash takes it out to its stand.
        ghost.Strike(DamageType::HARD);
        // One second into the spin the x position must be unchanged, so the strike does not first
        // fly back to the middle.
        fight.Seconds(1.0f);
        EXPECT_NEAR(body.localPosition.x, side, 1e-3f);
        fight.Seconds(1.0f);
        // Two seconds after the spin began the slash follows, and unlike the spin it has a stand
        // of its own that overrides the dodged position.
        ghost.Strike(DamageType::SIMPLE);
        fight.Seconds(1.1f);
        EXPECT_NEAR(body.localPosition.x, ghost.posSlash.x, 1e-3f);
        fight.Seconds(1.0f);
        // A hit while it dodges is taken in full.
        ghost.restrictActionsOnPunchedCondition = false;
        ASSERT_TRUE(ghost.Block(2.0f));
        const float health = ghost.health;
        ghost.DealDamage(0.05f, false, -1.0f);
        EXPECT_NEAR(health - ghost.health, 0.05f, 1e-6f);
        EXPECT_TRUE(ghost.restrictActionsOnPunchedCondition) << "the plain hit reaction";
    }
}

TEST(AngryGhost, AHitStopsTheStunSpinButNotTheStun) {
    FightFixture fight({.enemyID = kGhost, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGhost& ghost = *fight.EnemyAs<AngryGhost>();
    engine::Transform& pivot = *ghost.rotatorTransform;
    ghost.Stun();
    fight.Seconds(0.5f);
    EXPECT_GT(std::fabs(Folded(pivot.LocalEulerAngles().y)), 10.0f) << "spinning";
    ASSERT_TRUE(ghost.stunned);
    const float health = ghost.health;
    ghost.DealDamage(0.05f, false, -1.0f);
    // The multiplier is 2 during a stun, so a hit of 0.05 takes 0.1.
    EXPECT_NEAR(health - ghost.health, 0.1f, 1e-6f) << "a stunned ghost takes double";
    // Two states are kept apart here: stunnedModeOn covers the spin and falls with the hit, while
    // stunned runs on until its own time is up.
    EXPECT_FALSE(ghost.stunnedModeOn);
    // The pivot has 0.55 s to turn back to rest; it is eased upright and not snapped there by the
    // hit.
    fight.Seconds(0.55f);
    const engine::Vector3 rest = pivot.LocalEulerAngles();
    EXPECT_NEAR(Folded(rest.y), 0.0f, 0.05f);
    EXPECT_NEAR(Folded(rest.z), 0.0f, 0.05f);
    EXPECT_TRUE(ghost.stunned) << "the stun lasts its full time";
    // 0.5 s and 0.55 s are already spent, so this ends 0.05 s after the full stun time. The hit
    // must not have shortened or prolonged it.
    fight.Seconds(ghost.stunnedTime - 1.0f);
    EXPECT_FALSE(ghost.stunned);

    // A spin left to run its course ends upright too.
    ghost.Stun();
    fight.Seconds(ghost.stunnedTime + 0.1f);
    EXPECT_NEAR(Folded(pivot.LocalEulerAngles().z), 0.0f, 0.05f);
}

TEST(AngryGhost, APartKnockedOffCancelsEvenALateAttack) {
    FightFixture fight({.enemyID = kGhost, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGhost& ghost = *fight.EnemyAs<AngryGhost>();
    const float before = fight.Player().health;
    engine::AudioJournal::Clear();
    ghost.Strike(DamageType::HARD);
    fight.Seconds(1.0f);  // past its 0.56 s window
    game::EnemyModule& hand = *ghost.bodyParts[2];
    hand.Highlight(1.0f);
    // Only a lost part can cancel now, since a plain hit after the 0.56 s window would let the
    // spin go on.
    ghost.DealDamage(hand.health() + 0.001f, false, -1.0f);
    EXPECT_TRUE(hand.tossed);
    EXPECT_FALSE(ghost.attackStarted);
    fight.Seconds(2.0f);
    EXPECT_FLOAT_EQ(fight.Player().health, before);
    // The journal was cleared before the strike, so zero means the swing had not sounded in the
    // first second and was called off with the attack.
    EXPECT_EQ(engine::AudioJournal::CountPlays("swing"), 0) << "a cancelled spin falls silent";
}

TEST(AngryGhost, ItArrivesFromHighAndItsTauntsFlashTheScreen) {
    FightFixture fight({.enemyID = kGhost, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGhost& ghost = *fight.EnemyAs<AngryGhost>();
    engine::Transform& body = *game::MonsterKit::MovedBody(ghost);
    game::WhiteScreenLightning& flash = *game::WhiteScreenLightning::inst;
    // The arrival that opened the fight may have left its own sounds in the journal; clearing it
    // makes the counts below start at this second arrival.
    engine::AudioJournal::Clear();
    ghost.Arrive();
    fight.Frames(1);
    EXPECT_GT(body.localPosition.y, 10.0f);
    // Just before the one second descent ends the screen must not have flashed. The 0.15 s that
    // follow carry it past the landing, so the flash and the cry are tied to touching down.
    fight.Seconds(0.9f);
    EXPECT_FALSE(flash.tweenEffect.IsActive());
    fight.Seconds(0.15f);
    EXPECT_NEAR(body.localPosition.y, ghost.posStd.y, 1e-3f);
    EXPECT_TRUE(flash.tweenEffect.IsActive());
    EXPECT_EQ(engine::AudioJournal::CountPlays("ghost_tease"), 1);
    fight.Seconds(1.2f);
    ghost.Tease();
    EXPECT_TRUE(flash.tweenEffect.IsActive());
    // The flash of a taunt is immediate but its cry is given a moment to play. The count of two
    // includes the one from the arrival.
    fight.Seconds(0.15f);
    EXPECT_EQ(engine::AudioJournal::CountPlays("ghost_tease"), 2);
}

TEST(AngryGhost, ItsKnockOutSinksItAndStopsTheSmoke) {
    FightFixture fight({.enemyID = kGhost, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGhost& ghost = *fight.EnemyAs<AngryGhost>();
    // The knock-out is given in the middle of a stun spin, so that it also has to bring the turned
    // pivot back to rest.
    ghost.Stun();
    fight.Seconds(0.5f);
    engine::AudioJournal::Clear();
    ghost.DealDamage(ghost.health + 1.0f, false, -1.0f);
    EXPECT_TRUE(ghost.knockedOut);
    // Keeps the last match, because the hurt clip may be played more than once by this hit and the
    // final one carries the deep, loud knock-out sound.
    const engine::AudioEvent* last = nullptr;
    for (const engine::AudioEvent& e : engine::AudioJournal::Events())
        if (e.ClipName() == "ghost_dmg") last = &e;
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(last->volumeScale, 2.0f);
    EXPECT_FLOAT_EQ(last->pitch, 0.5f);
    for (const auto& smoke : ghost.smokesFX)
        EXPECT_FALSE(smoke->IsEmitting());
    // The sinking is done within 1.05 s, and the pivot has turned back in the same time.
    fight.Seconds(1.05f);
    EXPECT_NEAR(game::MonsterKit::MovedBody(ghost)->localPosition.y, ghost.posKnockout.y, 1e-3f);
    EXPECT_NEAR(Folded(ghost.rotatorTransform->LocalEulerAngles().y), 0.0f, 0.05f) << "the spin back at rest";
}

TEST(AngryGhost, AThrowWithoutAProjectileDoesNothingButPause) {
    FightFixture fight({.enemyID = kGhost, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGhost& ghost = *fight.EnemyAs<AngryGhost>();
    // Taken away after the scene is built, so the throw reaches its release with nothing to launch
    // and has to cope with null there.
    ghost.projectile = nullptr;
    const float before = fight.Player().health;
    ghost.restrictActionsOnAttackCondition = true;
    ghost.Strike(DamageType::PROJECTILE);
    // A second after the strike's end is far longer than the 0.25 s a projectile would need, so
    // unchanged health means that none was thrown.
    fight.Seconds(ghost.attackTime + 1.0f);
    EXPECT_FALSE(ghost.attackStarted);
    EXPECT_FLOAT_EQ(fight.Player().health, before);
    // Makes 1.5 s after the strike's end, past the throw's usual 1.4 s pause. Without this release
    // the attack loop would stay blocked.
    fight.Seconds(0.5f);
    EXPECT_FALSE(ghost.restrictActionsOnAttackCondition);
}
