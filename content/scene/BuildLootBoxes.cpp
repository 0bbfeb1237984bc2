#include "content/scene/Builders.h"
#include "game/battle/GameManager.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/LootBoxSM_buyAdvanced.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxSM_buyUltra.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/lootboxes/LootBoxesMenuController.h"

namespace content {

// Authored inactive: the start-up switches it on.
void BuildLootBoxes(engine::World& world, game::GameManager& manager) {
    engine::GameObject& lootBoxes = world.CreateObject("LootBoxesMenu");
    lootBoxes.SetActive(false);
    auto& menu =
        AddOn<game::LootBoxesMenuController>(world, "LootBoxesMenuController", &lootBoxes.GetTransform());
    // Degrees: a quick tilt one way, a smaller one back, at rest by the end.
    menu.curve_btnsShake_fx = {{0.0f, 0.0f, 0.0f, 0.0f},
                               {0.2f, 9.0f, 0.0f, 0.0f},
                               {0.45f, -6.0f, 0.0f, 0.0f},
                               {0.7f, 3.0f, 0.0f, 0.0f},
                               {1.0f, 0.0f, 0.0f, 0.0f}};
    manager.lootBoxesMenuController = menu;
    AddOn<game::LootBoxSM_buySimple>(world, "LootBoxSM_buySimple", &lootBoxes.GetTransform());
    AddOn<game::LootBoxSM_buyAdvanced>(world, "LootBoxSM_buyAdvanced", &lootBoxes.GetTransform());
    AddOn<game::LootBoxSM_buyUltra>(world, "LootBoxSM_buyUltra", &lootBoxes.GetTransform());
    AddOn<game::GridLootCollector>(world, "GridLootCollector", &lootBoxes.GetTransform()).curve_outBack = {
        {0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    manager.go_lootBoxesMenu = lootBoxes;

    // The boxes' stage in front of the garage, where the camera rig turns to open them.
    auto& scene = AddOn<game::LootBoxSceneController>(world, "LootBoxScene", nullptr);
    scene.GetTransform().localPosition = {0.0f, 0.0f, 3.0f};
}

}  // namespace content
