// The mecha monster's own parts: the tail blow's fixed damage on its own routine, the fire
// breath of many small hits, the gun that fires only during an attack and a bullet that
// follows the camera's target.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/battle/MainCamera.h"
#include "game/monsters/bosses/AngryMechadzilla.h"
#include "game/monsters/bosses/BossWeakPoint.h"
#include "game/monsters/bosses/Bullet.h"
#include "game/monsters/bosses/MechadzillaAnimationController.h"
#include "game/monsters/bosses/MechagodzillaWeapon.h"
#include "support/BossFightFixture.h"

namespace {

using game::AngryMechadzilla;
using Kind = game::EnemyBossAttackType;

// Boss() hides the fixture's template of the same name, hence the qualified call inside it.
// Weapon() casts the boss's current weapon, so it must not be used once a test has cleared that.
struct Mecha : BossFightFixture {
    Mecha() : BossFightFixture(kMechadzilla) {}
    AngryMechadzilla& Boss() { return BossFightFixture::Boss<AngryMechadzilla>(); }
    game::MechagodzillaWeapon& Weapon() { return *dynamic_cast<game::MechagodzillaWeapon*>(Boss()._weapon.Get()); }
};

// Two very different multipliers must give the same loss of 0.4, which shows that the level plays
// no part in this blow.
TEST(AngryMechadzilla, ATailBlowHurtsTheSameAtEveryLevelOnItsOwnClock) {
    // The level damage multipliers of level 1 and of a far level.
    for (float multiplier : {0.625f, 6.0f}) {
        SCOPED_TRACE(multiplier);
        Mecha f;
        ASSERT_TRUE(f.fight.InFight());
        AngryMechadzilla& boss = f.Boss();
        boss.currLevelDamageMultiplier = multiplier;
        // With teasing off and a single attack on offer, Attack has nothing else to choose.
        boss.teasing = false;
        boss._availableAttacks = {Kind::TailBlow};
        boss.Attack();
        // The blow is due at frame 107 of 60 a second, about 1.78 s. Stopping 0.05 s early lets
        // the next 0.1 s enclose it.
        f.fight.Seconds(107.0f / 60.0f - 0.05f);
        EXPECT_NEAR(BossFightFixture::Loss([&] { f.fight.Seconds(0.1f); }), 0.4f, 1e-4f);
        EXPECT_TRUE(boss.isAttacking);
        boss.KnockOut();  // its routine runs on regardless, to the attack's end
        // Together with the time so far this makes 200 frames and 0.05 s more, just past the end
        // of the attack.
        f.fight.Seconds(93.0f / 60.0f);
        EXPECT_FALSE(boss.isAttacking);
    }
}

// Under heavy armour a fifth of the fixed 0.4 remains, again without the level's multiplier.
TEST(AngryMechadzilla, TheTailBlowsLeastShareIsFixedToo) {
    Mecha f;
    ASSERT_TRUE(f.fight.InFight());
    BossFightFixture::Armour(100.0f);
    EXPECT_NEAR(BossFightFixture::Loss([&] { f.Boss().DamageFromTailStrike(); }), 0.08f, 1e-4f);
}

TEST(AngryMechadzilla, AFireBreathOfItsClipDealsItsTotalInSmallHits) {
    Mecha f;
    ASSERT_TRUE(f.fight.InFight());
    AngryMechadzilla& boss = f.Boss();
    boss.teasing = false;
    boss._availableAttacks = {Kind::FireBreath};
    EXPECT_NEAR(BossFightFixture::Loss([&] {
                    boss.Attack();
                    f.fight.Seconds(3.2f);
                }),
                0.3f, 1e-4f);
    EXPECT_FALSE(boss.isAttacking);
    // Set after the full breath was measured, so that it applies to the single hit alone.
    BossFightFixture::Armour(100.0f);
    EXPECT_NEAR(BossFightFixture::Loss([&] { boss.DamageFromFire(); }), 0.7f * 0.3f / 22.0f, 1e-4f);
}

// The same call is made twice and only isAttacking differs, so the flag alone decides whether a
// bullet appears.
TEST(AngryMechadzilla, ItsGunFiresOnlyWhileAnAttackIsUnderWay) {
    Mecha f;
    ASSERT_TRUE(f.fight.InFight());
    AngryMechadzilla& boss = f.Boss();
    boss.isAttacking = false;  // as after a charge break
    boss.ShotFromWeapon(Kind::ChargedUnavoidable);
    EXPECT_FALSE(f.Weapon()._currentBullet);
    boss.isAttacking = true;
    boss.ShotFromWeapon(Kind::ChargedUnavoidable);
    EXPECT_TRUE(f.Weapon()._currentBullet);
}

// Moves the target in mid flight. The bullet must end at the new place, so it cannot be flying to
// a point fixed at the shot.
TEST(AngryMechadzilla, TheBulletSpeedsUpTowardTheTargetWhereverItMoves) {
    Mecha f;
    ASSERT_TRUE(f.fight.InFight());
    AngryMechadzilla& boss = f.Boss();
    game::MainCamera* camera = game::MainCamera::inst.Get();
    // The test moves this target itself, so it cannot go on without it.
    ASSERT_TRUE(camera && camera->projectileTarget);
    engine::Transform& target = *camera->projectileTarget;
    boss.isAttacking = true;
    const float loss = BossFightFixture::Loss([&] {
        boss.ShotFromWeapon(Kind::ChargedUnavoidable);
        game::Bullet& bullet = *f.Weapon()._currentBullet;
        const engine::Vector3 from = bullet.GetTransform().Position();
        f.fight.Seconds(0.5f);
        // InQuart: a sixteenth of the way at half the time.
        const float covered = engine::Vector3::Distance(from, bullet.GetTransform().Position()) /
                              engine::Vector3::Distance(from, target.Position());
        // At half time the bullet has covered about 0.06 of the way; even flight would give 0.5,
        // far above this limit.
        EXPECT_LT(covered, 0.15f);
        target.SetPosition(target.Position() + engine::Vector3{1.0f, 0.0f, 0.0f});
        const engine::Vector3 moved = target.Position();  // the hit then shakes the camera
        // Takes the flight to 1.05 s, past the hit, which still does its full damage despite the
        // detour.
        f.fight.Seconds(0.55f);
        EXPECT_LT(engine::Vector3::Distance(bullet.GetTransform().Position(), moved), 1e-3f);
    });
    EXPECT_NEAR(loss, boss.chargedAttackDamageMax * boss.currLevelDamageMultiplier, 1e-5f);
}

// The shot point is removed while the weapon is still there, as Weapon() relies on it; then the
// weapon goes as well.
TEST(AngryMechadzilla, WithoutItsWeaponItsGunAndBreaksDoNothing) {
    Mecha f;
    ASSERT_TRUE(f.fight.InFight());
    AngryMechadzilla& boss = f.Boss();
    f.Weapon()._continuingAttackShotPoint = nullptr;
    boss.isAttacking = true;
    boss.ShotFromWeapon(Kind::ChargedUnavoidable);  // no shot point: nothing
    EXPECT_FALSE(f.Weapon()._currentBullet);
    boss._weapon = nullptr;
    boss.ShotFromWeapon(Kind::ChargedUnavoidable);
    boss.PlayWeaponEffects(Kind::FireBreath, true);
    boss.weakPoint->Highlight(1.0f);
    // One more than the health left: the knock out has to work without a weapon, and the health
    // must stop at zero instead of going below.
    boss.DealDamage(boss.health + 1.0f, false, -1.0f);
    EXPECT_EQ(boss.health, 0.0f);
}

// Unlike the lizard king's, this weak point does not follow the boss's health. It stays untouched
// by a hit of 0.3 of the total and drops to zero in one go when the boss falls.
TEST(AngryMechadzilla, ItsWeakPointKeepsItsHealthUntilTheKnockOut) {
    Mecha f;
    ASSERT_TRUE(f.fight.InFight());
    AngryMechadzilla& boss = f.Boss();
    game::BossWeakPoint& weak = *boss.weakPoint;
    const float before = weak.health();
    weak.Highlight(1.0f);
    boss.DealDamage(0.3f * boss.getHealthTotal(), false, -1.0f);
    EXPECT_EQ(weak.health(), before);
    // Exactly the health left, so the knock out comes from damage and not from a direct call.
    boss.DealDamage(boss.health, false, -1.0f);
    EXPECT_EQ(weak.health(), 0.0f);
    EXPECT_TRUE(weak.tossed);
}

}  // namespace
