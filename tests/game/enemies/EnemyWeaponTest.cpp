// Enemy weapons: the base's reload range across fights, the monster blaster's and rocket's
// strikes on the player, and the rocket's flight, blast and reload slide as the scene authors it.
#include "game/enemies/EnemyWeaponAbstract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/core/SoundContent.h"
#include "content/enemies/EnemyContent.h"
#include "engine/audio/AudioJournal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KaboomFx.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyWeaponBlaster.h"
#include "game/enemies/EnemyWeaponRocket.h"
#include "game/monsters/AngryRobot1/AngryRobot1.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"
#include "tests/game/battle/PlayerFightFixture.h"

using engine::Vector3;
using game::DamageType;
using game::EnemyWeaponAbstract;
using game::EnemyWeaponRocket;

namespace {

// One 60 Hz step. The tests stop a couple of these before an expected moment and go on until just
// past it, because state changes only when a frame runs.
constexpr float kFrame = 1.0f / 60.0f;

// Checks each axis on its own against eps, which is therefore a limit per component and not on the
// distance. The checks don't stop the test, so one failure reports every axis that is off.
void ExpectNear(Vector3 a, Vector3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

// The game's own enemy table with the monster's weapon of the given kind.
content::MonsterRecord MonsterWith(const char* kind) {
    const content::EnemyTable* table = content::CurrentEnemyTable();
    EXPECT_NE(table, nullptr);
    // Takes a copy of the record, so swapping the weapon kind leaves the shared table as it was
    // for later cases and tests.
    content::MonsterRecord m = *table->Find("AngryRobot1");
    m.weaponKind = kind;
    return m;
}

}  // namespace

// Gives each case a new scene and weapon, but runs all fights of a case on that one weapon, since
// the carried-over maximum can only show from one fight to the next. Durations are read from the
// reload tween and then confirmed by stepping until the weapon is ready again.
TEST(EnemyWeaponAbstract, AReloadLastsBetweenItsMinimumAndAMaximumThatNeverFalls) {
    struct Fight {
        // Where the reload minimum lies between from and to, limited to 0..1 before use: 0.5 of
        // 1.2..2.0 gives 1.6, while 3.0 counts as 1 and gives 2.0.
        float percent;
        float lo, hi;  // the reload's bounds in this fight
    };
    struct Case {
        const char* why;
        float from, to;
        std::vector<Fight> fights;
    };
    // The lower bound is from + (to - from) * percent. The upper one starts at 1 s and only rises
    // to meet a larger minimum. With 1.2..2.0, percent 1 puts both at 2.0; a following fight at
    // percent 0 has its minimum back at 1.2 but keeps 2.0 as maximum, so its reloads spread over
    // 1.2..2.0.
    const Case cases[] = {
        {"a range below 1 s draws up to 1 s", 0.4f, 0.6f, {{0.5f, 0.5f, 1.0f}}},
        {"below 0 takes the range's start", 0.4f, 0.6f, {{-2.0f, 0.4f, 1.0f}}},
        {"a minimum of 1 s or more is the time itself", 1.2f, 2.0f, {{0.5f, 1.6f, 1.6f}}},
        {"above 1 takes the range's end", 1.2f, 2.0f, {{3.0f, 2.0f, 2.0f}}},
        {"a maximum raised in an earlier fight stays", 1.2f, 2.0f, {{1.0f, 2.0f, 2.0f}, {0.0f, 1.2f, 2.0f}}},
        {"a later, larger minimum is exact again", 1.2f, 2.0f, {{0.0f, 1.2f, 1.2f}, {1.0f, 2.0f, 2.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestScene scene;
        scene.Add<game::TweenController>("tweens").Init();
        auto& weapon = scene.Add<EnemyWeaponAbstract>("weapon");
        weapon.damage = 0.3f;
        weapon.reloadTimeFrom = c.from;
        weapon.reloadTimeTo = c.to;
        weapon.Init(nullptr);
        for (const Fight& f : c.fights) {
            // The authored 0.3 times 2.0 gives 0.6 in every fight. A second call must start again
            // from the authored damage, or the second fight would see 1.2.
            weapon.SetDamageReload(2.0f, f.percent);
            EXPECT_FLOAT_EQ(weapon.damageCurr, 0.6f);
            weapon.Enable(true);
            float shortest = 100.0f;
            float longest = 0.0f;
            // A reload time is drawn anew for each shot, so a single shot could fall inside the
            // bounds by luck. Twelve of them test the limits and also give the spread checked
            // after the loop.
            for (int shot = 0; shot < 12; ++shot) {
                ASSERT_TRUE(weapon.readyToStrike);
                weapon.Fire();
                EXPECT_FALSE(weapon.readyToStrike);
                const float d = weapon.tweenReload.duration;
                EXPECT_GE(d, f.lo - 1e-5f);
                EXPECT_LE(d, f.hi + 1e-5f);
                shortest = std::min(shortest, d);
                longest = std::max(longest, d);
                // Runs to about two frames before the end, then three frames more, which crosses
                // it by one. The assertion at the top of the next round then finds the weapon
                // ready.
                scene.StepSeconds(d - 2 * kFrame, kFrame);
                EXPECT_FALSE(weapon.readyToStrike) << "still reloading";
                scene.StepSeconds(3 * kFrame, kFrame);
            }
            // Fights whose bounds coincide have no spread to measure. For 0.5..1.0 the longest and
            // shortest of the twelve draws must lie more than 0.125 s apart, which a constant
            // reload would fail.
            if (f.hi - f.lo > 0.1f) {
                EXPECT_GT(longest - shortest, 0.25f * (f.hi - f.lo)) << "drawn across the range";
            }
        }
    }
}

// The monsters' guns hit at the end of their flight for 0.4 of the level damage with a floor of
// a fifth of that, whatever damage was authored, as a shot that a dodge avoids.
TEST(EnemyWeapon, TheMonsterGunsStrikeTheirShareOfTheLevelDamageAsADodgeableShot) {
    enum class Player { Open, Armoured, Dodging };
    struct Case {
        const char* why;
        const char* kind;
        float flight;
        Player player;
        float share;  // of the level damage
    };
    // The flight times differ by gun while the shares don't. Through armour only the floor
    // remains, 0.4 / 5 = 0.08 of the level damage, and a dodge takes the loss to 0.
    const Case cases[] = {
        {"blaster", "EnemyWeaponBlaster", 0.15f, Player::Open, 0.4f},
        {"rocket", "EnemyWeaponRocket", 0.21f, Player::Open, 0.4f},
        {"blaster through armour", "EnemyWeaponBlaster", 0.15f, Player::Armoured, 0.08f},
        {"rocket through armour", "EnemyWeaponRocket", 0.21f, Player::Armoured, 0.08f},
        {"blaster dodged", "EnemyWeaponBlaster", 0.15f, Player::Dodging, 0.0f},
        {"rocket dodged", "EnemyWeaponRocket", 0.21f, Player::Dodging, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerFightFixture f(false, 5, 0);
        auto& robot = *dynamic_cast<game::AngryRobot1*>(game::EnemyController::inst->enemyCurr.Get());
        const float m = robot.currLevelDamageMultiplier;
        // With a multiplier of 1, a weapon that forgot to scale its damage would cost the player
        // the same health and pass unnoticed.
        ASSERT_NE(m, 1.0f) << "a level that scales the damage";
        game::PlayerController& p = f.P();
        p.healthMaxStd = p.healthMax = p.health = 100.0f;
        if (c.player == Player::Armoured) p.armorDefense = 10.0f;

        const content::MonsterRecord record = MonsterWith(c.kind);
        EnemyWeaponAbstract* built = content::BuildMonsterWeapon(
            f.game.scene.world, *content::CurrentEnemyTable(), record, robot.GetTransform(), robot.material);
        ASSERT_NE(built, nullptr);
        EnemyWeaponAbstract& weapon = *built;
        weapon.damage = 3.0f;  // authored: the monsters' guns ignore it
        weapon.Init(&robot);
        weapon.Enable(true);
        // The dodge begins before the shot and has to outlast its flight, because what counts is
        // the player's state when the shot lands.
        if (c.player == Player::Dodging) p.Dodge(false);
        const float before = p.health;
        weapon.Fire();
        // The blaster's 0.15 s is 9 frames: about 7 run here with no loss allowed, and the next 3
        // carry the shot past its landing.
        f.game.scene.StepSeconds(c.flight - 2 * kFrame, kFrame);
        EXPECT_FLOAT_EQ(p.health, before) << "nothing before the shot lands";
        if (c.player == Player::Dodging) {
            // Confirms that the dodge is still running just before impact, so a failure here
            // points at the dodge's length and not at the weapon's damage.
            ASSERT_TRUE(p.dodge);
        }
        f.game.scene.StepSeconds(3 * kFrame, kFrame);
        EXPECT_NEAR(before - p.health, c.share * m, 1e-4f);
    }
}

namespace {

// The authored rocket launcher on a carrier in the arena, owned by a least enemy, with the
// explosion effect and the sound player.
struct RocketScene {
    RocketScene() {
        scene.Add<game::TweenController>("tweens").Init();
        game::PlayerPrefsController::sound = true;
        content::BuildSoundPlayer(scene.world);
        kaboom = &scene.Add<game::KaboomFx>("kaboom");
        owner = &scene.Add<TestEnemy>("enemy");
        engine::GameObject& carrier = scene.Object("arm", &owner->GetTransform());
        // Moved and turned away from the origin, the carrier makes the rocket's world pose differ
        // from its local one, so a mix-up of the two spaces shows in the flight and slide checks.
        carrier.GetTransform().SetPosition({1.0f, 2.0f, 8.0f});
        carrier.GetTransform().SetEulerAngles({0.0f, 160.0f, 10.0f});
        const content::MonsterRecord record = MonsterWith("EnemyWeaponRocket");
        rocket = dynamic_cast<EnemyWeaponRocket*>(content::BuildMonsterWeapon(
            scene.world, *content::CurrentEnemyTable(), record, carrier.GetTransform(), nullptr));
        rocket->Init(owner);
        rocket->Enable(true);
        scene.Step(kFrame);
        // Drops whatever the set-up played, so the first sound a test finds in the journal comes
        // from its own actions.
        engine::AudioJournal::Clear();
    }

    engine::Transform& Rocket() const { return *rocket->projectileTransform; }

    TestScene scene;
    game::KaboomFx* kaboom = nullptr;
    TestEnemy* owner = nullptr;
    EnemyWeaponRocket* rocket = nullptr;
};

}  // namespace

TEST(EnemyWeaponRocket, TheSceneAuthorsALauncherWithARocketAndItsExhaust) {
    RocketScene s;
    ASSERT_NE(s.rocket, nullptr);
    ASSERT_TRUE(s.rocket->meshRenderer);
    ASSERT_TRUE(s.rocket->projectileRenderer);
    ASSERT_TRUE(s.rocket->particles);
    EXPECT_EQ(s.rocket->projectileTransform->Parent(), &s.rocket->GetTransform());
    EXPECT_EQ(s.rocket->particles->GetTransform().Parent(), s.rocket->projectileTransform.Get())
        << "the exhaust rides on the rocket";
    EXPECT_FALSE(s.rocket->particles->IsEmitting());
    const content::RocketLauncherRecord& looks = content::CurrentEnemyTable()->rocketLauncher;
    ExpectNear(s.rocket->projectilePosStd, looks.rocketPosition, 1e-6f, "the rocket's rest pose");
    ExpectNear(s.rocket->projectileScaleStd, looks.rocketScale, 1e-6f, "the rocket's size");
    EXPECT_FLOAT_EQ(s.rocket->damage, 0.4f);

    // Disable hides launcher and rocket together, and Enable must bring both back. It is called
    // with false here and with true in the set-up, so visibility can't hang on that argument.
    s.rocket->Disable();
    EXPECT_FALSE(s.rocket->meshRenderer->Enabled());
    EXPECT_FALSE(s.rocket->projectileRenderer->Enabled());
    s.rocket->Enable(false);
    EXPECT_TRUE(s.rocket->meshRenderer->Enabled());
    EXPECT_TRUE(s.rocket->projectileRenderer->Enabled());
}

TEST(EnemyWeaponRocket, ItFliesKeepingItsOrientationThenExplodesAndSlidesOutANewRocket) {
    RocketScene s;
    EnemyWeaponRocket& w = *s.rocket;
    engine::Transform& rocket = s.Rocket();
    // Position and facing are taken in world space before firing, since Fire detaches the rocket
    // from its launcher and its local values then mean something else.
    const Vector3 start = rocket.Position();
    const Vector3 facing = rocket.EulerAngles();
    w.Fire();
    EXPECT_EQ(rocket.Parent(), nullptr) << "it flies in world space";
    EXPECT_TRUE(w.particles->IsEmitting());
    const engine::AudioEvent* launch = engine::AudioJournal::LastPlay();
    ASSERT_NE(launch, nullptr);
    EXPECT_EQ(launch->ClipName(), "rocket_launch");
    EXPECT_FLOAT_EQ(launch->volumeScale, 0.8f);

    s.scene.StepSeconds(0.1f, kFrame);
    // Progress comes from the tween itself, so the expected point doesn't depend on how many
    // frames the stepping ran. After 0.1 s of a 0.21 s flight it is near 0.48; the limits below
    // make sure the rocket is well under way and not yet there.
    const float p = w.tweenProjectile.currTime / w.tweenProjectile.duration;
    ASSERT_GT(p, 0.2f);
    ASSERT_LT(p, 0.8f);
    ExpectNear(rocket.Position(), start + (EnemyWeaponRocket::target - start) * p, 1e-4f,
               "on the straight line");
    ExpectNear(rocket.EulerAngles(), facing, 1e-3f, "the orientation it left with");

    // Forgets the launch sound. The next step completes 0.21 s plus one frame, just beyond the end
    // of the flight.
    engine::AudioJournal::Clear();
    s.scene.StepSeconds(0.11f + kFrame, kFrame);
    ExpectNear(s.kaboom->GetTransform().Position(), EnemyWeaponRocket::target, 1e-4f, "blast at the rocket");
    ExpectNear(s.kaboom->GetTransform().localScale, {0.5f, 0.5f, 0.5f}, 1e-6f, "half-size blast");
    EXPECT_EQ(engine::AudioJournal::CountPlays("bang"), 1) << "the blast is heard";
    EXPECT_FALSE(w.particles->IsEmitting());
    EXPECT_EQ(rocket.Parent(), &w.GetTransform());

    // The slide: from deep in the launcher at zero size to the rest pose, eased out over 1 s.
    s.scene.StepSeconds(0.5f - kFrame, kFrame);
    // OutQuad is 1 - (1 - t)^2, so t = 0.5 gives 1 - 0.25 = 0.75. Around that point the curve
    // moves by about 0.017 per frame, and the tolerance below covers a frame or two of offset.
    const float eased = 0.75f;  // OutQuad at half time
    const float tol = 0.04f;
    ExpectNear(rocket.localScale, w.projectileScaleStd * eased, tol, "half grown");
    ExpectNear(rocket.localPosition, w.posReload + (w.projectilePosStd - w.posReload) * eased, tol * 3.0f,
               "on its way out");
    s.scene.StepSeconds(0.5f + kFrame, kFrame);
    ExpectNear(rocket.localPosition, w.projectilePosStd, 1e-4f, "loaded");
    ExpectNear(rocket.localScale, w.projectileScaleStd, 1e-4f, "full size");
    ExpectNear(rocket.LocalEulerAngles(), Vector3::Zero(), 1e-3f, "upright");
}
