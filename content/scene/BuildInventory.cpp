#include "content/EquipmentContent.h"
#include "content/scene/Builders.h"
#include "game/battle/GameManager.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/InventoryMenu.h"
#include "game/ui/OopsMsg.h"

namespace content {

// Authored inactive: the start-up switches it on.
void BuildInventory(engine::World& world, game::GameManager& manager) {
    engine::GameObject& inventory = world.CreateObject("InventorySystem");
    inventory.SetActive(false);
    auto& inventoryMenu = AddOn<game::InventoryMenu>(world, "InventoryMenu", &inventory.GetTransform());
    manager.inventoryMenu = inventoryMenu;
    inventoryMenu.oopsMsg = game::OopsMsg::inst;  // the canvas's toast, registered when it was built
    AddOn<game::EquipItemScreen>(world, "EquipItemScreen", &inventory.GetTransform());
    AddOn<game::CustomizationMenu>(world, "CustomizationMenu", &inventory.GetTransform());
    BuildEquipment(world, &inventory.GetTransform(), inventoryMenu);
    manager.go_inventorySystem = inventory;
}

}  // namespace content
