/*
 * Steps shields in a small scene and checks how hits and holding drain them, when they break and
 * how they refill. The set-up follows a fixed order: tween host, shield object with its debris,
 * equipped item, initialisation, level start; after that a test calls the shield as a fight would.
 * Defence and energy specs reach the energy shield as hundredths, so 50 becomes 0.5, while the
 * cool-down stays in seconds. One test hands the debris to a builder that runs late, and the last
 * one covers the plainer shield that passes its specs on to the player's controller.
 */
#include "game/battle/EnergyShield.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/EnergyShieldHands.h"
#include "game/battle/EnergyShieldPart.h"
#include "game/battle/PlayerController.h"
#include "game/battle/Shield0.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"
#include "support/WeaponTestKit.h"

using CT = game::EquipmentSpecCompareType;
using game::DamageType;

namespace {

// Copying an initializer_list copies a view, not the values, so the default argument below needs
// an array that outlives the call. At namespace scope it lasts as long as the program.
std::initializer_list<SpecValue> kSpecs = {
    {CT::Defense, 8.0f}, {CT::Energy, 50.0f}, {CT::Regeneration, 4.0f}, {CT::Cool_down, 3.0f}};

// Takes either shield type, since it needs no more than equipItem, Init and OnLevelStart. When the
// constructor returns, the shield is fully charged and can block at once.
template <class T>
struct ShieldScene {
    explicit ShieldScene(std::initializer_list<SpecValue> specs = kSpecs) {
        scene.Add<game::TweenController>("Tweens").Init();
        engine::GameObject& go = scene.Object("Shield");
        go.AddComponent<engine::MeshRenderer>();
        engine::GameObject& debris = scene.Object("Debris", &go.GetTransform());
        // The bounds' centre lies 0.5 along x from the piece's origin. A broken shield throws a
        // piece towards that centre, so the toss has a direction that a test can predict.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& piece = scene.Object("Piece", &debris.GetTransform());
            piece.AddComponent<engine::MeshRenderer>().localBounds = {{0.5f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}};
            piece.AddComponent<engine::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
            piece.AddComponent<engine::Rigidbody>();
            piece.AddComponent<game::EnergyShieldPart>();
        }
        shield = &go.AddComponent<T>();
        // The pieces already hang under the shield here, and the item goes in before Init and
        // OnLevelStart. Without pieces at Init the parts list stays empty, as the test of waiting
        // debris shows.
        shield->equipItem = ItemWithSpecs(scene, specs);
        shield->Init();
        shield->OnLevelStart();
    }
    TestScene scene;
    T* shield = nullptr;
};

}  // namespace

TEST(EnergyShield, PerfectBlocksMultiplyTheDefenceByTheKindOfHit) {
    struct Case {
        DamageType type;
        bool perfect;
        float multiplier;
    };
    const Case cases[] = {
        {DamageType::SIMPLE, false, 1.0f},       {DamageType::SIMPLE, true, 2.5f},
        {DamageType::HARD, true, 1.5f},          {DamageType::PROJECTILE, true, 1.5f},
        {DamageType::ENEMY_PLAYER, true, 1.75f}, {DamageType::DONT_ANIMATE, true, 1.75f},
    };
    // A new scene for each case keeps the energy at 0.5 before the hit. A perfect block of a
    // SIMPLE hit takes 0.08 * 2.5 = 0.2 off the 0.3 and lets 0.1 through; a HARD one takes 0.12
    // and lets 0.18 through.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ShieldScene<game::EnergyShield> s;
        // Starts as the opposite of the expected answer, so the check shows that OnTakeDamage
        // wrote it.
        bool blocking = false;
        EXPECT_NEAR(s.shield->OnTakeDamage(0.3f, c.perfect, c.type, blocking), 0.3f - 0.08f * c.multiplier,
                    1e-5f);
        EXPECT_TRUE(blocking);
        EXPECT_NEAR(s.shield->energyCurr, 0.2f, 1e-5f) << "the whole hit drains the energy";
    }
}

TEST(EnergyShield, ASmallHitPassesNothingYetDrainsItsDamage) {
    ShieldScene<game::EnergyShield> s;
    bool blocking = false;
    // The defence of 0.08 leaves 0.005 of this hit, and a remainder that small is dropped to
    // exactly 0. The drain still counts the full 0.085, not the part that was stopped.
    EXPECT_EQ(s.shield->OnTakeDamage(0.085f, false, DamageType::SIMPLE, blocking), 0.0f);
    EXPECT_NEAR(s.shield->energyCurr, 0.5f - 0.085f, 1e-5f);
}

TEST(EnergyShield, HoldingDrainsInFiveSecondsThenHalfRefillsInTwo) {
    ShieldScene<game::EnergyShield> s;
    ASSERT_TRUE(s.shield->CheckBlockStart());
    // A full 0.5 lasts 5 s of holding, about 0.1 a second, so 4.9 s and 5.1 s fall on either side
    // of the end.
    s.scene.StepSeconds(4.9f);
    EXPECT_FALSE(s.shield->depleted);
    s.scene.StepSeconds(0.2f);
    EXPECT_TRUE(s.shield->depleted) << "lowered, not broken";
    EXPECT_FALSE(s.shield->active);
    EXPECT_FALSE(s.shield->coolingDown);
    // Running dry by holding also blocks a new start, though no cool-down is running; the shield
    // must first win back half its energy.
    EXPECT_FALSE(s.shield->CheckBlockStart());
    s.scene.StepSeconds(1.9f);
    EXPECT_FALSE(s.shield->CheckBlockStart());
    s.scene.StepSeconds(0.2f);
    EXPECT_TRUE(s.shield->CheckBlockStart()) << "half the energy is back after 2 s";
}

TEST(EnergyShield, AHitThatEmptiesItBreaksItIntoTossedDebrisAndCoolsDown) {
    ShieldScene<game::EnergyShield> s;
    ASSERT_TRUE(s.shield->CheckBlockStart());
    bool blocking = true;
    // 0.6 is more than the 0.5 in store, so this one hit empties the shield. That breaks it,
    // unlike holding, and starts the 3 s cool-down.
    s.shield->OnTakeDamage(0.6f, false, DamageType::HARD, blocking);
    EXPECT_FALSE(blocking);
    EXPECT_TRUE(s.shield->depleted);
    EXPECT_TRUE(s.shield->coolingDown);
    ASSERT_EQ(s.shield->parts.size(), 2u);
    game::EnergyShieldPart& piece = *s.shield->parts.front();
    EXPECT_FALSE(piece.rigidbody->isKinematic);
    const engine::Vector3 start = piece.GetTransform().Position();
    s.scene.StepSeconds(0.5f);
    EXPECT_GT(piece.GetTransform().Position().x - start.x, 0.3f) << "thrown towards its rendered middle";
    EXPECT_GT(piece.rigidbody->AngularVelocity().Magnitude(), 0.0f);
    EXPECT_LT(piece.GetTransform().localScale.x, 1.0f);
    // 2.9 s after the break, just inside the cool-down. The next step reaches 3.2 s, where the
    // refill has begun and the pieces are back under script control.
    s.scene.StepSeconds(2.4f);
    EXPECT_EQ(s.shield->energyCurr, 0.0f) << "no refill during the cool-down";
    s.scene.StepSeconds(0.3f);
    EXPECT_FALSE(s.shield->coolingDown);
    EXPECT_GT(s.shield->energyCurr, 0.0f);
    EXPECT_TRUE(piece.rigidbody->isKinematic);
}

TEST(EnergyShield, WithoutAPositiveRegenerationItStillRefillsAtAFiniteRate) {
    // Zero would be a division by zero if the rate came from dividing by this spec, and a negative
    // value would turn the refill into a drain. Both must end in a positive, finite rate.
    for (float regeneration : {0.0f, -1.0f}) {
        SCOPED_TRACE(regeneration);
        LogCapture log;
        ShieldScene<game::EnergyShield> s({{CT::Defense, 8.0f},
                                           {CT::Energy, 50.0f},
                                           {CT::Regeneration, regeneration},
                                           {CT::Cool_down, 3.0f}});
        EXPECT_TRUE(std::isfinite(s.shield->energyRestoreSpeed));
        EXPECT_GT(s.shield->energyRestoreSpeed, 0.0f);
        // Takes the whole 0.5, so any energy found a second later comes from the refill; staying
        // below the maximum shows that the refill is not instant.
        s.shield->ReduceEnergy(0.5f, true);
        s.scene.StepSeconds(1.0f);
        EXPECT_GT(s.shield->energyCurr, 0.0f);
        EXPECT_LT(s.shield->energyCurr, s.shield->energyMax);
    }
}

TEST(EnergyShield, TheHandsVariantBreaksSilentlyWithoutDebris) {
    // The fixture gives this variant the same two pieces, so the empty parts list below means that
    // it ignores them, not that there were none.
    ShieldScene<game::EnergyShieldHands> s;
    auto& sounds = s.scene.Add<game::SoundPlayer>("Sounds");
    (void)sounds;
    ASSERT_TRUE(s.shield->CheckBlockStart());
    bool blocking = true;
    s.shield->OnTakeDamage(0.6f, true, DamageType::SIMPLE, blocking);
    s.shield->TryPlayEnergyBlockedSound(true);
    EXPECT_FALSE(blocking);
    EXPECT_TRUE(s.shield->coolingDown);
    EXPECT_TRUE(s.shield->parts.empty());
    EXPECT_FALSE(s.shield->tweenParts.IsActive());
}

// Pieces left to the shield's first showing are built while it is still off, whichever way it
// first shows, and break as pieces built with it do.
TEST(EnergyShield, DebrisThatWaitsIsBuiltBeforeTheShieldFirstShows) {
    struct Case {
        void (*show)(game::EnergyShield&);
        const char* why;
    };
    const Case cases[] = {
        {[](game::EnergyShield& s) { s.SelectThisEquip(); }, "equipped"},
        {[](game::EnergyShield& s) { s.OnLevelStart(); }, "a fight starts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestScene scene;
        scene.Add<game::TweenController>("Tweens").Init();
        engine::GameObject& go = scene.Object("Shield");
        go.AddComponent<engine::MeshRenderer>();
        engine::GameObject& debris = scene.Object("Debris", &go.GetTransform());
        auto& shield = go.AddComponent<game::EnergyShield>();
        int builds = 0;
        bool builtWhileOff = false;
        // The lambda holds the counters and the debris object by reference, so it has to run
        // within this pass of the loop. It records whether the shield's object was off at that
        // moment.
        shield.debrisPart.SetBuilder([&] {
            ++builds;
            builtWhileOff = !go.ActiveInHierarchy();
            for (int i = 0; i < 2; ++i) {
                engine::GameObject& piece = scene.Object("Piece", &debris.GetTransform());
                piece.AddComponent<engine::MeshRenderer>().localBounds = {{0.5f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}};
                piece.AddComponent<engine::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
                piece.AddComponent<engine::Rigidbody>();
                piece.AddComponent<game::EnergyShieldPart>();
            }
        });
        shield.equipItem = ItemWithSpecs(scene, kSpecs);
        shield.Init();
        EXPECT_EQ(builds, 0);
        EXPECT_TRUE(shield.parts.empty());

        c.show(shield);
        EXPECT_EQ(builds, 1);
        EXPECT_TRUE(builtWhileOff);
        ASSERT_EQ(shield.parts.size(), 2u);
        EXPECT_TRUE(shield.parts.front()->rigidbody->isKinematic) << "set up as at start-up";
        EXPECT_FALSE(shield.parts.front()->meshRenderer->Enabled());

        // A further level start must not build again, or the shield would end up with four pieces
        // instead of two.
        shield.OnLevelStart();
        EXPECT_EQ(builds, 1);
        ASSERT_TRUE(shield.CheckBlockStart());
        bool blocking = true;
        shield.OnTakeDamage(0.6f, false, DamageType::HARD, blocking);
        EXPECT_FALSE(shield.parts.front()->rigidbody->isKinematic) << "tossed";
        EXPECT_EQ(shield.parts.size(), 2u);
    }
}

TEST(Shield0, GivesTheControllerItsDefenceAndItsEnergyAsReloadSeconds) {
    TestScene scene;
    // The controller comes first because the shield writes into it at level start. Defence 6
    // arrives as 0.06, while the energy of 1.5 is taken unscaled as seconds.
    auto& player = scene.Add<game::PlayerController>("Player");
    player.Init();
    auto& shield = scene.Add<game::Shield0>("Shield");
    shield.equipItem = ItemWithSpecs(scene, {{CT::Defense, 6.0f}, {CT::Energy, 1.5f}});
    shield.OnLevelStart();
    EXPECT_FLOAT_EQ(player.shieldDefaultDefense, 0.06f);
    EXPECT_FLOAT_EQ(player.blockReloadTime, 1.5f);
}
