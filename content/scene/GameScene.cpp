#include "content/scene/GameScene.h"

#include "content/battle/ParticleLooksContent.h"
#include "content/battle/PropShapesContent.h"
#include "content/scene/Builders.h"
#include "content/ui/TutorialContent.h"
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
