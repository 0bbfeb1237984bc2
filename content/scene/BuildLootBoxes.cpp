#include "content/LootBoxesContent.h"
#include "content/scene/Builders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/lootboxes/LootBoxesMenuController.h"

namespace content {

// Authored inactive: the start-up switches it on.
void BuildLootBoxes(engine::World& world, game::GameManager& manager) {
    engine::GameObject& lootBoxes = world.CreateObject("LootBoxesMenu");
    lootBoxes.SetActive(false);
    auto& rect = lootBoxes.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    lootBoxes.AddComponent<engine::Canvas>();
    auto& menu =
        AddOn<game::LootBoxesMenuController>(world, "LootBoxesMenuController", &lootBoxes.GetTransform());
    // Degrees: a quick tilt one way, a smaller one back, at rest by the end.
    menu.curve_btnsShake_fx = {{0.0f, 0.0f, 0.0f, 0.0f},
                               {0.2f, 9.0f, 0.0f, 0.0f},
                               {0.45f, -6.0f, 0.0f, 0.0f},
                               {0.7f, 3.0f, 0.0f, 0.0f},
                               {1.0f, 0.0f, 0.0f, 0.0f}};
    manager.lootBoxesMenuController = menu;
    BuildLootBoxPanels(world, &lootBoxes.GetTransform(), menu);
    manager.go_lootBoxesMenu = lootBoxes;

    // The boxes' stage in front of the garage, where the camera rig turns to open them.
    auto& scene = AddOn<game::LootBoxSceneController>(world, "LootBoxScene", nullptr);
    scene.GetTransform().localPosition = {0.0f, 0.0f, 3.0f};
}

}  // namespace content
