#include "content/scene/Builders.h"
#include "engine/animation/AnimationCurve.h"
#include "game/battle/GameManager.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/InventoryMenu.h"
#include "game/ui/OopsMsg.h"

namespace content {

// Authored inactive: the start-up switches it on.
void BuildInventory(engine::World& world, game::GameManager& manager) {
    engine::GameObject& inventory = world.CreateObject("InventorySystem");
    inventory.SetActive(false);
    auto& menu = AddOn<game::InventoryMenu>(world, "InventoryMenu", &inventory.GetTransform());
    menu.oopsMsg = game::OopsMsg::inst;  // the canvas's toast, registered when it was built
    manager.inventoryMenu = menu;
    auto& slots = AddOn<game::EquipSlotsController>(world, "EquipSlotsController", &inventory.GetTransform());
    // Up to its peak a third of the way in, then back: the slots' and counters' small pop.
    slots.curve_slotApplyItem = {
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.35f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    AddOn<game::EquipItemScreen>(world, "EquipItemScreen", &inventory.GetTransform());
    AddOn<game::CustomizationMenu>(world, "CustomizationMenu", &inventory.GetTransform());
    manager.go_inventorySystem = inventory;
}

}  // namespace content
