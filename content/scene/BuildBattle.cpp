#include "content/scene/Builders.h"
#include "game/battle/GameManager.h"
#include "game/battle/HealthBar.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"

namespace content {

void BuildBattle(engine::World& world, game::GameManager& manager) {
    engine::GameObject& arena = world.CreateObject("Arena");
    engine::Transform* root = &arena.GetTransform();
    BuildArena(world, manager, root);
    manager.mainCamera = AddOn<game::MainCamera>(world, "MainCamera", root);

    auto& player = AddOn<game::PlayerController>(world, "Player", root);
    player.playerRobot = AddOn<game::PlayerRobot>(world, "PlayerRobot", &player.GetTransform());
    manager.playerController = player;
    manager.observableParent =
        AddOn<game::ObservableParent>(world, "ObservableParent", &player.GetTransform());

    auto& enemies = AddOn<game::EnemyController>(world, "Enemies", root);
    auto& first = AddOn<game::Enemy>(world, "Enemy_0", &enemies.GetTransform());
    first.id = 0;
    first.healthTotal = 1.0f;
    first.levelCompleteDelay = 1.0f;
    enemies.enemies.push_back(first);
    manager.enemyController = enemies;
    AddOn<game::CoreItemsController>(world, "CoreItems", root);
    AddOn<game::HealthBar>(world, "EnemyHealthBar", root);
    BuildFightEffects(world, root, player);
}

}  // namespace content
