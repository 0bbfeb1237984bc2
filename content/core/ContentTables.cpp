/*
 * Keeps the content folder and the list of authored tables, and gives the table code its shared
 * way of reading files. A full load sets the folder, then goes through the list and asks each
 * table's cache to load itself. LoadTable does the common part of such a load: it finds the path,
 * reads the text within a size limit and passes it to the table's own parser.
 */
#include "content/core/ContentTables.h"

#include "content/battle/ArenaContent.h"
#include "content/battle/CameraContent.h"
#include "content/battle/ParticleLooksContent.h"
#include "content/battle/PlayerRobotContent.h"
#include "content/battle/PropShapesContent.h"
#include "content/battle/WeaponsContent.h"
#include "content/core/TableCache.h"
#include "content/enemies/BossContent.h"
#include "content/enemies/EnemyContent.h"
#include "content/enemies/HerdContent.h"
#include "content/enemies/LeagueRobotContent.h"
#include "content/inventory/CustomizationContent.h"
#include "content/inventory/EquipmentContent.h"
#include "content/inventory/InventoryContent.h"
#include "content/lootboxes/LootBoxesContent.h"
#include "content/meta/DailyContent.h"
#include "content/meta/LeagueTable.h"
#include "content/planets/PlanetsContent.h"
#include "content/services/KitContent.h"
#include "content/services/ShopContent.h"
#include "content/services/VipContent.h"
#include "content/ui/MenuExtrasContent.h"
#include "content/ui/TutorialContent.h"
#include "engine/platform/SmallFile.h"

namespace content {

namespace {

// A static inside a function is built on first use, so the folder can be asked for even while
// other globals are still being initialised.
std::string& Folder() {
    static std::string folder;
    return folder;
}

}  // namespace

void SetContentFolder(const std::string& folder) {
    Folder() = folder.empty() ? std::string(VELKARON_CONTENT_DIR) : folder;
}

// Fills in the default when nobody has set a folder yet. The reference shows the current folder,
// so a later SetContentFolder changes what it reads.
const std::string& ContentFolder() {
    if (Folder().empty()) SetContentFolder("");
    return Folder();
}

engine::JsonObjectReader TableReader(std::string_view text, const std::string& what) {
    engine::JsonObjectReader reader(text, what, false);
    reader.LimitObjects(kMaxTableObjects);
    return reader;
}

// Shares ownership of an already parsed document and sets the same object limit as the text form,
// so neither way in is more lenient.
engine::JsonObjectReader TableReader(std::shared_ptr<const nlohmann::json> document, const std::string& what) {
    engine::JsonObjectReader reader(std::move(document), what, false);
    reader.LimitObjects(kMaxTableObjects);
    return reader;
}

bool ReadTableFile(const std::string& path, std::string& text, std::string& error) {
    return engine::SmallFile::Read(path, kMaxTableBytes, text, error);
}

bool ReadTableFile(const std::string& path, std::string& text) {
    std::string error;
    return ReadTableFile(path, text, error);
}

// With kind "weapons table", folder "data" and name "weapons.json", a failed read gives "weapons
// table data/weapons.json" followed by the reason. The parser receives the same prefix, to name
// the table in its own errors.
bool LoadTable(const std::string& folder, const char* name, const char* kind, const TableParser& parse,
               std::string& error) {
    const std::string path = (folder.empty() ? ContentFolder() : folder) + "/" + name;
    std::string text, why;
    if (!ReadTableFile(path, text, why)) {
        error = std::string(kind) + " " + path + " " + why;
        return false;
    }
    return parse(text, std::string(kind) + " " + path, error);
}

bool ContentTable::load(const std::string& folder, std::string& error) const {
    return cache().Load(folder, error);
}

bool ContentTable::check(std::shared_ptr<const nlohmann::json> document, const std::string& what,
                         std::string& error) const {
    return cache().Check(std::move(document), what, error);
}

// Each entry holds a function that returns the cache, not the cache itself, so building the list
// touches none of them. The order here is the load order.
const std::vector<ContentTable>& ContentTableList() {
    static const std::vector<ContentTable> tables = {
        {"equipment.json", EquipmentCatalogueCache},
        {"player_robot.json", PlayerRobotTableCache},
        {"enemies.json", EnemyTableCache},
        {"bosses.json", BossTableCache},
        {"league_robot.json", LeagueRobotTableCache},
        {"herd.json", HerdTableCache},
        {"weapons.json", WeaponsTableCache},
        {"arena.json", ArenaTableCache},
        {"camera.json", CameraTableCache},
        {"tutorial.json", TutorialTableCache},
        {"inventory.json", InventoryTableCache},
        {"menu.json", MenuTableCache},
        {"customization.json", CustomizationTableCache},
        {"planets.json", PlanetsTableCache},
        {"lootboxes.json", LootBoxTableCache},
        {"daily.json", DailyTableCache},
        {"shop.json", ShopTableCache},
        {"league.json", LeagueTableCache},
        {"particles.json", ParticleLooksTableCache},
        {"props.json", PropShapesTableCache},
        {"vip.json", VipTableCache},
        {"kit.json", KitTableCache},
    };
    return tables;
}

bool LoadContentTables(const std::string& folder, std::string& error) {
    // Set before the loop, because an empty `folder` makes LoadTable fall back on ContentFolder().
    SetContentFolder(folder);
    // Stops at the first table that fails, so `error` speaks of that one and later tables are not
    // tried.
    for (const ContentTable& table : ContentTableList())
        if (!table.load(folder, error)) return false;
    return true;
}

}  // namespace content
