/*
 * Assembles the fight under one Arena object, passing what the earlier steps make on to the
 * manager and the later steps.
 */
#include "content/battle/CameraContent.h"
#include "content/battle/PlayerRobotContent.h"
#include "content/enemies/EnemyContent.h"
#include "content/scene/Builders.h"
#include "content/ui/CoresContent.h"
#include "game/battle/GameManager.h"
#include "game/battle/HealthBar.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/CountersGUI.h"

namespace content {

void BuildBattle(engine::World& world, game::GameManager& manager) {
    engine::GameObject& arena = world.CreateObject("Arena");
    engine::Transform* root = &arena.GetTransform();
    BuildArena(world, manager, root);
    BuildCameraRig(world, root, manager);

    // The player comes before the effects, which hang the upgrade flash on its robot and give it
    // its double for the win scene.
    game::PlayerController& player = BuildPlayer(world, root, manager);

    manager.enemyController = BuildEnemies(world, root);
    // The counters belong to the interface, so that must be built first if the core items are to
    // get their display; without counters they receive null.
    const game::CountersGUI* counters = manager.countersGUI.Get();
    BuildCoreItems(world, root, counters ? counters->coresGUI.Get() : nullptr);
    BuildEnemyHealthBar(world, root);
    BuildFightEffects(world, root, player);
    BuildCoreTargetHint(world, root);
}

}  // namespace content
