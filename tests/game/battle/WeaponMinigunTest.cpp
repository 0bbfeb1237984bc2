/*
 * Fires a minigun and checks its round count, strike damage, burst length, bullet flight and
 * barrel spin. Most tests use a small scene built by hand, where the item's specs set the magazine
 * and the rate of fire, the socket raises the gun, and the raised gun starts its burst. How a
 * burst ended is read from roundsShot together with the burst and reload tweens. The last test
 * repeats an early release with the gun of a real fight, driven through the player controller.
 */
#include "game/battle/WeaponMinigun.h"

#include <gtest/gtest.h>

#include "engine/resources/Prefabs.h"
#include "game/battle/MinigunBullet.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/WeaponParent.h"
#include "game/battle/WeaponPool.h"
#include "game/core/TweenController.h"
#include "support/GunFightScript.h"
#include "support/WeaponTestKit.h"

using CT = game::EquipmentSpecCompareType;

namespace {

struct MinigunScene {
    // Order matters throughout: the shared controllers and the bullet prefab come first, then the
    // socket, then the gun with its parts and item, and the gun is initialised before the socket
    // receives it.
    explicit MinigunScene(float rounds, float rpm = 600.0f) : range(scene) {
        scene.Add<game::TweenController>("Tweens").Init();
        scene.Add<game::WeaponPool>("WeaponPool").Init();
        // Registered before the gun's Init because the gun's bullets already exist before the
        // first shot, as the large magazine test checks.
        engine::Prefabs::Register("MinigunBullet",
                                  [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
                                      engine::GameObject& go = world.CreateObject("Bullet", parent);
                                      go.AddComponent<game::MinigunBullet>();
                                      return go;
                                  });
        socket = &scene.Add<game::WeaponParent>("Socket");
        socket->Init(true);
        engine::GameObject& go = scene.Object("Minigun");
        gun = &go.AddComponent<game::WeaponMinigun>();
        gun->barrelsTransform = &scene.Object("Barrels", &go.GetTransform()).GetTransform();
        gun->bulletSwapnPos = &scene.Object("Muzzle", &go.GetTransform()).GetTransform();
        // The specs must be in place before Init, since roundsTotal is expected to be ready as
        // soon as the scene is built.
        gun->equipItem = ItemWithSpecs(
            scene, {{CT::Damage, 3.0f}, {CT::Rounds, rounds}, {CT::RPM, rpm}, {CT::Reload, 2.0f}});
        gun->Init();
        socket->SetWeapon(gun);
        socket->OnGoActive();
    }
    // Arms the gun; the burst starts when it is fully raised.
    void StartBurst() {
        socket->PrepareToFire();
        // Steps just past the arming time, so the times the tests step afterwards count from about
        // the start of the burst.
        scene.StepSeconds(socket->timeArm + 0.02f);
    }
    // Declared ahead of range, which is constructed from it; members are built in the order of
    // declaration.
    TestScene scene;
    AimRange range;
    game::WeaponParent* socket = nullptr;
    game::WeaponMinigun* gun = nullptr;
};

}  // namespace

TEST(WeaponMinigun, RoundsRoundHalfToEven) {
    // 2.5 is the telling case: rounding halves up would give 3, while half to even gives 2. 3.5
    // becomes 4 under both rules.
    for (auto [rounds, expected] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{8.0f, 8}}) {
        SCOPED_TRACE(rounds);
        MinigunScene s(rounds);
        EXPECT_EQ(s.gun->roundsTotal, expected);
        // The rounded count enters the damage: for 2.5 rounds it is 0.03 x 2 x 0.8 = 0.048, not
        // the 0.06 that the raw value would give.
        EXPECT_NEAR(s.gun->GetOneStrikeDamage(), 0.03f * static_cast<float>(expected) * 0.8f, 1e-6f);
    }
}

TEST(WeaponMinigun, AMagazineLargerThanTwentyFiveIsFiredWhole) {
    MinigunScene s(40.0f, 1200.0f);
    ASSERT_EQ(s.gun->roundsTotal, 40);
    // There has to be a bullet for each round, so the pool must grow with the magazine.
    EXPECT_GE(s.gun->bullets.size(), 40u);
    s.StartBurst();
    // 1200 rpm is 20 rounds a second, so 40 rounds take 2 s and 0.1 s is left over.
    s.scene.StepSeconds(2.1f);
    EXPECT_EQ(s.gun->roundsShot, 40);
    EXPECT_TRUE(s.gun->tweenReload.IsActive()) << "an empty magazine reloads";
}

TEST(WeaponMinigun, AReleaseStopsTheBurstNoEarlierThanTheMinimumTime) {
    struct Case {
        float releaseAfter;
        int shotAtLeast;
        int shotAtMost;
    };
    // 600 rpm: a round every 0.1 s; 20 rounds make a 2 s burst.
    for (const Case c : {Case{0.1f, 5, 7}, Case{1.0f, 10, 12}}) {
        SCOPED_TRACE(c.releaseAfter);
        MinigunScene s(20.0f);
        s.StartBurst();
        s.scene.StepSeconds(c.releaseAfter);
        // While a burst is running, Fire acts as the release. After 0.1 s about one round is out,
        // yet 5 to 7 are expected, so the burst goes on to roughly half a second; after 1 s it
        // stops at once with 10 to 12.
        s.gun->Fire();
        // Long enough to tell a stopped burst from a full one: in the first case a 2 s burst would
        // still be running at 1.3 s, and in the second it would have fired all 20 rounds by 2.2 s,
        // above the upper limit.
        s.scene.StepSeconds(1.2f);
        EXPECT_FALSE(s.gun->tweenBurst.IsActive());
        EXPECT_GE(s.gun->roundsShot, c.shotAtLeast);
        EXPECT_LE(s.gun->roundsShot, c.shotAtMost);
        EXPECT_FALSE(s.gun->tweenReload.IsActive()) << "rounds left: the hand stays ready";
    }
}

TEST(WeaponMinigun, BulletsHitTheEnemyOrFlyOnShrinking) {
    struct Case {
        bool onEnemy;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.onEnemy);
        MinigunScene s(3.0f);
        // Turns the aim 60 degrees aside so that the bullets pass the enemy.
        if (!c.onEnemy) s.range.aim->GetTransform().SetLocalEulerAngles({0.0f, 60.0f, 0.0f});
        s.StartBurst();
        // At 600 rpm three rounds leave in about 0.3 s, so the first bullet has had time to hit or
        // to pass into its second stage.
        s.scene.StepSeconds(0.5f);
        game::MinigunBullet& first = *s.gun->bullets.front();
        EXPECT_EQ(first.GetGameObject().ActiveInHierarchy(), !c.onEnemy) << "a miss still flies";
        if (!c.onEnemy) {
            EXPECT_FALSE(first.flyStageOne);
            EXPECT_LT(first.GetTransform().localScale.x, 1.0f);
        }
        // About 2 s after the start a bullet that missed must be switched off as well, so neither
        // case leaves one behind.
        s.scene.StepSeconds(1.5f);
        EXPECT_FALSE(first.GetGameObject().ActiveInHierarchy());
    }
}

TEST(WeaponMinigun, BarrelsSpinAtTheirRpmWhenRaised) {
    MinigunScene s(8.0f, 600.0f);
    s.gun->SetArmedPosPercent(1.0f);
    // 600 rpm is 10 rounds a second; divided by 6 that is 1.667 turns, or 600 degrees, a second.
    EXPECT_NEAR(s.gun->rotSpeedCurr.z, 600.0f / 60.0f / 6.0f * 360.0f, 1e-3f);
    s.gun->SetArmedPosPercent(0.0f);
    EXPECT_FALSE(s.gun->rotating);
    s.gun->Prepare(true);
    // The menu speed is a fixed 90 and does not follow the gun's 600 rpm.
    EXPECT_EQ(s.gun->rotSpeedCurr.z, 90.0f) << "the menu pose";
}

// The shipped minigun through the fight's controller: a burst cut short leaves rounds in the
// magazine, and the next press fires them.
TEST(WeaponMinigun, ABurstReleasedEarlyLeavesTheRestForTheNextPress) {
    GameSceneFixture game(3);
    ASSERT_TRUE(GunFightScript::EnterFight(game));
    game::PlayerController& p = *game::PlayerController::inst;
    game::WeaponParent* socket = p.playerRobot->GetWeaponParent(false);
    ASSERT_TRUE(socket && socket->weapon);
    auto* gun = dynamic_cast<game::WeaponMinigun*>(socket->weapon.Get());
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(gun->continuingFiring);
    // A very small magazine could be emptied before the release takes effect, leaving nothing for
    // the second press.
    ASSERT_GT(gun->roundsTotal, 4);

    p.PrepareAttackHandL();
    // StepUntil reports the time taken, and a negative result means the condition was not met
    // within the limit.
    ASSERT_GE(game.StepUntil([&] { return gun->tweenBurst.IsActive(); }, 2.0), 0.0);
    EXPECT_TRUE(p.continuingFiring);
    // Requested as soon as the burst begins; the rounds counted below come from the time the gun
    // still keeps firing.
    p.RequestReleaseAction();
    ASSERT_GE(game.StepUntil([&] { return !gun->tweenBurst.IsActive(); }, 2.0), 0.0);
    const int firstBurst = gun->roundsShot;
    ASSERT_GT(firstBurst, 0);
    ASSERT_LT(firstBurst, gun->roundsTotal) << "released before the magazine ran dry";
    game.scene.StepSeconds(0.3f, GameSceneFixture::kFrame);
    ASSERT_TRUE(p.handLeftAvailable()) << "rounds left: the hand stays ready";

    p.PrepareAttackHandL();
    ASSERT_GE(game.StepUntil([&] { return gun->tweenBurst.IsActive(); }, 2.0), 0.0);
    // No release this time, so the burst ends by itself when the magazine is empty.
    ASSERT_GE(game.StepUntil([&] { return !gun->tweenBurst.IsActive(); }, 4.0), 0.0);
    // roundsShot runs on across both bursts; if the second press reset it, it would end below the
    // total.
    EXPECT_EQ(gun->roundsShot, gun->roundsTotal) << "the second burst fires the rest";
}
