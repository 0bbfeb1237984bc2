/*
 * Starts a game scene and walks the equipment pools by index, comparing the component built for
 * each weapon and shield with the catalogue record of the same Item_Unique_ID. The item list and
 * the component list run in parallel, index p standing for the same item in both. Armour is passed
 * over.
 */
#include "content/battle/WeaponsContent.h"

#include <gtest/gtest.h>

#include "content/inventory/EquipmentContent.h"
#include "game/battle/AbstractEquipment.h"
#include "game/battle/WeaponMinigun.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "support/GameSceneFixture.h"

TEST(WeaponsContent, EveryWeaponAndShieldGetsTheComponentItsCatalogueEntryNames) {
    // Made before the fixture, so lines logged while the scene starts are captured for the last
    // check.
    LogCapture log;
    GameSceneFixture game;
    const content::EquipmentCatalogue* catalogue = content::CurrentEquipmentCatalogue();
    ASSERT_NE(catalogue, nullptr);
    const game::EquipTypePoolsController& pools = *game::EquipTypePoolsController::inst;
    int wired = 0;
    for (int p = 0; p < pools.abstractEquipmentFromPrefabs.Count(); ++p) {
        const game::EquipItem* item = pools.itemsPrefabs[static_cast<size_t>(p)].Get();
        ASSERT_NE(item, nullptr);
        if (item->equipType == game::EquipType::ARMOUR_TOP ||
            item->equipType == game::EquipType::ARMOUR_BOTTOM)
            continue;
        const game::AbstractEquipment* component = pools.abstractEquipmentFromPrefabs[p].Get();
        ASSERT_NE(component, nullptr) << item->itemName;
        for (const content::EquipmentPoolRecord& pool : catalogue->pools)
            for (const content::ItemTemplateRecord& record : pool.items)
                if (record.Item_Unique_ID == item->Item_Unique_ID) {
                    EXPECT_EQ(component->GetGameObject().name, record.equipment);
                }
        ++wired;
    }
    // Without this count, an empty pool would pass with nothing compared.
    EXPECT_EQ(wired, 15);
    EXPECT_FALSE(log.Contains("weapons.json"));
}
