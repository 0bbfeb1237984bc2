/*
 * Fires the plasma gun and the rocket launcher through a WeaponParent and checks charge, sound
 * pitch, flight and reload. A GunScene puts the gun, its projectile and its item specs together
 * and hands the gun to the socket; the tests then call PrepareToFire or Fire on the socket and
 * step the scene's clock. Damage specs are given in percent and reach the gun as fractions, so 20
 * becomes 0.2.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/KaboomFx.h"
#include "game/battle/WeaponParent.h"
#include "game/battle/WeaponPlasmaGun.h"
#include "game/battle/WeaponPool.h"
#include "game/battle/WeaponRocketLauncher.h"
#include "game/core/TweenController.h"
#include "support/WeaponTestKit.h"

using CT = game::EquipmentSpecCompareType;

namespace {

template <class Gun>
struct GunScene {
    // The order matters: the tween controller and the pool come first, the projectile and the
    // specs are in place before the gun's Init, and the socket receives a gun that is already set
    // up.
    explicit GunScene(std::initializer_list<SpecValue> specs) : range(scene) {
        scene.Add<game::TweenController>("Tweens").Init();
        scene.Add<game::WeaponPool>("WeaponPool").Init();
        socket = &scene.Add<game::WeaponParent>("Socket");
        socket->Init(true);
        engine::GameObject& go = scene.Object("Gun");
        gun = &go.AddComponent<Gun>();
        engine::GameObject& shot = scene.Object("Projectile", &go.GetTransform());
        shot.AddComponent<engine::MeshRenderer>();
        Configure(shot);
        gun->equipItem = ItemWithSpecs(scene, specs);
        gun->Init();
        socket->SetWeapon(gun);
        socket->OnGoActive();
    }
    void Configure(engine::GameObject& shot) {
        // The two guns have differently named fields; in a template the branch not taken is not
        // instantiated, so each gun needs only its own.
        if constexpr (std::is_same_v<Gun, game::WeaponPlasmaGun>) {
            gun->projectileTransform = shot.GetTransform();
            gun->projectileTransforms.emplace_back(shot.GetTransform());
            gun->chargeSource = shot.AddComponent<engine::AudioSource>();
        } else {
            gun->rocketTransform = shot.GetTransform();
            gun->rocketRenderer = shot.GetComponent<engine::MeshRenderer>();
        }
    }
    TestScene scene;
    AimRange range;
    game::WeaponParent* socket = nullptr;
    Gun* gun = nullptr;
};

using Plasma = GunScene<game::WeaponPlasmaGun>;
using Rocket = GunScene<game::WeaponRocketLauncher>;

}  // namespace

TEST(WeaponPlasmaGun, TheChargeRunsBetweenItsTwoDamagesOverItsChargeTime) {
    struct Case {
        float holdAfterRaised;
        float damage;
        float scaleX;
    };
    // 0.2 to 0.6 over 2 s; the projectile's scale runs from 3 to 6.
    const Case cases[] = {{0.0f, 0.2f, 3.0f}, {1.0f, 0.4f, 4.5f}, {3.0f, 0.6f, 6.0f}};
    // After 1 s of 2 the charge is half: 0.2 + 0.5 * 0.4 = 0.4 and 3 + 0.5 * 3 = 4.5. Holding for
    // 3 s stops at the full charge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holdAfterRaised);
        Plasma s({{CT::Damage, 20.0f}, {CT::Charged, 60.0f}, {CT::Charge_time, 2.0f}, {CT::Reload, 1.0f}});
        s.socket->PrepareToFire();
        // Charging starts once the arm is up, so the raising time is stepped apart from the hold.
        s.scene.StepSeconds(s.socket->timeArm);
        s.scene.StepSeconds(c.holdAfterRaised);
        s.socket->Fire();
        EXPECT_NEAR(s.gun->damageCurr, c.damage, 0.01f);
        EXPECT_NEAR(s.gun->projectileTransform->localScale.x, c.scaleX, 0.05f);
    }
}

TEST(WeaponPlasmaGun, EqualDamagesGiveNoChargeAndNoNaN) {
    Plasma s({{CT::Damage, 30.0f}, {CT::Charged, 30.0f}, {CT::Charge_time, 1.5f}, {CT::Reload, 1.0f}});
    s.socket->PrepareToFire();
    s.scene.StepSeconds(s.socket->timeArm + 0.5f);
    s.socket->Fire();
    // The way from 0.3 to 0.3 is zero, so a fraction of it would be 0 / 0, a NaN that would spread
    // into the scale.
    EXPECT_EQ(s.gun->ChargeFraction(), 0.0f);
    const engine::Vector3 scale = s.gun->projectileTransform->localScale;
    EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z));
    EXPECT_EQ(scale, s.gun->projectileScaleMin);
    EXPECT_NEAR(s.gun->damageCurr, 0.3f, 1e-6f);
}

TEST(WeaponPlasmaGun, TheChargeSoundsPitchFallsWithTheChargeTimeButStaysPositive) {
    struct Case {
        float chargeTime;
        float pitch;
    };
    // The rows follow 2.25 - 0.5 * charge time: 1 s gives 1.75 and 4 s gives 0.25. At 8 s that
    // would be -1.75, so the pitch stops at 0.1.
    for (const Case c : {Case{1.0f, 1.75f}, Case{2.5f, 1.0f}, Case{4.0f, 0.25f}, Case{8.0f, 0.1f}}) {
        SCOPED_TRACE(c.chargeTime);
        Plasma s({{CT::Damage, 20.0f}, {CT::Charged, 60.0f}, {CT::Charge_time, c.chargeTime}});
        EXPECT_NEAR(s.gun->chargeSource->pitch, c.pitch, 1e-5f);
    }
}

TEST(WeaponPlasmaGun, AMissFliesTwelveUnitsAheadThenFiveTimesAsFarAndReturnsToTheGun) {
    Plasma s({{CT::Damage, 20.0f}, {CT::Charged, 60.0f}, {CT::Charge_time, 1.0f}, {CT::Reload, 1.0f}});
    EXPECT_NEAR(s.gun->GetOneStrikeDamage(), 0.4f, 1e-6f);
    s.range.aim->GetTransform().SetLocalEulerAngles({0.0f, 60.0f, 0.0f});
    s.socket->PrepareToFire();
    s.scene.StepSeconds(s.socket->timeArm + 0.1f);
    // Read before Fire, since projectilePosDiff is measured from the place the shot leaves.
    const engine::Vector3 from = s.gun->projectileTransform->Position();
    s.socket->Fire();
    const engine::Vector3 target = s.range.aim->GetTransform().TransformPoint({0.0f, 0.0f, 12.0f});
    EXPECT_NEAR(engine::Vector3::Distance(from + s.gun->projectilePosDiff, target), 0.0f, 1e-3f);
    s.scene.StepSeconds(0.3f);
    EXPECT_FALSE(s.gun->projectileFlyStageOne);
    s.scene.StepSeconds(1.3f);
    EXPECT_EQ(s.gun->projectileTransform->Parent(), &s.gun->GetTransform()) << "put back in the gun";
}

TEST(WeaponRocketLauncher, AHitRocketIsGoneOnArrivalAndAMissFliesOnTwiceAsFar) {
    for (bool onEnemy : {true, false}) {
        SCOPED_TRACE(onEnemy);
        Rocket s({{CT::Damage, 42.0f}, {CT::Reload, 2.0f}});
        auto& kaboom = s.scene.Add<game::KaboomFx>("Kaboom");
        // Parked far below, so a height above -1 shows that the explosion was moved to the rocket.
        kaboom.GetTransform().SetPosition({0.0f, -50.0f, 0.0f});
        if (!onEnemy) s.range.aim->GetTransform().SetLocalEulerAngles({0.0f, 60.0f, 0.0f});
        s.socket->Fire();
        s.scene.StepSeconds(0.23f);
        // A rocket that hits ends in its first stage and is hidden there; one that misses goes on
        // to the second and stays visible.
        EXPECT_EQ(s.gun->rocketFlyStageOne, onEnemy);
        EXPECT_EQ(s.gun->rocketRenderer->Enabled(), !onEnemy);
        // The explosion goes off where a hitting rocket arrived, and not for a miss.
        EXPECT_EQ(kaboom.GetTransform().Position().y > -1.0f, onEnemy);
        if (!onEnemy) {
            s.scene.StepSeconds(0.23f);
            // A first leg of 7.5 and a second twice as long: 7.5 + 15 = 22.5 in local z.
            EXPECT_NEAR(s.gun->rocketTransform->localPosition.z, 7.5f + 2.0f * 7.5f, 0.5f);
            EXPECT_FALSE(s.gun->rocketRenderer->Enabled());
        }
        // Brings the time since the shot to 2.23 s or 2.46 s, past the 2 s reload in both cases.
        s.scene.StepSeconds(2.0f);
        EXPECT_TRUE(s.gun->rocketRenderer->Enabled()) << "the next rocket slid in near the reload's end";
        EXPECT_NEAR(s.gun->rocketTransform->localPosition.z, 0.0f, 1e-3f);
    }
}
