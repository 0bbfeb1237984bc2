#pragma once
// The starter pack and the VIP subscription as authored in content/data/vip.json: the starter
// pack's tile in the shop's special offers and its promotion popup, the VIP popup with its three
// subscription offers, terms and reward popups, the VIP tile in the shop's header, and the
// reward fly-in with its five cards. The table is checked whole at start-up: a damaged one stops
// the program with one line naming the file.
#include <string>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class IAP_Controller;
class IncomeVIP;
}  // namespace game

namespace content {

class TableCacheBase;

bool LoadVipTable(const std::string& folder, std::string& error);
TableCacheBase& VipTableCache();
bool ParseVipTable(const std::string& text, const std::string& what, std::string& error);

// The starter pack's tile and popup and the VIP popup and tile, wired to the shop, which
// initialises them; the popups on a canvas of their own above the screens.
void BuildVip(engine::World& world, game::IAP_Controller& shop);
// The fly-in on a canvas of its own above everything.
game::IncomeVIP& BuildIncomeVIP(engine::World& world, engine::Transform* parent);

}  // namespace content
