#include "content/GameScene.h"

#include "content/ParticleLooksContent.h"
#include "content/PropShapesContent.h"
#include "content/TutorialContent.h"
#include "content/scene/Builders.h"
#include "game/battle/GameManager.h"

namespace content {

void BuildGameScene(engine::World& world) {
    // First, so that every effect and prop built from here on is given its look.
    UseParticleLooks();
    UsePropShapes();
    game::GameManager& manager = BuildCore(world);
    BuildUi(world, manager);
    BuildInventory(world, manager);
    WireTutorialItems(world);
    BuildLootBoxes(world, manager);
    BuildBattle(world, manager);
    engine::Transform& metaRoot = BuildMeta(world, manager);
    BuildServices(world, manager, metaRoot);
    WireMenuTutorials(world);
    // Last, so that the manager's start-up finds every object of the scene in place.
    manager.GetGameObject().SetActive(true);
}

}  // namespace content
