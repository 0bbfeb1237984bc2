#pragma once
// The outfit menu and the preview robot as authored content. The table data/customization.json
// holds the tabs, the cells of each kind (id, unlock type, price, name, picture, caption), the
// attachments with their durations and body meshes, the face textures, the colour palette (a
// texture and the tint it shows) and the cell outline colours.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefabs.h"

namespace engine {
class Material;
class Transform;
class World;
}  // namespace engine

namespace game {
class InventoryMenu;
class PlayerController;
}  // namespace game

namespace engine {
class JsonObjectReader;
}  // namespace engine

namespace content {

class TableCacheBase;

struct CustomizationTable {
    struct Tab {
        int kind = 0;
        std::string caption, unpressed, pressed;
    };
    // What an attachment carries beyond its own mesh: an object kind built on it (its pieces,
    // the texture it gives the robot) that acts when the attachment is worn.
    struct Accessory {
        struct Piece {
            std::string name;
            engine::Vector3 position;
        };
        std::string kind;  // none: a plain attachment
        std::string texture;
        engine::Color tint = engine::Color::White();
        std::vector<Piece> pieces;
    };
    struct Attachment {
        std::string name;
        float enabledDuration = 0.4f;
        float disabledDuration = 0.25f;
        int bodyId = 0;
        Accessory accessory;
    };
    struct Paint {
        std::string texture;
        engine::Color tint = engine::Color::White();
    };
    struct Cell {
        int kind = 0, id = 0, unlock = 0, price = 0;
        std::string name, picture, caption;
    };
    engine::Color colorCellLocked{0.42f, 0.44f, 0.5f, 1.0f};
    engine::Color colorCellUnlockedUnselected = engine::Color::White();
    engine::Color colorCellUnlockedSelected{1.0f, 0.78f, 0.12f, 1.0f};
    engine::Color colorDarken{0.0f, 0.0f, 0.0f, 0.6f};
    std::vector<std::string> previewAnimatorParams;
    std::vector<Tab> tabs;
    std::vector<Attachment> attachments;  // by attachment id; "None" wears nothing
    std::vector<std::string> faces;       // face texture by face id
    std::vector<Paint> colors;            // by colour id
    std::vector<Cell> cells;
    float cellWidth = 150.0f, cellHeight = 170.0f, spacingX = 12.0f, spacingY = 12.0f;
    int columns = 4;
};

// What an attachment's accessory kind is built from: its record, the attachment's name and the
// robot's paint material, which the robot, the preview and the win double share.
struct OutfitAccessoryArgs : engine::PrefabArgs {
    OutfitAccessoryArgs(const CustomizationTable::Accessory& a, std::string outfit,
                        std::shared_ptr<engine::Material> paint)
        : accessory(a), outfitName(std::move(outfit)), playerMaterial(std::move(paint)) {}
    const CustomizationTable::Accessory& accessory;
    std::string outfitName;
    std::shared_ptr<engine::Material> playerMaterial;
};

// False, with one line in `error`, when the text is not a complete customization table.
bool ParseCustomizationTable(std::string_view text, const std::string& what, CustomizationTable& out,
                             std::string& error);
// The same over a reader of the parsed text.
bool ParseCustomizationTable(engine::JsonObjectReader& root, CustomizationTable& out,
                             std::string& error);
// Reads content/data/customization.json (or the one in `folder`) and keeps it when sound.
bool LoadCustomizationTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& CustomizationTableCache();
// The game's own table, read on first use; empty (logged) when it cannot be read.
const CustomizationTable& CurrentCustomizationTable();

// The menu with its drag area under `root`, and the spray button on the inventory panel; the
// menu's panel (tabs, pools, cells, templates, name field) is handed to the menu to build on
// its first need.
void BuildCustomizationMenu(engine::World& world, engine::Transform* root, game::InventoryMenu& inventory);
// The preview robot beside the player's robot, its attachments, faces and colours.
void BuildPlayerCustomizer(engine::World& world, game::PlayerController& player);

}  // namespace content
