// A box of the box scene as the camera sees it: each type's box stands in the middle of the
// view at the box pose, and its lid stays shut through the squash, stands open once the box
// has sprung back, and is shut again when a fresh box drops in.
#include "game/lootboxes/LootBox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

game::LootBoxSceneController& Scene() {
    return *game::LootBoxSceneController::inst;
}

// How far the lid's front edge has swung up about its hinge, in degrees.
float LidAngle(const game::LootBox& box) {
    const engine::Vector3 front = box.lid->localRotation * engine::Vector3{0.0f, 0.0f, -1.0f};
    return std::atan2(front.y, -front.z) * 180.0f / 3.14159265f;
}

}  // namespace

TEST(LootBox, EachTypesBoxStandsInTheMiddleOfTheViewAtTheBoxPose) {
    LootBoxGame game;
    ASSERT_TRUE(game.OpenScreen());
    for (game::LootBoxType type : {game::LootBoxType::ADVANCED, game::LootBoxType::ULTRA, game::LootBoxType::SIMPLE}) {
        SCOPED_TRACE(static_cast<int>(type));
        Scene().SelectBox(type, false);
        game.scene.StepSeconds(1.0f);
        const game::LootBox& box = *Scene().currBox;
        ASSERT_EQ(box.lootBoxType, type);
        const engine::Transform& t = box.GetTransform();
        const engine::Camera& camera = *engine::Camera::Main();
        // The body's foot and the lid's top, in the view's fractions.
        const engine::Vector3 foot = camera.WorldToViewportPoint(t.TransformPoint({0.0f, 0.0f, -0.45f}));
        const engine::Vector3 top = camera.WorldToViewportPoint(t.TransformPoint({0.0f, 1.1f, -0.45f}));
        EXPECT_GT(foot.z, 0.0f) << "in front of the camera";
        EXPECT_NEAR(foot.x, 0.5f, 0.15f) << "the menus' camera sways 2.5 degrees either way";
        EXPECT_GT(foot.y, 0.25f) << "clear of the buttons below";
        EXPECT_LT(top.y, 0.8f) << "clear of the heading above";
        EXPECT_GT(top.y - foot.y, 0.12f) << "big enough to read";
    }
}

TEST(LootBox, TheLidOpensAsTheBoxSpringsBackAndAFreshBoxIsShut) {
    LootBoxGame game;
    ASSERT_TRUE(game.OpenScreen());
    game::LootBox& box = *Scene().currBox;
    ASSERT_TRUE(box.lid);
    EXPECT_NEAR(LidAngle(box), 0.0f, 0.01f);
    Scene().OpenBox();
    game.scene.StepSeconds(0.9f);
    EXPECT_NEAR(LidAngle(box), 0.0f, 0.01f) << "shut through the squash";
    game.scene.StepSeconds(1.2f);
    EXPECT_GT(LidAngle(box), 90.0f) << "flung open";

    Scene().HideBox(box.lootBoxType);
    ASSERT_GE(game.StepUntil([&] { return box.seen && box.GetGameObject().ActiveSelf(); }), 0.0);
    game.scene.StepSeconds(0.1f);
    EXPECT_NEAR(LidAngle(box), 0.0f, 0.01f) << "the box dropping in again is shut";
}
