#include "content/scene/GameScene.h"

#include "content/battle/ParticleLooksContent.h"
#include "content/battle/PropShapesContent.h"
#include "content/scene/Builders.h"
#include "content/ui/TutorialContent.h"
#include "game/battle/GameManager.h"

namespace content {

void BuildGameScene(engine::World& world) {
    const KeptServices kept = FindKeptServices(world);
    // First, so that every effect and prop built from here on is given its look.
    UseParticleLooks();
    UsePropShapes();
    game::GameManager& manager = BuildCore(world);
    BuildUi(world, manager);
    BuildInventory(world, manager);
    WireTutorialItems(world, manager);
    BuildLootBoxes(world, manager);
    BuildBattle(world, manager);
    engine::Transform& metaRoot = BuildMeta(world, manager);
    BuildServices(world, manager, metaRoot, kept);
    WireMenuTutorials(world, manager);
    // Last, so that the manager's start-up finds every object of the scene in place.
    manager.GetGameObject().SetActive(true);
}

}  // namespace content
