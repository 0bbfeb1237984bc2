/*
 * Checks two effects on the full game scene: the player's double shown at a win, and the flash
 * played on an upgrade or repair. The double reads its look when Show() is called, taking the
 * accessory from the customizer's equipper and the armour from the player controller, so both are
 * set beforehand. It then grows and moves from its hidden place to the origin. The flash takes its
 * position and scale from the slot it is played for.
 */
#include "game/battle/PlayerWinPosDouble.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioJournal.h"
#include "game/battle/PlayerController.h"
#include "game/battle/UpgradeFX.h"
#include "game/enemies/PlayerEnemyBackModule.h"
#include "game/inventory/PlayerCustomizer.h"
#include "support/GameSceneFixture.h"

TEST(PlayerWinPosDouble, WearsTheChosenAccessoryAndTheEquippedArmourAndGrowsIn) {
    GameSceneFixture game;
    game::PlayerWinPosDouble& twin = *game::PlayerWinPosDouble::inst;
    EXPECT_FALSE(twin.GetGameObject().ActiveSelf());
    // The outfit number is also the index into the double's accessories, so choosing 2 must light
    // up entry 2.
    game::PlayerCustomizer::inst->_equipper->selectedOutfitID = 2;
    auto& piece = game.scene.Add<game::PlayerArmourComponent>("armour");
    piece.material = std::make_shared<engine::Material>("ArmourGold");
    // Assigned straight to the controller, with no equipping step. The bottom armour is left
    // unset, so its objects must stay hidden.
    game::PlayerController::inst->armorTop = piece;

    twin.Show();
    EXPECT_EQ(twin.backAccessoryCurr.Get(), twin.backAccessories[2].Get());
    // The loop starts at 1, so nothing is asserted about entry 0.
    for (size_t i = 1; i < twin.backAccessories.size(); ++i)
        EXPECT_EQ(twin.backAccessories[i]->GetGameObject().ActiveSelf(), i == 2);
    for (size_t i = 0; i < twin.armourTopObjs.size(); ++i) {
        EXPECT_TRUE(twin.armourTopObjs[i]->ActiveSelf());
        // Compares the material object itself, not its name: the double shares the worn piece's
        // material.
        EXPECT_EQ(twin.armourTopRenderers[i]->GetSharedMaterial(), piece.material);
    }
    for (const auto& o : twin.armourBottomObjs)
        EXPECT_FALSE(o->ActiveSelf()) << "no bottom armour worn";
    // The first step is taken inside the start, so the double starts a frame's way in.
    EXPECT_LT(twin.GetTransform().localScale.x, 0.1f) << "starts from nothing";
    EXPECT_NEAR(twin.GetTransform().Position().z, twin.posHidden.z, 0.2f);

    // The condition is never true, so this simply runs the scene for the full 0.75 s, long enough
    // for the entrance to finish exactly at its end values.
    game.StepUntil([] { return false; }, 0.75);
    EXPECT_EQ(twin.GetTransform().localScale, engine::Vector3::One());
    EXPECT_EQ(twin.GetTransform().Position(), engine::Vector3::Zero());
}

TEST(UpgradeFX, FlashesBySlotAndPlaysItsSounds) {
    GameSceneFixture game;
    game::UpgradeFX& fx = *game::UpgradeFX::inst;
    struct Case {
        game::EquipSlotType slot;
        engine::Vector3 at;
        float scale;
    };
    for (const Case& c : {Case{game::EquipSlotType::HAND_R, fx.posMelee, 2.25f},
                          Case{game::EquipSlotType::HAND_L, fx.posWeapon, 2.25f}}) {
        // Clearing the particles before each slot means a playing system can only come from the
        // Play() call under test.
        fx.particleSystem->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        fx.Play(c.slot, false);
        EXPECT_EQ(fx.GetTransform().localPosition, c.at);
        EXPECT_FLOAT_EQ(fx.GetTransform().localScale.x, c.scale);
        EXPECT_TRUE(fx.particleSystem->IsPlaying());
    }
    engine::AudioJournal::Clear();
    // The journal was emptied just before, so the two sounds counted below belong to this one
    // call.
    fx.Play(3, true);
    EXPECT_TRUE(fx.repairFX->IsPlaying());
    EXPECT_EQ(engine::AudioJournal::Events().size(), 2u) << "the repair and the upgrade sounds";
}
