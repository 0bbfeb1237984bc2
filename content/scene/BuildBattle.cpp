#include "content/EnemyContent.h"
#include "content/scene/Builders.h"
#include "game/battle/AmbientTrails.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/EnemyHitAddVFX.h"
#include "game/battle/GameManager.h"
#include "game/battle/HealthBar.h"
#include "game/battle/KaboomFx.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/battle/PunchFX.h"
#include "game/battle/ReviveParticles.h"
#include "game/battle/StickmenController.h"
#include "game/battle/StunnedEffect.h"
#include "game/battle/UpgradeFX.h"
#include "game/battle/WhiteNoise.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/CoreTargetHint.h"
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

    auto& player = AddOn<game::PlayerController>(world, "Player", root);
    player.playerRobot = AddOn<game::PlayerRobot>(world, "PlayerRobot", &player.GetTransform());
    auto& upgradeFX = AddOn<game::UpgradeFX>(world, "UpgradeFX", &player.playerRobot->GetTransform());
    upgradeFX.posWeapon = {-0.45f, 1.25f, 0.35f};
    upgradeFX.posMelee = {0.45f, 1.25f, 0.35f};
    manager.playerController = player;
    manager.observableParent =
        AddOn<game::ObservableParent>(world, "ObservableParent", &player.GetTransform());
    AddOn<game::PlayerWinPosDouble>(world, "PlayerWinPosDouble", root);

    manager.enemyController = BuildEnemies(world, root);
    AddOn<game::CoreItemsController>(world, "CoreItems", root);
    AddOn<game::HealthBar>(world, "EnemyHealthBar", root);
    AddOn<game::WhiteNoise>(world, "WhiteNoise", root);
    AddOn<game::ReviveParticles>(world, "ReviveParticles", root);
    AddOn<game::StunnedEffect>(world, "StunnedEffect", root);
    AddOn<game::KaboomFx>(world, "KaboomFx", root);
    AddOn<game::EnemyHitAddVFX>(world, "EnemyHitAddVFX", root);
    AddOn<game::PunchFX>(world, "PunchFX", &player.GetTransform()).GetTransform().localPosition = {
        0.0f, 2.75f, 2.0f};
    AddOn<game::CoreTargetHint>(world, "CoreTargetHint", root);
}

}  // namespace content
