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
#include "content/LeagueRobotContent.h"
#include "content/LeagueTable.h"
#include "content/LootBoxesContent.h"
#include "content/MenuExtrasContent.h"
#include "content/PlanetsContent.h"
#include "content/PlayerRobotContent.h"
#include "content/ShopContent.h"
#include "content/VipContent.h"
#include "content/TutorialContent.h"
#include "content/WeaponsContent.h"
#include "engine/platform/SmallFile.h"

namespace content {

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

}  // namespace

void SetContentFolder(const std::string& folder) {
    Folder() = folder.empty() ? std::string(VELKARON_CONTENT_DIR) : folder;
}

const std::string& ContentFolder() {
    if (Folder().empty()) SetContentFolder("");
    return Folder();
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
        error = std::string(kind) + " " + path + " " + why;
        return false;
    }
    return parse(text, std::string(kind) + " " + path, error);
}

const std::vector<ContentTable>& ContentTableList() {
    static const std::vector<ContentTable> tables = {
        {"equipment.json", LoadEquipmentCatalogue},
        {"player_robot.json", LoadPlayerRobotTable},
        {"enemies.json", LoadEnemyTable},
        {"bosses.json", LoadBossTable},
        {"league_robot.json", LoadLeagueRobotTable},
        {"herd.json", LoadHerdTable},
        {"weapons.json", LoadWeaponsTable},
        {"arena.json", LoadArenaTable},
        {"camera.json", LoadCameraTable},
        {"tutorial.json", LoadTutorialTable},
        {"inventory.json", LoadInventoryTable},
        {"menu.json", LoadMenuTable},
        {"customization.json", LoadCustomizationTable},
        {"planets.json", LoadPlanetsTable},
        {"lootboxes.json", LoadLootBoxTable},
        {"daily.json", LoadDailyTable},
        {"shop.json", LoadShopTable},
        {"league.json", LoadLeagueTable},
        {"vip.json", LoadVipTable},
    };
    return tables;
}

bool LoadContentTables(const std::string& folder, std::string& error) {
    SetContentFolder(folder);
    for (const ContentTable& table : ContentTableList())
        if (!table.load(folder, error)) return false;
    return true;
}

}  // namespace content
