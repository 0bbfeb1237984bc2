#pragma once
// The authored parts of the main menu's tabs beyond their frame: each tab's glow (where reward
// flights land), the wiggle curve, the badges and their texts, and the loot-box tab's tooltip.
namespace engine {
class World;
}

namespace game {
class MM_Btn_IAP;
class MM_Btn_Inventory;
class MM_Btn_Missions;
class MM_Btn_Lootboxes;
class MM_Btn_PVP;
}  // namespace game

namespace content {

struct MenuTabs {
    game::MM_Btn_IAP& shop;
    game::MM_Btn_Inventory& inventory;
    game::MM_Btn_Missions& missions;
    game::MM_Btn_Lootboxes& lootboxes;
    game::MM_Btn_PVP& league;
};

// Before the tabs' Init: the badges start hidden.
void BuildTabBadges(engine::World& world, const MenuTabs& tabs);

}  // namespace content
