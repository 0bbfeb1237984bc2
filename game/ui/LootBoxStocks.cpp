/*
 * Each call ends in exactly one place, a buy panel or PrefsLootBoxes, so a win is not counted
 * twice.
 */
#include "game/ui/LootBoxStocks.h"

#include "game/core/save/PrefsLootBoxes.h"
#include "game/lootboxes/LootBoxSM_buyAdvanced.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxSM_buyUltra.h"

namespace game {

void LootBoxStocks::Add(LootBoxType type, int quantity, bool write) {
    LootBoxSubMenu* panel = nullptr;
    if (type == LootBoxType::SIMPLE) panel = LootBoxSM_buySimple::inst.Get();
    if (type == LootBoxType::ULTRA) panel = LootBoxSM_buyUltra::inst.Get();
    if (type == LootBoxType::ADVANCED) panel = LootBoxSM_buyAdvanced::inst.Get();
    // Also null for a type other than the three above, which then goes to the saved count.
    if (panel)
        panel->AddLootBoxes(quantity, write);
    else
        PrefsLootBoxes::AddLootBoxesOfTypeQuantity(type, quantity, write);
}

}  // namespace game
