// The league robot's weapons: the melee hit's fixed delay, the minigun's burst, the rocket's
// straight flight and reload, and the charge cannon's spin-up, charge and fixed damage.
#include <gtest/gtest.h>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/league/EnemyPlayerWeapon_Rocket.h"
#include "game/enemies/league/EnemyWeapon_Minigun.h"
#include "game/enemies/league/EnemyWeapon_TauCannon.h"
#include "game/enemies/league/MinigunBullet_Enemy.h"
#include "tests/game/enemies/league/LeagueFight.h"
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

// The robot's authored weapon of class W in its right hand alone, at the fight's damage.
template <class W>
W* Equip(LeagueFight& fight) {
    game::PlayerEnemy& robot = *fight.robot;
    W* gun = nullptr;
    for (const engine::Ref<game::EnemyWeaponAbstract>& w : robot.weaponsList)
        if (auto* g = dynamic_cast<W*>(w.Get())) gun = g;
    if (!gun) return nullptr;
    for (game::EnemyWeaponAbstract* w : {robot.weaponCurrRight.Get(), robot.weaponCurrLeft.Get()})
        if (w) w->Disable();
    robot.weaponCurrRight = gun;
    robot.weaponCurrLeft = nullptr;
    gun->SetDamageReload(1.0f, 0.0f);
    gun->Enable(true);
    return gun;
}

// Prepared with the robot's own step, its aim held open so only the test releases it.
void Aim(game::PlayerEnemy& robot) {
    ASSERT_TRUE(robot.TryPrepareAttack());
    robot.aimTimeTotalCurr = 100.0f;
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

// The rocket flies 0.21 s straight along the launcher toward the point 22.5 ahead and 2.5 below
// its rest, and the end of its flight is the hit, wherever the player stands; then a new rocket
// slides out of the tube over 1 s. A rocket in the air still lands after the game's end.
TEST(EnemyPlayerWeapon_Rocket, ItsRocketFliesAlongTheLauncherHitsAtTheEndAndReloads) {
    for (const bool gameOver : {false, true}) {
        SCOPED_TRACE(gameOver ? "the game ends while it flies" : "a plain shot");
        LeagueFight fight;
        ASSERT_TRUE(fight.InFight());
        game::PlayerEnemy& robot = *fight.robot;
        auto* rocket = Equip<game::EnemyPlayerWeapon_Rocket>(fight);
        ASSERT_NE(rocket, nullptr);
        engine::Transform& shot = *rocket->projectileTransform;
        Aim(robot);
        fight.Seconds(robot.attackPrepareTimeMin + 0.05f);
        const engine::Vector3 from = shot.Position();
        const engine::Vector3 to =
            rocket->GetTransform().TransformPoint(rocket->projectilePosStd + engine::Vector3{0.0f, -2.5f, 22.5f});
        game::PlayerController& player = *game::PlayerController::inst;
        const float before = player.health;
        engine::AudioJournal::Clear();
        robot.ReleaseAttack();
        EXPECT_FALSE(rocket->readyToStrike) << "reloading";
        EXPECT_EQ(engine::AudioJournal::CountPlays("rocket_launch"), 1);
        EXPECT_NE(shot.Parent(), &rocket->GetTransform()) << "detached from the launcher";
        if (gameOver) robot.OnPlayerDefeated();

        fight.Seconds(0.1f);
        const float along = (shot.Position() - from).Magnitude() / (to - from).Magnitude();
        EXPECT_GT(along, 0.3f);
        EXPECT_LT(along, 0.7f);
        EXPECT_LT((from + (to - from) * along - shot.Position()).Magnitude(), 0.01f) << "on the straight line";
        EXPECT_FLOAT_EQ(player.health, before) << "not yet";
        if (!gameOver) {
            EXPECT_TRUE(robot.attackStarted);
        }

        fight.Seconds(0.13f);
        EXPECT_LT(player.health, before) << "the flight's end is the hit";
        EXPECT_FALSE(robot.attackStarted);
        EXPECT_EQ(shot.Parent(), &rocket->GetTransform());
        EXPECT_LT(shot.localScale.x, rocket->projectileScaleStd.x) << "a new rocket sliding out";
        fight.Seconds(1.0f);
        EXPECT_LT((shot.localPosition - rocket->projectilePosStd).Magnitude(), 1e-3f);
        EXPECT_NEAR(shot.localScale.z, rocket->projectileScaleStd.z, 1e-3f);
    }
}

// The charge cannon: aiming spins its wings up and, 0.5 s in, starts its charge (pitch 1.25),
// fully charged 2 s later; the shot flies 0.25 s, the wings open and stop, and the hit deals
// the fight's damage however long the robot aimed. A cancel before 0.5 s never starts the charge.
TEST(EnemyWeapon_TauCannon, AimingChargesItButTheShotDealsTheSameDamage) {
    float drops[2] = {0.0f, 0.0f};
    const float aims[2] = {0.6f, 3.0f};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(aims[i]);
        LeagueFight fight;
        ASSERT_TRUE(fight.InFight());
        game::PlayerEnemy& robot = *fight.robot;
        auto* cannon = Equip<game::EnemyWeapon_TauCannon>(fight);
        ASSERT_NE(cannon, nullptr);
        engine::AudioJournal::Clear();
        Aim(robot);
        fight.Seconds(0.3f);
        EXPECT_TRUE(cannon->wingsRotate);
        EXPECT_GT(cannon->wingsRotSpeedCurr, 0.0f) << "spinning up";
        EXPECT_EQ(engine::AudioJournal::CountPlays("tau_charge"), 0) << "not before 0.5 s";
        fight.Seconds(aims[i] - 0.3f);
        EXPECT_EQ(engine::AudioJournal::CountPlays("tau_charge"), 1);
        EXPECT_FLOAT_EQ(cannon->chargeSource->pitch, 1.25f);
        EXPECT_EQ(engine::AudioJournal::CountPlays("tau_charged"), aims[i] > 2.5f ? 1 : 0);

        game::PlayerController& player = *game::PlayerController::inst;
        const float before = player.health;
        robot.ReleaseAttack();
        EXPECT_FALSE(cannon->chargeSource->IsPlaying() || cannon->chargedSource->IsPlaying());
        EXPECT_EQ(engine::AudioJournal::CountPlays("tau_fire"), 1);
        fight.Seconds(0.2f);
        EXPECT_FLOAT_EQ(player.health, before) << "in flight";
        fight.Seconds(0.1f);
        drops[i] = before - player.health;
        EXPECT_GT(drops[i], 0.0f);
        EXPECT_FALSE(robot.attackStarted);
        EXPECT_FLOAT_EQ(cannon->damageCurrCalculated, cannon->damageCurr);
        fight.Seconds(1.0f);
        EXPECT_FALSE(cannon->wingsRotate) << "the wings have stopped";
        EXPECT_FLOAT_EQ(cannon->wingsSmr->GetBlendShapeWeight(0), 100.0f) << "and opened";
    }
    EXPECT_FLOAT_EQ(drops[0], drops[1]);

    LeagueFight fight;
    ASSERT_TRUE(fight.InFight());
    auto* cannon = Equip<game::EnemyWeapon_TauCannon>(fight);
    ASSERT_NE(cannon, nullptr);
    engine::AudioJournal::Clear();
    Aim(*fight.robot);
    fight.Seconds(0.3f);
    fight.robot->CheckPunchCancel(true);
    EXPECT_FALSE(cannon->wingsRotate) << "the wings stop at once";
    fight.Seconds(1.0f);
    EXPECT_EQ(engine::AudioJournal::CountPlays("tau_charge"), 0);
}
