#pragma once
// The inventory's screens: the sliding panel with the card list and the flask button, the
// merge panel with its slots and preview rows, the item screen with its spec rows, the two
// small effects, and the upgrade-card pictures. Layout, colours and curves are authored here.
#include <string>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class GameManager;
class InventoryMenu;
}  // namespace game

namespace content {

class TableCacheBase;

// Reads content/data/inventory.json (or the one in `folder`) and keeps it when sound.
bool LoadInventoryTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& InventoryTableCache();
bool ParseInventoryTable(const std::string& text, const std::string& what, std::string& error);

// The parts drawn under the inventory panel (list, merge panel, flask), before the slots.
void BuildInventoryPanel(engine::World& world, engine::Transform* root, game::InventoryMenu& menu);
// The item screen and the effects, over everything else of the inventory.
void BuildItemScreen(engine::World& world, engine::Transform* root, game::InventoryMenu& menu);
// The four card pictures, one per card kind, under the card controller.
void BuildUpgradeCardPictures(engine::World& world, game::GameManager& manager);

}  // namespace content
