/*
 * Runs melee weapons in a small scene and checks their damage, critical hits, reload time and
 * visibility against stored equipment specs. A fixture builds the scene and its socket, then
 * attaches an item to each weapon before initialising and activating it. The tests then question
 * the weapon directly or through the socket, stepping the scene where time or a state change
 * matters. The damaged-robot flag lives outside the scene, so the tests that set it also clear it.
 */
#include "game/battle/MeleeWeapon.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/battle/MeleeSpikesGauntlet.h"
#include "game/battle/MeleeSwordBig.h"
#include "game/battle/MeleeWeaponParent.h"
#include "game/battle/WeaponPool.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/WeaponTestKit.h"

using CT = game::EquipmentSpecCompareType;

namespace {

// Declared inside a test or loop pass, so each case starts with a fresh scene, an empty socket and
// no leftover weapon.
struct MeleeScene {
    MeleeScene() {
        scene.Add<game::TweenController>("Tweens").Init();
        scene.Add<game::WeaponPool>("WeaponPool").Init();
        socket = &scene.Add<game::MeleeWeaponParent>("Socket");
        socket->Init(true);
    }
    template <class T>
    T& Weapon(bool ownMesh, std::initializer_list<SpecValue> specs) {
        // ownMesh picks the kind of weapon: true puts a plain mesh renderer on its own object,
        // false registers a skinned renderer in smrsR. Renderer and item are both in place before
        // Init runs.
        engine::GameObject& go = scene.Object("Weapon");
        if (ownMesh) go.AddComponent<engine::MeshRenderer>();
        auto& weapon = go.AddComponent<T>();
        if (!ownMesh) weapon.smrsR.emplace_back(go.AddComponent<engine::SkinnedMeshRenderer>());
        weapon.equipItem = ItemWithSpecs(scene, specs);
        weapon.Init();
        weapon.OnGoActive();
        return weapon;
    }
    TestScene scene;
    game::MeleeWeaponParent* socket = nullptr;
};

}  // namespace

TEST(MeleeWeapon, DamageAndCriticalsFollowTheSpecs) {
    struct Case {
        // Specs are stored times 100, so 100 is certainty and 50 an even chance.
        float critChance;  // stored; -1: no such spec
        bool alwaysCrit;
        bool neverCrit;
    };
    for (const Case c : {Case{100.0f, true, false}, Case{-1.0f, false, true}, Case{50.0f, false, false}}) {
        SCOPED_TRACE(c.critChance);
        MeleeScene s;
        std::initializer_list<SpecValue> with = {
            {CT::Damage, 20.0f}, {CT::Crit_damage, 45.0f}, {CT::Crit_chance, c.critChance}};
        std::initializer_list<SpecValue> without = {{CT::Damage, 20.0f}, {CT::Crit_damage, 45.0f}};
        auto& weapon = s.Weapon<game::MeleeWeapon>(true, c.critChance < 0 ? without : with);
        int crits = 0;
        for (int i = 0; i < 200; ++i) {
            // Starts at 0, which is neither accepted outcome: GetDamage must write a positive
            // critical or exactly -1.
            float crit = 0.0f;
            EXPECT_FLOAT_EQ(weapon.GetDamage(crit), 0.2f);
            if (crit > 0.0f) {
                EXPECT_FLOAT_EQ(crit, 0.45f);
                ++crits;
            } else {
                EXPECT_EQ(crit, -1.0f);
            }
        }
        if (c.alwaysCrit) {
            EXPECT_EQ(crits, 200);
        } else if (c.neverCrit) {
            EXPECT_EQ(crits, 0);
        } else {
            // About 100 of 200 are expected; the limits lie some seven standard deviations away,
            // so chance failures are negligible.
            EXPECT_TRUE(crits > 50 && crits < 150);
        }
    }
}

TEST(MeleeWeapon, ReloadReportsReadinessOverItsReloadSpec) {
    MeleeScene s;
    auto& weapon = s.Weapon<game::MeleeWeapon>(true, {{CT::Damage, 20.0f}, {CT::Reload, 0.8f}});
    weapon.OnAttackStart();
    // The reload spec is in seconds, not times 100: the tween still runs at 0.7 and has ended by
    // 0.85.
    s.scene.StepSeconds(0.7f);
    EXPECT_TRUE(weapon.tweenReload.IsActive());
    s.scene.StepSeconds(0.15f);
    EXPECT_FALSE(weapon.tweenReload.IsActive());
}

TEST(MeleeWeapon, TheBigSwordEstimatesMoreThanItStrikes) {
    MeleeScene s;
    auto& sword = s.Weapon<game::MeleeSwordBig>(true, {{CT::Damage, 40.0f}, {CT::Crit_chance, 0.0f}});
    // The estimate is 1.2 times the strike: 0.4 * 1.2 = 0.48.
    EXPECT_FLOAT_EQ(sword.GetOneStrikeDamage(), 0.48f);
    float crit = 0.0f;
    EXPECT_FLOAT_EQ(sword.GetDamage(crit), 0.4f);
}

TEST(MeleeWeapon, ADamagedRobotShowsNoWeaponButTheGauntletsAndAFreeWeaponReturnsWhenRepaired) {
    struct Case {
        bool ownMesh;
        const char* why;
    };
    for (const Case c : {Case{true, "free weapon"}, Case{false, "skinned weapon"}}) {
        SCOPED_TRACE(c.why);
        MeleeScene s;
        // Set before the weapon is built and attached, so it must come up hidden.
        game::PlayerPrefsController::playerRobotIsDamaged(true);
        auto& weapon = s.Weapon<game::MeleeWeapon>(c.ownMesh, {{CT::Damage, 20.0f}});
        s.socket->SetWeapon(&weapon);
        EXPECT_FALSE(weapon.visible);
        s.scene.Step();
        EXPECT_FALSE(weapon.visible);
        game::PlayerPrefsController::playerRobotIsDamaged(false);
        // Visibility is re-evaluated during a scene step, so the cleared flag shows only after
        // this one.
        s.scene.Step();
        EXPECT_EQ(weapon.visible, c.ownMesh) << "only a free weapon shows again by itself";
    }
    MeleeScene s;
    game::PlayerPrefsController::playerRobotIsDamaged(true);
    auto& gauntlet = s.Weapon<game::MeleeSpikesGauntlet>(false, {{CT::Damage, 20.0f}});
    s.socket->SetWeapon(&gauntlet);
    EXPECT_TRUE(gauntlet.visible);
    EXPECT_TRUE(gauntlet.smrsR.front()->Enabled());
    // Cleared by hand because the flag outlives this scene.
    game::PlayerPrefsController::playerRobotIsDamaged(false);
}

TEST(MeleeWeapon, ASocketWithoutAWeaponDoesNothing) {
    MeleeScene s;
    EXPECT_EQ(s.socket->GetSplashRadius(), 0.0f);
    EXPECT_FALSE(s.socket->OnAttackStart());
    engine::Vector3 scale;
    EXPECT_FALSE(s.socket->GetOverridenHandScale(scale));
}
