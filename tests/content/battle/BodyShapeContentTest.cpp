// The drawn shapes of body parts and scenery: read from the tables, put on the parts they
// belong to, and refused with the field named when malformed.
#include "content/battle/BodyShapeContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonObjectReader.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/PlayerRobot.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyModuleTossed.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "support/GameSceneFixture.h"

using engine::PrimitiveShape;

// Errors gather in the JSON reader and ReadBodyShapes' result is not consulted, so the reader is
// asked after the call whether the shapes were good. On a refusal the list has to be empty, so
// that a caller cannot draw half of a malformed body.
TEST(BodyShapeContent, ReadsEachShapeAndRefusesAMalformedOneNamingItsField) {
    struct Case {
        const char* json;
        bool ok;
        const char* field;  // in the error
    };
    // The cases mark the limits: a size has three numbers and none below zero, so [1, 1] and [1,
    // -1, 1] are refused; a colour has three or four, so [1, 1] is refused while [1, 0, 0] and [0,
    // 0, 1, 0.5] pass. An unknown kind such as cone is an error, not a default shape.
    const Case cases[] = {
        {R"({"shapes": [{"kind": "capsule", "size": [0.5, 1.6, 0.5], "offset": [0, -0.8, 0], "color": [1, 0, 0]},
                        {"kind": "box", "color": [0, 0, 1, 0.5]}]})",
         true, ""},
        {R"({"shapes": [{"kind": "cone", "size": [1, 1, 1]}]})", false, "kind"},
        {R"({"shapes": [{"kind": "box", "size": [1, 1]}]})", false, "size"},
        {R"({"shapes": [{"kind": "sphere", "size": [1, -1, 1]}]})", false, "size"},
        {R"({"shapes": [{"kind": "cylinder", "color": [1, 1]}]})", false, "color"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::JsonObjectReader r(c.json, "test", false);
        std::vector<PrimitiveShape> shapes;
        content::ReadBodyShapes(r, "shapes", shapes);
        EXPECT_EQ(r.Ok(), c.ok) << r.Error();
        if (!c.ok) {
            EXPECT_NE(r.Error().find(c.field), std::string::npos) << r.Error();
            EXPECT_TRUE(shapes.empty());
            // The checks below are written for the one good case with its two shapes; a refused
            // case has nothing to index.
            continue;
        }
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[0].kind, PrimitiveShape::Kind::Capsule);
        // Size and offset are read in x, y, z order, so the middle numbers 1.6 and -0.8 land in y.
        // Their neighbours differ from them, which would show up a mixed order.
        EXPECT_FLOAT_EQ(shapes[0].size.y, 1.6f);
        EXPECT_FLOAT_EQ(shapes[0].offset.y, -0.8f);
        EXPECT_FLOAT_EQ(shapes[0].color.r, 1.0f);
        EXPECT_FLOAT_EQ(shapes[0].color.a, 1.0f) << "three numbers are opaque";
        EXPECT_FLOAT_EQ(shapes[1].color.a, 0.5f);
        EXPECT_FLOAT_EQ(shapes[1].size.x, 1.0f) << "a unit box unless sized";
    }
}

namespace {
// Gives null both for an object without the component and for one whose list is empty, so a
// non-null result means there is at least one shape and front() may be called. The pointer leads
// into the component and is good only as long as that lives and its list stays in place.
const std::vector<PrimitiveShape>* ShapesOf(const engine::GameObject& go) {
    const auto* shapes = go.GetComponent<engine::PrimitiveShapes>();
    return shapes && !shapes->shapes.empty() ? &shapes->shapes : nullptr;
}
}  // namespace

TEST(BodyShapeContent, TheSceneDrawsEveryBodyPartItsThrownCopyTheRobotAndTheGround) {
    GameSceneFixture game;
    // Becomes the first enemy in the list that is not a PlayerEnemy. The search by Enemy can
    // return both kinds, hence the dynamic_cast in the loop.
    const game::Enemy* enemy = nullptr;
    std::vector<game::Enemy*> enemies;
    game.scene.world.FindObjectsOfType(enemies, true);
    for (const game::Enemy* e : enemies)
        if (!enemy && !dynamic_cast<const game::PlayerEnemy*>(e)) enemy = e;
    ASSERT_NE(enemy, nullptr);
    std::vector<game::EnemyModule*> parts;
    game.scene.world.FindObjectsOfType(parts, true);
    // With no parts the loop below would pass without having checked anything.
    ASSERT_FALSE(parts.empty());
    for (const game::EnemyModule* part : parts) {
        // The league robot wears the player's kind of armour, drawn by its own renderers.
        if (part->GetComponentInParent<game::PlayerEnemy>(true)) continue;
        SCOPED_TRACE(part->GetGameObject().name);
        const auto* shapes = ShapesOf(part->GetGameObject());
        ASSERT_NE(shapes, nullptr);
        // The thrown copy is a separate object with shapes of its own, so it has to exist before
        // its shapes can be compared with those of the part.
        ASSERT_TRUE(part->partTossed);
        const auto* thrown = ShapesOf(part->partTossed->GetGameObject());
        ASSERT_NE(thrown, nullptr) << "a knocked-off part flies away as it looked";
        // Compares the number of shapes and not their kinds, sizes or colours.
        EXPECT_EQ(thrown->size(), shapes->size());
    }
    EXPECT_NE(enemy->GetTransform().FindDescendant("Torso"), nullptr);

    const game::PlayerRobot* robot = game.scene.world.FindObjectOfType<game::PlayerRobot>(true);
    ASSERT_NE(robot, nullptr);
    // These are object names looked up below the robot, so renaming one in the robot's builder has
    // to be matched here.
    for (const char* name : {"Body", "Visor", "Arm_L", "HandMesh_R"}) {
        SCOPED_TRACE(name);
        const engine::Transform* part = robot->GetTransform().FindDescendant(name);
        ASSERT_NE(part, nullptr);
        EXPECT_NE(ShapesOf(part->GetGameObject()), nullptr);
    }

    // Each location has its own ground, in its own colour.
    const auto* backgrounds = game.scene.world.FindObjectOfType<game::BackgroundController>(true);
    ASSERT_NE(backgrounds, nullptr);
    // The colour comparison at the end needs two locations, and the loop indexes them without a
    // further check.
    ASSERT_GE(backgrounds->backgrounds.size(), 2u);
    std::vector<engine::Color> grounds;
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(backgrounds->backgrounds[i]);
        const engine::GameObject* go = &backgrounds->backgrounds[i]->GetGameObject();
        SCOPED_TRACE(go->name);
        const engine::Transform* scenery = go->GetTransform().FindDescendant("Scenery");
        ASSERT_NE(scenery, nullptr);
        const auto* shapes = ShapesOf(scenery->GetGameObject());
        ASSERT_NE(shapes, nullptr);
        // The first shape of the scenery stands for the ground here, so the order of shapes in a
        // location's table matters to this test.
        grounds.push_back(shapes->front().color);
    }
    // One differing channel out of red, green and blue is enough to pass. Alpha is left out, so
    // grounds that differ in opacity alone count as the same colour.
    EXPECT_FALSE(grounds[0].r == grounds[1].r && grounds[0].g == grounds[1].g &&
                 grounds[0].b == grounds[1].b);
}
