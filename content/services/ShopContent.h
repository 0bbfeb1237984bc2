#pragma once
// The shop as authored in content/data/shop.json: its offers (how each is paid, its price,
// store product, amount and analytics event), its sections and tiles, the decorations and
// labels, the combo offer and its claim button on the planet map, the skip-it flash, and the
// look and lengths of the store's and advert service's own panels. The table is checked whole
// at start-up: a damaged one stops the program with one line naming the file.
#include <string>

namespace engine {
class ServicePanels;
class Transform;
class World;
}  // namespace engine

namespace game {
class IAP_Controller;
class SkipitFX;
}  // namespace game

namespace content {

class TableCacheBase;

// Reads content/data/shop.json (or the one in `folder`) and keeps it when sound.
bool LoadShopTable(const std::string& folder, std::string& error);
TableCacheBase& ShopTableCache();
bool ParseShopTable(const std::string& text, const std::string& what, std::string& error);

// The shop's screen on a canvas of its own (under the tab bar, lifted over the end-of-fight
// screens in priority mode), with every offer wired to the controller, and the combo's claim
// button on `gui`, the canvas of the planet map.
game::IAP_Controller& BuildShop(engine::World& world, engine::Transform* gui);
// The full-screen flash of a skip-it ticket, on `canvas`.
game::SkipitFX& BuildSkipitFX(engine::World& world, engine::Transform* canvas);
// The store's and advert service's panels with the authored look; the local services take the
// authored advert lengths and the deferred payment's delay.
engine::ServicePanels& BuildServicePanels(engine::World& world, engine::Transform* parent);

}  // namespace content
