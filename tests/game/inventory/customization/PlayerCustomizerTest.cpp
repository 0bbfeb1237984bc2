/*
 * Follows one worn outfit to the places that show it: the preview in the menu, the battle robot
 * and the win-pose double, which share materials and must agree on the body. Tests unlock a cell
 * without paying, call EquipModule, and read textures, meshes, attached objects and saved ids.
 * EquipModule takes false for a choice in the menu and true for one from outside, which saves
 * without effects. Saved outfits are read while the scene is built, so the restart tests fill the
 * store first and then construct the game with KeepStore.
 */
#include "game/inventory/PlayerCustomizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/inventory/CustomizationContent.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/inventory/customization/ColorChanger.h"
#include "game/inventory/customization/FaceChanger.h"
#include "game/inventory/customization/ModuleOutfit.h"
#include "game/inventory/customization/PlayerCustomizerAnimator.h"
#include "game/inventory/customization/PlayerCustomizerRotator.h"
#include "tests/game/inventory/customization/CustomizationFixture.h"

using game::CustomizationType;

namespace {

// Looks the robot up at each call, so the reference belongs to the game alive at that moment.
game::PlayerRobot& Robot() { return *game::PlayerController::inst->playerRobot; }

// Grants the outfit without touching coins, cores or adverts. Prepare then refreshes the cell so
// that it matches the new state.
void Unlock(CustomizationType type, int id) {
    game::CustomizationCell& cell = CustomizationGame::Cell(type, id);
    cell.SetAsUnlocked(false, true);
    cell.Prepare();
}

// The names come in sibling order, so comparing the result checks the order as well as the set.
std::vector<std::string> ChildNames(const engine::Transform& t) {
    std::vector<std::string> names;
    for (const engine::Transform* child : t.Children())
        names.push_back(child->GetGameObject().name);
    return names;
}

}  // namespace

TEST(PlayerCustomizer, AFaceSetsOnlyTheMainTextureAndAColourBothOnTheSharedMaterials) {
    CustomizationGame game;
    ASSERT_TRUE(game.OpenCustomization());
    auto& preview = CustomizationGame::Preview();
    Unlock(CustomizationType::FACE, 1);
    Unlock(CustomizationType::COLOR, 2);
    // Taken before anything is equipped: an outfit changes the textures inside these materials, so
    // the references show the new ones.
    const auto& face = preview._faceChanger->faceMaterial;
    const auto& paint = preview._colorChanger->robotMaterial;
    CustomizationGame::Cell(CustomizationType::FACE, 1).EquipModule(false);
    EXPECT_EQ(face->GetTexture("_MainTex"), "face_angry");
    EXPECT_EQ(face->GetTexture("_EmissionMap"), "");
    CustomizationGame::Cell(CustomizationType::COLOR, 2).EquipModule(false);
    EXPECT_EQ(paint->GetTexture("_MainTex"), "paint_blue");
    EXPECT_EQ(paint->GetTexture("_EmissionMap"), "paint_blue");
    // The robot and the win-pose double draw with the same materials.
    EXPECT_EQ(Robot().material, paint);
    // Compares the materials and not their textures. A copy with the same picture would fail here,
    // and it would miss the next change of colour.
    EXPECT_EQ(game::PlayerWinPosDouble::inst->bodySMR->GetSharedMaterials()[0], paint);
    // The number at the end of the key is the type: 1 for the face and 2 for the colour.
    EXPECT_EQ(CustomizationGame::Saved("c_733d_1"), 1);
    EXPECT_EQ(CustomizationGame::Saved("c_733d_2"), 2);
}

TEST(PlayerCustomizer, TheSameOutfitAgainDoesNothingAndFromOutsideItSavesWithoutEffects) {
    CustomizationGame game;
    ASSERT_TRUE(game.OpenCustomization());
    auto& preview = CustomizationGame::Preview();
    // Face 0 is the one worn at the start, so equipping it is a repeat.
    auto& cell = CustomizationGame::Cell(CustomizationType::FACE, 0);
    engine::PlayerPrefs::SetInt("c_733d_1", 5);  // a marker the same-id equip must not overwrite
    const int lastAdmire = preview._robotAnimator->_lastAdmireNumber;
    cell.EquipModule(false);
    // The marker of 5 would have become 0 if the repeated equip had saved anything.
    EXPECT_EQ(CustomizationGame::Saved("c_733d_1"), 5);
    EXPECT_EQ(preview._robotAnimator->_lastAdmireNumber, lastAdmire);

    Unlock(CustomizationType::FACE, 4);
    // Stopped and emptied first, so that an effect still running from earlier cannot be taken for
    // one started by this equip.
    preview._faceChanger->_changeEffect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    CustomizationGame::Cell(CustomizationType::FACE, 4).EquipModule(true);
    // The outside call still saves the new face, though it starts neither the effect nor the pose.
    EXPECT_EQ(CustomizationGame::Saved("c_733d_1"), 4);
    EXPECT_FALSE(preview._faceChanger->_changeEffect->IsPlaying());
    EXPECT_EQ(preview._robotAnimator->_lastAdmireNumber, lastAdmire) << "no admire from outside";
}

TEST(PlayerCustomizerAnimator, AdmireAlternatesTheFirstPoseWithARandomOtherOne) {
    CustomizationGame game;
    auto& animator = *CustomizationGame::Preview()._robotAnimator;
    // Sets the last pose by hand, so the run below does not depend on what the scene played
    // before.
    animator._lastAdmireNumber = 0;
    // From pose 0 the draw 0 is a repeat and is dropped, then 3 is taken. From 3 the pose returns
    // to 0 without a draw. The next two zeros are dropped, 2 is taken, and the last call returns
    // to 0 again.
    engine::Random::QueueIntDraws({0, 3, 0, 0, 2});
    const int expected[] = {3, 0, 2, 0};
    for (int n : expected) {
        animator.Admire();
        EXPECT_EQ(animator._lastAdmireNumber, n);
    }
    EXPECT_EQ(engine::Random::QueuedIntDrawsLeft(), 0) << "a draw equal to the last pose is drawn again";
    EXPECT_EQ(animator.admire1, engine::Animator::StringToHash("admire1"));
    EXPECT_EQ(animator.goPrepare, engine::Animator::StringToHash("goPrepare"));
}

TEST(ModuleEquipper, AnEmptyEntryHidesTheAttachmentAndBodyAttachmentsSetTheBodyEverywhere) {
    CustomizationGame game;
    ASSERT_TRUE(game.OpenCustomization());
    auto& preview = CustomizationGame::Preview();
    auto& equipper = *preview._equipper;
    // Attachment 11 is one of those that replace the robot's body.
    Unlock(CustomizationType::ATTACH, 11);
    CustomizationGame::Cell(CustomizationType::ATTACH, 11).EquipModule(false);
    game::ModuleOutfit* shell = equipper.currentModule.Get();
    ASSERT_TRUE(shell);
    // Lets 0.6 seconds pass so that the attachment can grow to its full size.
    game.StepUntil([] { return false; }, 0.6);
    EXPECT_TRUE(shell->isActive);
    EXPECT_FLOAT_EQ(shell->GetTransform().localScale.x, 1.0f);
    // One body number has to reach the preview, the robot and the double; here each takes the mesh
    // at index 1.
    EXPECT_EQ(preview.robotBodyID, 1);
    EXPECT_EQ(Robot().bodyMeshFilter->mesh, Robot().bodyMeshes[1]);
    EXPECT_EQ(game::PlayerWinPosDouble::inst->bodySMR->sharedMesh, game::PlayerWinPosDouble::inst->bodyMeshes[1]);
    // The second material slot depends on the body: a replaced body wears the body material there,
    // and the default one wears the face, as checked at the end.
    EXPECT_EQ(preview._robotAnimator->robotBodySmr->GetSharedMaterials()[1], preview._robotAnimator->bodyMaterial);

    // Entry 0 has no object, so the current module is null at once, while the old object is still
    // shrinking.
    CustomizationGame::Cell(CustomizationType::ATTACH, 0).EquipModule(false);
    EXPECT_EQ(equipper.currentModule.Get(), nullptr);
    EXPECT_EQ(preview.robotBodyID, 0);
    // Waits for the shrink, since the object is switched off at its end; shell still points to it
    // because it is kept for later use.
    game.StepUntil([] { return false; }, 0.5);
    EXPECT_FALSE(shell->GetGameObject().ActiveSelf()) << "shrunk away";
    EXPECT_EQ(preview._robotAnimator->robotBodySmr->GetSharedMaterials()[1], preview._robotAnimator->faceMaterial);
}

TEST(ModuleEquipper, AnAttachmentIsBuiltOnItsFirstWearInItsTablePlaceAndReusedAfterwards) {
    CustomizationGame game;
    auto& equipper = *CustomizationGame::Preview()._equipper;
    const engine::Transform& container = *equipper.modulesContainer;
    // A fresh save wears nothing and builds no attachment, yet which ids wear objects is known.
    EXPECT_TRUE(container.Children().empty());
    // Both 0 and 99 answer false, the first because its entry is empty and the second because the
    // table has no such id.
    for (const auto& [id, objects] :
         std::vector<std::pair<int, bool>>{{0, false}, {3, true}, {15, true}, {99, false}})
        EXPECT_EQ(equipper.HasModule(id), objects) << id;
    EXPECT_TRUE(container.Children().empty()) << "answered without building";

    ASSERT_TRUE(game.OpenCustomization());
    Unlock(CustomizationType::ATTACH, 11);
    Unlock(CustomizationType::ATTACH, 3);
    // Wears 11 before 3, against the order of the table, so that the order of the children can
    // show which of the two is followed.
    CustomizationGame::Cell(CustomizationType::ATTACH, 11).EquipModule(false);
    game::ModuleOutfit* shell = equipper.currentModule.Get();
    ASSERT_TRUE(shell);
    // Empties the journal, so the count below covers only sounds played from the antenna's equip
    // on.
    engine::AudioJournal::Clear();
    CustomizationGame::Cell(CustomizationType::ATTACH, 3).EquipModule(false);
    game::ModuleOutfit* antenna = equipper.currentModule.Get();
    ASSERT_TRUE(antenna);
    EXPECT_EQ(ChildNames(container), (std::vector<std::string>{"Outfit_Antenna", "Outfit_PlatedShell"}))
        << "the table's order, not the wearing's";
    EXPECT_EQ(ChildNames(antenna->GetTransform()), (std::vector<std::string>{"Sparks", "Sound"}));
    EXPECT_EQ(engine::AudioJournal::CountPlays("outfit_Antenna"), 1)
        << "a new attachment is set up before it shows";
    game.StepUntil([] { return false; }, 0.6);
    EXPECT_FLOAT_EQ(antenna->GetTransform().localScale.x, 1.0f);
    EXPECT_FALSE(shell->GetGameObject().ActiveSelf());

    // The second wearing must hand back the same object and leave the container with two children.
    CustomizationGame::Cell(CustomizationType::ATTACH, 11).EquipModule(false);
    EXPECT_EQ(equipper.currentModule.Get(), shell) << "worn again, not built again";
    EXPECT_EQ(container.Children().size(), 2u);
    // Attachment 15 has not been worn yet, so its part is still waiting to be built.
    EXPECT_TRUE(equipper.moduleParts[15]->Pending());

    // A survey of the scene builds the rest, each in its table place, and leaves the worn one on.
    engine::DeferredPart::EnsureAll();
    std::vector<std::string> table;
    // The expected names come from the content table itself. The entry called None is left out
    // because it has no object.
    for (const auto& a : content::CurrentCustomizationTable().attachments)
        if (a.name != "None") table.push_back("Outfit_" + a.name);
    EXPECT_EQ(ChildNames(container), table);
    EXPECT_TRUE(shell->GetGameObject().ActiveSelf());
    // Building a part this way must not put it on, so the new object stays hidden.
    EXPECT_FALSE(equipper._modules[15]->GetGameObject().ActiveSelf());
}

TEST(PlayerCustomizer, AttachmentsRideThePreviewWhileCustomizingAndTheRobotAfterwards) {
    CustomizationGame game;
    auto& equipper = *CustomizationGame::Preview()._equipper;
    // Before the menu opens, the attachments hang on the battle robot's body.
    EXPECT_EQ(equipper.modulesContainer->Parent(), Robot().bodyTransform.Get());
    ASSERT_TRUE(game.OpenCustomization());
    EXPECT_EQ(equipper.modulesContainer->Parent(), equipper.parentBoneInCustomizer.Get());
    // The scale belongs to the place under the preview's bone and goes together with the change of
    // parent.
    EXPECT_FLOAT_EQ(equipper.modulesContainer->localScale.x, 0.03f);
    ASSERT_TRUE(game.CloseCustomization());
    // The menu is OFF before the preview is gone, so the preview's end is awaited before the
    // parent is checked again.
    game.StepUntil([] { return !CustomizationGame::Preview().active; }, 1.0);
    EXPECT_EQ(equipper.modulesContainer->Parent(), Robot().bodyTransform.Get());
}

TEST(PlayerCustomizer, TheHideTurnsThePreviewBackFromItsFoldedAngle) {
    CustomizationGame game;
    ASSERT_TRUE(game.OpenCustomization());
    auto& preview = CustomizationGame::Preview();
    // An angle of 270 reads back folded as 270 - 360 = -90, so the preview turns back by 90
    // degrees instead of going 270 the long way.
    preview.GetTransform().SetLocalEulerAngles({0.0f, 270.0f, 0.0f});
    ASSERT_TRUE(game.CloseCustomization());
    EXPECT_NEAR(preview.rotFrom, -90.0f, 0.01f);
    const double gone = game.StepUntil([&] { return !preview.active; }, 1.0);
    // The hide takes 0.5 seconds from the start of the close, of which the panel's 0.18 have
    // passed already, so about 0.32 remain.
    EXPECT_NEAR(gone, 0.5 - 0.18, 0.05);
}

TEST(PlayerCustomizerRotator, ADragTurnsThePreviewAndAPointerAtZeroTurnsNothing) {
    CustomizationGame game;
    ASSERT_TRUE(game.OpenCustomization());
    auto& rotator = *CustomizationGame::Custom().rotator;
    auto& preview = CustomizationGame::Preview().GetTransform();
    // The pointer is placed and a frame stepped before the press, so the drag is measured from 400
    // and not from an older position.
    engine::Input::InjectMouseMove({400.0f, 600.0f});
    game.scene.Step(0.02f);
    rotator.OnPointerDown({});
    engine::Input::InjectMouseMove({410.0f, 600.0f});
    game.scene.Step(0.02f);
    // -(410 - 400) x 50 x 0.02 degrees
    EXPECT_NEAR(preview.LocalEulerAngles().y, 350.0f, 0.05f);
    // Taken as a real move, the jump from 410 to 0 would turn the preview by 410 x 50 x 0.02 = 410
    // degrees, to 40. An x of 0 is ignored, so the angle stays at 350.
    engine::Input::InjectMouseMove({0.0f, 600.0f});
    game.scene.Step(0.02f);
    EXPECT_NEAR(preview.LocalEulerAngles().y, 350.0f, 0.05f);
    // After the release the move to 500 must leave the angle alone.
    rotator.OnPointerUp({});
    engine::Input::InjectMouseMove({500.0f, 600.0f});
    game.scene.Step(0.02f);
    EXPECT_NEAR(preview.LocalEulerAngles().y, 350.0f, 0.05f);
}

TEST(PlayerCustomizer, StaleSavedIdsStartWithTheDefaultOutfitsAndCellsStillEquip) {
    // The store is read by the start-up, so the stale ids go in before the scene is built.
    engine::PlayerPrefs::OpenInMemory();
    for (const char* key : {"c_733d_0", "c_733d_1", "c_733d_2"}) engine::PlayerPrefs::SetInt(key, 999);
    // Replaces the face's 999 with a negative id, so ids past the end and below zero are both
    // tried.
    engine::PlayerPrefs::SetInt("c_733d_1", -7);
    // KeepStore makes the scene start on the ids just written.
    CustomizationGame game(CustomizationGame::KeepStore{});
    auto& preview = CustomizationGame::Preview();
    EXPECT_EQ(preview.GetSelectedOutfitIdOfType(CustomizationType::ATTACH), 0);
    EXPECT_EQ(preview.GetSelectedOutfitIdOfType(CustomizationType::FACE), 0);
    EXPECT_EQ(preview.GetSelectedOutfitIdOfType(CustomizationType::COLOR), 0);
    // The textures are checked too, since a corrected id alone would not show that the default
    // outfit was put on.
    EXPECT_EQ(preview._colorChanger->robotMaterial->GetTexture("_MainTex"), "paint_steel");
    EXPECT_EQ(preview._faceChanger->faceMaterial->GetTexture("_MainTex"), "face_smile");
    ASSERT_TRUE(game.OpenCustomization());
    // Equipping a valid colour afterwards shows that the fallback leaves the cells working and
    // that 5 replaces the stale 999 in the store.
    Unlock(CustomizationType::COLOR, 5);
    CustomizationGame::Cell(CustomizationType::COLOR, 5).EquipModule(false);
    EXPECT_EQ(preview._colorChanger->robotMaterial->GetTexture("_MainTex"), "paint_purple");
    EXPECT_EQ(CustomizationGame::Saved("c_733d_2"), 5);
}

TEST(PlayerCustomizer, TheSavedOutfitIsWornByTheRobotAndTheWinDoubleAfterARestart) {
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::SetInt("c_733d_0", 3);
    engine::PlayerPrefs::SetInt("c_733d_1", 2);
    engine::PlayerPrefs::SetInt("c_733d_2", 4);
    CustomizationGame game(CustomizationGame::KeepStore{});
    auto& preview = CustomizationGame::Preview();
    // The menu has not been opened, so the start-up alone must have dressed the robot from the
    // saved ids.
    EXPECT_EQ(Robot().material->GetTexture("_MainTex"), "paint_yellow");
    EXPECT_EQ(Robot().faceMaterial->GetTexture("_MainTex"), "face_cyclops");
    game::ModuleOutfit* worn = preview._equipper->currentModule.Get();
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->GetGameObject().name, "Outfit_Antenna");
    EXPECT_EQ(ChildNames(*preview._equipper->modulesContainer), std::vector<std::string>{"Outfit_Antenna"})
        << "the others wait for their wearing";
    EXPECT_EQ(preview._equipper->modulesContainer->Parent(), Robot().bodyTransform.Get());
    // The double is shown first, and its accessory is checked after that.
    game::PlayerWinPosDouble::inst->Show();
    // The accessories are indexed by attachment id, so the saved 3 must give the entry at index 3.
    EXPECT_EQ(game::PlayerWinPosDouble::inst->backAccessoryCurr.Get(),
              game::PlayerWinPosDouble::inst->backAccessories[3].Get());
}
