#include "content/PlayerRobotContent.h"
#include "content/scene/Builders.h"
#include "game/battle/AmbientTrails.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/GameManager.h"
#include "game/battle/HealthBar.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/battle/ReviveParticles.h"
#include "game/battle/StickmenController.h"
#include "game/battle/UpgradeFX.h"
#include "game/battle/WhiteNoise.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"

namespace content {

void BuildBattle(engine::World& world, game::GameManager& manager) {
    engine::GameObject& arena = world.CreateObject("Arena");
    engine::Transform* root = &arena.GetTransform();
    auto& backgrounds = arena.AddComponent<game::BackgroundController>();
    backgrounds.defaultBackground = AddOn<game::Background>(world, "Background_Earth_0", root);
    manager.backgroundController = backgrounds;
    AddOn<game::AmbientTrails>(world, "AmbientTrails", root);
    AddOn<game::StickmenController>(world, "Stickmen", root);
    manager.mainCamera = AddOn<game::MainCamera>(world, "MainCamera", root);

    game::PlayerController& player = BuildPlayer(world, root, manager);
    engine::Transform* robot =
        player.playerRobot ? &player.playerRobot->GetTransform() : &player.GetTransform();
    auto& upgradeFX = AddOn<game::UpgradeFX>(world, "UpgradeFX", robot);
    upgradeFX.posWeapon = {-0.45f, 1.25f, 0.35f};
    upgradeFX.posMelee = {0.45f, 1.25f, 0.35f};
    manager.observableParent =
        AddOn<game::ObservableParent>(world, "ObservableParent", &player.GetTransform());
    player.winPosDouble = AddOn<game::PlayerWinPosDouble>(world, "PlayerWinPosDouble", root);

    auto& enemies = AddOn<game::EnemyController>(world, "Enemies", root);
    auto& first = AddOn<game::Enemy>(world, "Enemy_0", &enemies.GetTransform());
    first.id = 0;
    first.healthTotal = 1.0f;
    first.levelCompleteDelay = 1.0f;
    enemies.enemies.push_back(first);
    manager.enemyController = enemies;
    AddOn<game::CoreItemsController>(world, "CoreItems", root);
    AddOn<game::HealthBar>(world, "EnemyHealthBar", root);
    AddOn<game::WhiteNoise>(world, "WhiteNoise", root);
    AddOn<game::ReviveParticles>(world, "ReviveParticles", root);
}

}  // namespace content
