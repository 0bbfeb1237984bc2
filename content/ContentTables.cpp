/*
 * Finds, reads and loads the authored tables. One folder is remembered for the whole program;
 * LoadTable joins it with a table's name, reads the file within the size limit and passes the text
 * to that table's parser. ContentTableList pairs each file name with the function that gives its
 * cache, and LoadContentTables walks that list in order, stopping at the first failure so that
 * error describes that one.
 */
#include "content/ContentTables.h"

#include "content/ArenaContent.h"
#include "content/BossContent.h"
#include "content/CameraContent.h"
#include "content/CustomizationContent.h"
#include "content/DailyContent.h"
#include "content/EnemyContent.h"
#include "content/EquipmentContent.h"
#include "content/HerdContent.h"
#include "content/InventoryContent.h"
#include "content/KitContent.h"
#include "content/LeagueRobotContent.h"
#include "content/LeagueTable.h"
#include "content/LootBoxesContent.h"
#include "content/MenuExtrasContent.h"
#include "content/ParticleLooksContent.h"
#include "content/PropShapesContent.h"
#include "content/PlanetsContent.h"
#include "content/PlayerRobotContent.h"
#include "content/ShopContent.h"
#include "content/TableCache.h"
#include "content/VipContent.h"
#include "content/TutorialContent.h"
#include "content/WeaponsContent.h"
#include "engine/platform/SmallFile.h"

namespace content {

namespace {

std::string& Folder() {
    // Created on the first call, so the folder can be used even while other statics are being set
    // up.
    static std::string folder;
    return folder;
}

}  // namespace

void SetContentFolder(const std::string& folder) {
    Folder() = folder.empty() ? std::string(VELKARON_CONTENT_DIR) : folder;
}

const std::string& ContentFolder() {
    // With no folder chosen yet, the built-in one is set here. The returned reference is to the
    // shared string, so a later SetContentFolder shows through it.
    if (Folder().empty()) SetContentFolder("");
    return Folder();
}

engine::JsonObjectReader TableReader(std::string_view text, const std::string& what) {
    engine::JsonObjectReader reader(text, what, false);
    // Set before the reader is handed out, so a caller can't read without the bound; the overload
    // for a parsed document applies the same one.
    reader.LimitObjects(kMaxTableObjects);
    return reader;
}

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

bool LoadTable(const std::string& folder, const char* name, const char* kind, const TableParser& parse,
               std::string& error) {
    const std::string path = (folder.empty() ? ContentFolder() : folder) + "/" + name;
    std::string text, why;
    if (!ReadTableFile(path, text, why)) {
        // The message is kind, path and reason in a row, beginning for example "the camera table
        // data/camera.json".
        error = std::string(kind) + " " + path + " " + why;
        return false;
    }
    return parse(text, std::string(kind) + " " + path, error);
}

bool ContentTable::load(const std::string& folder, std::string& error) const {
    // The cache is fetched through its function at the time of the call, so building the list
    // touches no cache.
    return cache().Load(folder, error);
}

bool ContentTable::check(std::shared_ptr<const nlohmann::json> document, const std::string& what,
                         std::string& error) const {
    return cache().Check(std::move(document), what, error);
}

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
    // Set before any table is read, so the choice stays in force even when loading fails.
    SetContentFolder(folder);
    // Tables ahead of the failing one have already been loaded by then, and those after it aren't
    // tried.
    for (const ContentTable& table : ContentTableList())
        if (!table.load(folder, error)) return false;
    return true;
}

}  // namespace content
