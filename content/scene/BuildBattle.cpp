#include "content/CameraContent.h"
#include "content/PlayerRobotContent.h"
#include "content/scene/Builders.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/GameManager.h"
#include "game/battle/HealthBar.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyCollider.h"
#include "game/enemies/EnemyController.h"

namespace content {

void BuildBattle(engine::World& world, game::GameManager& manager) {
    engine::GameObject& arena = world.CreateObject("Arena");
    engine::Transform* root = &arena.GetTransform();
    BuildArena(world, manager, root);
    BuildCameraRig(world, root, manager);

    game::PlayerController& player = BuildPlayer(world, root, manager);

    auto& enemies = AddOn<game::EnemyController>(world, "Enemies", root);
    auto& first = AddOn<game::Enemy>(world, "Enemy_0", &enemies.GetTransform());
    first.id = 0;
    first.healthTotal = 1.0f;
    first.levelCompleteDelay = 1.0f;
    // Across the arena from the first-person camera, as tall as the player's giant robot.
    first.GetTransform().localPosition = {0.0f, 0.0f, 8.0f};
    engine::GameObject& body = world.CreateObject("Body", &first.GetTransform());
    body.GetTransform().localPosition = {0.0f, 2.0f, 0.0f};
    body.GetTransform().localScale = {2.4f, 4.0f, 2.4f};
    auto bodyMaterial = std::make_shared<engine::Material>("Enemy_0");
    bodyMaterial->color = {0.85f, 0.15f, 0.1f, 1.0f};
    body.AddComponent<engine::MeshRenderer>().SetSharedMaterial(bodyMaterial);
    // The unit box under the body's scale: what the aim's ray hits.
    body.AddComponent<engine::BoxCollider>();
    body.AddComponent<game::EnemyCollider>();
    enemies.enemies.push_back(first);
    manager.enemyController = enemies;
    AddOn<game::CoreItemsController>(world, "CoreItems", root);
    BuildEnemyHealthBar(world, root);
    BuildFightEffects(world, root, player);
}

}  // namespace content
