// The two scene components of the Ridodev theme: the player's accessory that pops in and
// re-textures the robot at each activation, and the screen face that keeps its picture and
// fades its smile in after a delay; the accessory as the outfit menu's Ridodev attachment.
#include <gtest/gtest.h>

#include <memory>

#include "content/core/SoundContent.h"
#include "engine/audio/AudioJournal.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/ModuleEquipper.h"
#include "game/inventory/customization/ColorChanger.h"
#include "game/inventory/customization/ModuleOutfit.h"
#include "game/monsters/AngryRidodev/RidodevPlayerAccessory.h"
#include "game/monsters/AngryRidodev/TvManScreen.h"
#include "support/TestScene.h"
#include "tests/game/inventory/customization/CustomizationFixture.h"

using game::RidodevPlayerAccessory;
using game::TvManScreen;

namespace {

// Each test builds its own instance, so scene objects and running tweens are not carried from one
// test to the next. The sound setting is static and outlives the scene, so it is switched on here:
// a test that ran earlier may have left it off, and the play counts below need it on. The tween
// controller and the sound player are in place, and one step has run, before a test activates its
// component.
struct ThemeScene {
    ThemeScene() {
        scene.Add<game::TweenController>("tweens").Init();
        game::PlayerPrefsController::sound = true;
        content::BuildSoundPlayer(scene.world);
        scene.Step();
    }
    TestScene scene;
};

}  // namespace

TEST(RidodevPlayerAccessory, EachActivationPopsThePiecesInAndRetexturesTheRobot) {
    ThemeScene s;
    engine::GameObject& object = s.scene.Object("Accessory");
    // Kept inactive while the fields are filled, so the first activation is the one the loop
    // makes, with the pieces, burst, material and texture already set.
    object.SetActive(false);
    auto& accessory = object.AddComponent<RidodevPlayerAccessory>();
    engine::GameObject& pieceA = s.scene.Object("PieceA", &object.GetTransform());
    engine::GameObject& pieceB = s.scene.Object("PieceB", &object.GetTransform());
    accessory.transforms = {&pieceA.GetTransform(), &pieceB.GetTransform()};
    accessory.pe = &s.scene.Object("Burst", &object.GetTransform()).AddComponent<engine::ParticleSystem>();
    // With its own start switched off, a burst found emitting below was started by the accessory.
    accessory.pe->main.playOnAwake = false;
    accessory.playerMaterial = std::make_shared<engine::Material>("PlayerRobot");
    accessory.playerTexture = "robot_ridodev";

    for (int activation = 0; activation < 2; ++activation) {
        SCOPED_TRACE(activation);
        // The journal and the main texture are reset on each pass. Otherwise the second pass would
        // find the first one's sound still counted, and its texture check would pass on the value
        // left behind.
        engine::AudioJournal::Clear();
        accessory.playerMaterial->SetTexture("_MainTex", "robot_std");
        object.SetActive(true);
        EXPECT_EQ(accessory.playerMaterial->GetTexture("_MainTex"), "robot_ridodev");
        EXPECT_EQ(accessory.playerMaterial->GetTexture("_EmissionMap"), "robot_ridodev");
        EXPECT_EQ(engine::AudioJournal::CountPlays("upgrade"), 1);
        EXPECT_TRUE(accessory.pe->IsEmitting());
        s.scene.StepSeconds(0.1f);
        const float early = pieceA.GetTransform().localScale.x;
        EXPECT_GT(early, 0.4f) << "out-cubic: most of the way early on";
        EXPECT_LT(early, 1.0f);
        // 0.35 s after activation the scale must be exactly 1. The early check reads x of the
        // first piece and this one y of the second, so both pieces and two axes are covered.
        s.scene.StepSeconds(0.25f);
        EXPECT_FLOAT_EQ(pieceB.GetTransform().localScale.y, 1.0f);
        object.SetActive(false);
    }
}

TEST(RidodevPlayerAccessory, DestroyedMidwayItsTweensStop) {
    ThemeScene s;
    engine::GameObject& object = s.scene.Object("Accessory");
    object.SetActive(false);
    auto& accessory = object.AddComponent<RidodevPlayerAccessory>();
    engine::GameObject& piece = s.scene.Object("Piece");  // outlives the accessory
    accessory.transforms = {&piece.GetTransform()};
    object.SetActive(true);
    // A few frames leave the pop-in unfinished, so a tween that kept running would still have
    // scale to add.
    s.scene.StepFrames(3);
    s.scene.world.Destroy(&object);
    // The scale is sampled one frame after the destruction, then compared 0.4 s later. That is
    // longer than the 0.35 s in which the test above sees full scale, so a surviving tween would
    // show as a difference.
    s.scene.StepFrames(1);
    const float left = piece.GetTransform().localScale.x;
    s.scene.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(piece.GetTransform().localScale.x, left);
}

TEST(TvManScreen, KeepsItsPictureAndFadesTheSmileInAfterTheDelay) {
    ThemeScene s;
    engine::GameObject& object = s.scene.Object("Tv");
    object.SetActive(false);
    auto& tv = object.AddComponent<TvManScreen>();
    tv.screenMaterial = std::make_shared<engine::Material>("Screen");
    tv.currTexture = "tv_face";
    tv.smileMaterial = std::make_shared<engine::Material>("Smile");
    tv.colorSmileStd = {1.0f, 0.9f, 0.3f, 1.0f};

    for (int activation = 0; activation < 2; ++activation) {
        SCOPED_TRACE(activation);
        object.SetActive(true);
        EXPECT_FLOAT_EQ(tv.smileMaterial->color.a, 0.0f);
        EXPECT_FLOAT_EQ(tv.smileMaterial->color.r, 0.0f) << "transparent black at once";
        // Stops 0.05 s short of the delay. The next step adds that remainder plus half the fade,
        // which lands mid-fade with alpha near 0.5; the tolerance allows for whole frames.
        s.scene.StepSeconds(tv.smileShowDelay - 0.05f);
        EXPECT_FLOAT_EQ(tv.smileMaterial->color.a, 0.0f);
        s.scene.StepSeconds(0.05f + tv.smileShowTime * 0.5f);
        EXPECT_NEAR(tv.smileMaterial->color.a, 0.5f, 0.1f);  // within a few frames
        // Green is already at its full 0.9 while alpha is only halfway, so the colour does not
        // ramp up along with the alpha.
        EXPECT_FLOAT_EQ(tv.smileMaterial->color.g, 0.9f);
        s.scene.StepSeconds(tv.smileShowTime);
        EXPECT_FLOAT_EQ(tv.smileMaterial->color.a, 1.0f);

        // Another writer's texture is replaced within one frame, so the picture is set again while
        // the screen is active, not just on activation.
        tv.screenMaterial->SetTexture("_MainTex", "someone_else");
        s.scene.StepFrames(1);
        EXPECT_EQ(tv.screenMaterial->GetTexture("_MainTex"), "tv_face");
        // The smile material is left fully opaque here, so the second pass proves that activation
        // itself clears it.
        object.SetActive(false);
    }
}

// The accessory rides the outfit menu's Ridodev attachment: built (as a survey of the scene
// builds it) it does nothing, and wearing the attachment from the menu pops its pieces in and
// gives the robot's shared paint the theme's texture.
TEST(RidodevPlayerAccessory, WearingTheRidodevAttachmentPopsItsPiecesInAndRetexturesTheRobot) {
    constexpr int kRidodevAttachment = 15;
    CustomizationGame game;
    ASSERT_TRUE(game.OpenCustomization());
    game::PlayerCustomizer& preview = CustomizationGame::Preview();
    const std::shared_ptr<engine::Material>& paint = preview._colorChanger->robotMaterial;
    ASSERT_TRUE(paint);
    // Reads the slot directly because the Module call below is what builds the outfit; swapping
    // the two would defeat this check.
    EXPECT_FALSE(preview._equipper->_modules[kRidodevAttachment]) << "not built before it is needed";
    game::ModuleOutfit* outfit = preview._equipper->Module(kRidodevAttachment);
    ASSERT_NE(outfit, nullptr);
    EXPECT_FALSE(outfit->GetGameObject().ActiveSelf());
    // The true argument includes inactive objects, needed because the outfit is still switched
    // off.
    auto* accessory = outfit->GetGameObject().GetComponentInChildren<RidodevPlayerAccessory>(true);
    ASSERT_NE(accessory, nullptr);
    ASSERT_EQ(accessory->transforms.size(), 2u);
    EXPECT_NE(paint->GetTexture("_MainTex"), "paint_ridodev") << "not before it is worn";

    game::CustomizationCell& cell = CustomizationGame::Cell(game::CustomizationType::ATTACH, kRidodevAttachment);
    cell.SetAsUnlocked(false, true);
    cell.Prepare();
    // Cleared after the menu is open and the cell prepared, so the single play counted below comes
    // from equipping.
    engine::AudioJournal::Clear();
    cell.EquipModule(false);
    EXPECT_EQ(preview._equipper->currentModule.Get(), outfit);
    EXPECT_EQ(paint->GetTexture("_MainTex"), "paint_ridodev");
    EXPECT_EQ(paint->GetTexture("_EmissionMap"), "paint_ridodev");
    EXPECT_EQ(game::PlayerController::inst->playerRobot->material, paint) << "the robot wears the same paint";
    EXPECT_EQ(engine::AudioJournal::CountPlays("upgrade"), 1);
    EXPECT_TRUE(accessory->pe->IsEmitting());
    EXPECT_LT(accessory->transforms[0]->localScale.x, 0.5f) << "the pieces start small";
    // The condition is never met, so this simply runs the game for the full 0.5 s and lets the
    // pop-in finish.
    game.StepUntil([] { return false; }, 0.5);
    for (const engine::Ref<engine::Transform>& piece : accessory->transforms)
        EXPECT_FLOAT_EQ(piece->localScale.x, 1.0f) << piece->GetGameObject().name;
    EXPECT_EQ(CustomizationGame::Saved("c_733d_0"), kRidodevAttachment);
}
