#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/league/EnemyWeapon_Minigun.h"
#include "game/enemies/league/MinigunBullet_Enemy.h"
#include "tests/game/enemies/league/LeagueRobotRig.h"

namespace {

// The robot's attack under way with `weapon`, prepared now.
void PrepareWith(LeagueRobotRig& rig, game::EnemyWeaponAbstract& weapon) {
    rig.robot->GetGameObject().SetActive(true);
    weapon.Enable(true);
    rig.robot->weaponCurrRight = &weapon;
    rig.robot->weaponCurrLeft = nullptr;
    ASSERT_TRUE(rig.robot->TryPrepareAttack());
}

game::EnemyWeapon_Minigun& AddMinigun(LeagueRobotRig& rig) {
    engine::Transform* r = &rig.robot->GetTransform();
    auto& gun = rig.scene.Object("Minigun", r).AddComponent<game::EnemyWeapon_Minigun>();
    gun.weaponType = game::PlayerEnemyWeaponType::FIRE_AUTO;
    engine::GameObject& muzzle = rig.scene.Object("Muzzle", &gun.GetTransform());
    gun.bulletSwapnPos = &muzzle.GetTransform();
    engine::Prefabs::Register("MinigunBullet_Enemy", [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& go = world.CreateObject("Bullet", parent);
        go.AddComponent<game::MinigunBullet_Enemy>();
        return go;
    });
    gun.bulletPrefab = engine::Prefabs::Instantiate<game::MinigunBullet_Enemy>("MinigunBullet_Enemy", &muzzle.GetTransform());
    gun.Init(rig.robot);
    gun.SetDamageReload(1.0f, 0.0f);
    return gun;
}

}  // namespace

// A melee hit lands 0.2 s after the release, even when the robot is knocked out in between.
TEST(EnemyPlayerMeleeWeapon, TheHitLandsAFixedDelayAfterFireWhateverFollows) {
    for (bool knockOutBetween : {false, true}) {
        SCOPED_TRACE(knockOutBetween ? "knocked out after the release" : "plain release");
        LeagueRobotRig rig(30);
        PrepareWith(rig, *rig.fist);
        rig.scene.StepSeconds(rig.robot->attackPrepareTimeMin + 0.02f);
        rig.robot->ReleaseAttack();
        ASSERT_FALSE(rig.robot->attackPreparing);
        EXPECT_FALSE(rig.fist->readyToStrike) << "reloading from the release";
        if (knockOutBetween) rig.fist->OnGameover();
        rig.scene.StepSeconds(0.15f);
        EXPECT_TRUE(rig.robot->attackStarted) << "not yet at 0.15 s";
        rig.scene.StepSeconds(0.07f);
        EXPECT_FALSE(rig.robot->attackStarted) << "performed by 0.22 s";
    }
}

// Bullet i leaves at 0.8 + 0.09 i s; the burst's end releases the attack at 3.05 s and the
// last bullet's landing at 3.11 s ends it. The robot's own release does not shorten the burst.
TEST(EnemyWeapon_Minigun, TheBurstRunsItsTimelineAndItsLastBulletEndsTheAttack) {
    LeagueRobotRig rig(30);
    game::EnemyWeapon_Minigun& gun = AddMinigun(rig);
    EXPECT_NEAR(gun.fireDelay, 0.09f, 1e-6f);
    ASSERT_EQ(gun.bullets.size(), 25u);
    PrepareWith(rig, gun);
    EXPECT_FLOAT_EQ(rig.robot->aimTimeTotalCurr, 2.25f);
    rig.scene.StepSeconds(0.7f);
    rig.robot->ReleaseAttack();  // the aim's release leaves the burst alone
    rig.scene.StepSeconds(0.2f);
    EXPECT_TRUE(gun.bullets[0]->GetGameObject().ActiveInHierarchy()) << "bullet 0 in the air at 0.9 s";
    EXPECT_FALSE(gun.bullets[2]->GetGameObject().ActiveInHierarchy()) << "bullet 2 leaves at 0.98 s";
    rig.scene.StepSeconds(2.15f);  // 3.05 s
    EXPECT_TRUE(rig.robot->attackStarted);
    rig.scene.StepSeconds(0.1f);  // 3.15 s
    EXPECT_FALSE(rig.robot->attackStarted);
    EXPECT_FALSE(gun.readyToStrike) << "reloading from the burst's end";
}

// A defeat of the player mid-burst stops the bullets not yet fired, so the gun never reports
// the attack performed; after a revive the robot must act again.
TEST(PlayerEnemy, ARobotWhoseBurstWasCutByTheDefeatActsAgainAfterARevive) {
    LeagueRobotRig rig(30);
    game::EnemyWeapon_Minigun& gun = AddMinigun(rig);
    PrepareWith(rig, gun);
    rig.scene.StepSeconds(1.2f);
    rig.robot->OnPlayerDefeated();
    rig.scene.StepSeconds(3.0f);
    EXPECT_FALSE(rig.robot->attackStarted);
    EXPECT_FALSE(rig.robot->restrictActions());
    gun.readyToStrike = true;  // its reload has passed by the revive
    EXPECT_TRUE(rig.robot->TryPrepareAttack()) << "a new attack after the revive";
}
