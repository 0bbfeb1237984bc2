/*
 * Builds the inventory's object tree and hands its menu and root to the manager. The menu
 * component is made before the screens, because the panel, customization, equipment and item
 * builders each take it as an argument.
 */
#include "content/inventory/CustomizationContent.h"
#include "content/inventory/EquipmentContent.h"
#include "content/inventory/InventoryContent.h"
#include "content/scene/Builders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/InventoryMenu.h"
#include "game/ui/OopsMsg.h"

namespace content {

// Authored inactive: the start-up switches it on.
void BuildInventory(engine::World& world, game::GameManager& manager) {
    engine::GameObject& inventory = world.CreateObject("InventorySystem");
    // Switched off before anything is added, so the parts below are put together under an inactive
    // root.
    inventory.SetActive(false);
    // Its own canvas, over the menu's.
    auto& rect = inventory.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    inventory.AddComponent<engine::Canvas>();
    auto& inventoryMenu = AddOn<game::InventoryMenu>(world, "InventoryMenu", &inventory.GetTransform());
    manager.inventoryMenu = inventoryMenu;
    // BuildUi, which builds that toast, therefore has to run before this function.
    inventoryMenu.oopsMsg = game::OopsMsg::inst;  // the canvas's toast, registered when it was built
    BuildInventoryPanel(world, &inventory.GetTransform(), inventoryMenu);
    BuildCustomizationMenu(world, &inventory.GetTransform(), inventoryMenu);
    BuildEquipment(world, &inventory.GetTransform(), inventoryMenu);
    BuildItemScreen(world, &inventory.GetTransform(), inventoryMenu);
    BuildUpgradeCardPictures(world, manager);
    // The manager keeps the root too, as switching it on shows the whole tree.
    manager.go_inventorySystem = inventory;
}

}  // namespace content
