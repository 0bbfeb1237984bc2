#pragma once
// The equipment catalogue and the inventory's equipment objects. The catalogue is authored
// data in data/equipment.json: the rarity tables, the card decorations and, by item kind, every
// item template with its specs. The program reads it before it builds the scene and stops
// when it is missing or damaged; the scene then assembles the pools with their template cards,
// the five slots and the total-damage badge from it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "game/battle/equipment/EquipType.h"
#include "game/battle/equipment/EquipmentSpec.h"
#include "game/core/TransformValues.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class InventoryMenu;
}

namespace engine {
class JsonObjectReader;
}  // namespace engine

namespace content {

class TableCacheBase;

struct RarityRecord {
    std::string name;
    std::string sprite;
    engine::Color color = engine::Color::White();
};

// Where each decoration sits on a card (canvas units from the card's centre).
struct CardDecorationLayout {
    std::vector<std::string> kindIcons;  // by EquipType
    float kindIconX = 0, kindIconY = 0;
    float levelLabelX = 0, levelLabelY = 0;
    float upgradeBadgeX = 0, upgradeBadgeY = 0;
    float newItemBadgeX = 0, newItemBadgeY = 0;
    float equippedMarkerX = 0, equippedMarkerY = 0;
    float mergeUnavailableX = 0, mergeUnavailableY = 0;
};

struct ItemTemplateRecord {
    int Item_Unique_ID = -1;
    std::string itemName;
    int Price = 0;
    bool twoHandsWeapon = false;
    std::string equipment;  // the class of its robot-side component
    std::string picture;    // the card's picture sprite
    std::vector<game::TransformValues> camSpecifiedPositions;
    std::vector<game::EquipmentSpec> upgradeableSpecs;
};

struct EquipmentPoolRecord {
    game::EquipType eqType = game::EquipType::WEAPON_MEELE;
    std::vector<ItemTemplateRecord> items;
};

struct EquipmentCatalogue {
    std::vector<RarityRecord> rarities;
    CardDecorationLayout decorations;
    std::vector<EquipmentPoolRecord> pools;
};

// False, with one line in `error`, when the text is not a complete and consistent catalogue;
// `label` names the source in that line.
bool ParseEquipmentCatalogue(std::string_view text, const std::string& label, EquipmentCatalogue& out,
                             std::string& error);
// The same over a reader of the parsed text.
bool ParseEquipmentCatalogue(engine::JsonObjectReader& root, EquipmentCatalogue& out,
                             std::string& error);
// Reads equipment.json from `dataDir` (empty: the game's own data folder) and keeps it for the
// scene. False, with one line in `error`, when it cannot be read or is damaged.
bool LoadEquipmentCatalogue(const std::string& dataDir, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& EquipmentCatalogueCache();
// The catalogue the scene builds from: the one loaded, else the game's own, read on first use.
// None (logged) when that cannot be read.
const EquipmentCatalogue* CurrentEquipmentCatalogue();

// The pools with their templates, the list and merge panel, the slots and the badge, under the
// inventory's root and wired to its menu.
void BuildEquipment(engine::World& world, engine::Transform* inventoryRoot, game::InventoryMenu& menu);

}  // namespace content
