/*
 * Stores held loot boxes, their guarantee counters, rewards waiting for the menu and patrol
 * earnings in PlayerPrefs. Box counts are read through a bound, and both setting and adding end in
 * SetLootBoxesOfTypeQuantity, which emits OnLootBoxesChanged. Pending rewards are packed as
 * dot-separated numbers in one string for each kind of reward, and are read back as a tuple of
 * zeros when the record can't be parsed.
 */
#include "game/core/save/PrefsLootBoxes.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"

namespace game {
using engine::PlayerPrefs;

// ---------------------------------------------------------------- loot boxes, rewards, patrol

int PrefsLootBoxes::GetLootBoxesOfTypeQuantity(LootBoxType lootBoxType) {
    // The upper limit is inclusive: 10000 boxes read as 10000, but 10001 read as 0.
    return ReadBounded(Key(LOOT_BOXES_OF_TYPE, I(lootBoxType)), 0, 0, MAX_LOOT_BOXES_OF_TYPE);
}
void PrefsLootBoxes::SetLootBoxesOfTypeQuantity(LootBoxType lootBoxType, int quantity, bool write) {
    WriteInt(Key(LOOT_BOXES_OF_TYPE, I(lootBoxType)), quantity, write);
    // Emitted after the store is updated, so a listener that reads the quantity gets the new one.
    // It goes out even when write is false or the count is unchanged.
    OnLootBoxesChanged.Emit(lootBoxType);
}
void PrefsLootBoxes::AddLootBoxesOfTypeQuantity(LootBoxType lootBoxType, int quantityToAdd, bool write) {
    // Saturating keeps a huge addition from wrapping to a negative number before the clamp.
    // Holding 9990 and adding 50 gives 10040, stored as 10000; holding 3 and adding -5 stores 0.
    // Without the upper clamp the total would read back as none.
    const int sum = SaturatingAdd(GetLootBoxesOfTypeQuantity(lootBoxType), quantityToAdd);
    SetLootBoxesOfTypeQuantity(lootBoxType, std::clamp(sum, 0, MAX_LOOT_BOXES_OF_TYPE), write);
}
int PrefsLootBoxes::GetGuaranteeItemIDforLBtype(LootBoxType lootBoxType) {
    // -1 means that no guaranteed item is stored for this type, which keeps it apart from an item
    // with id 0.
    return PlayerPrefs::GetInt(Key(GUARANTEE_ITEM_ID_FOR_LBTYPE, I(lootBoxType)), -1);
}
void PrefsLootBoxes::SetGuaranteeItemIDforLBtype(LootBoxType lootBoxType, int itemID) {
    WriteInt(Key(GUARANTEE_ITEM_ID_FOR_LBTYPE, I(lootBoxType)), itemID, true);
}
int PrefsLootBoxes::GetGuaranteeStepsLeftForLBtype(LootBoxType lootBoxType) {
    return PlayerPrefs::GetInt(Key(GUARANTEE_STEPS_LEFT_FOR_LBTYPE, I(lootBoxType)), -1);
}
void PrefsLootBoxes::SetGuaranteeStepsLeftForLBtype(LootBoxType lootBoxType, int stepsLeft) {
    WriteInt(Key(GUARANTEE_STEPS_LEFT_FOR_LBTYPE, I(lootBoxType)), stepsLeft, true);
}
int PrefsLootBoxes::LastTimeOpenedLootBoxes_get() {
    return PlayerPrefs::GetInt(LAST_TIME_OPENED_LB, 0);
}
void PrefsLootBoxes::LastTimeOpenedLootBoxes_set(int value) {
    WriteInt(LAST_TIME_OPENED_LB, value, true);
}

void PrefsLootBoxes::UpCardsRewardToShow_Set(int cardsMeele, int cardsGun, int cardsShield, int cardsArmour) {
    // The order is melee, gun, shield, armour, and UpCardsRewardToShow_Get relies on it: 3, 0, 1,
    // 2 becomes 3.0.1.2.
    PlayerPrefs::SetString(IN_MENU_UPCARDS_REWARD_TO_SHOW,
                           fmt::format("{}.{}.{}.{}", cardsMeele, cardsGun, cardsShield, cardsArmour));
    PlayerPrefs::Save();
}
std::tuple<int, int, int, int> PrefsLootBoxes::UpCardsRewardToShow_Get() {
    const auto r = ParseRecord<4>(TakeRecord(IN_MENU_UPCARDS_REWARD_TO_SHOW));
    if (!r) return {0, 0, 0, 0};
    return {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
}
void PrefsLootBoxes::UpCardsRewardToShow_Clear() {
    PlayerPrefs::SetString(IN_MENU_UPCARDS_REWARD_TO_SHOW, "");
    PlayerPrefs::Save();
}
void PrefsLootBoxes::LootBoxesRewardToShow_Set(int lbSimple, int lbAdvanced, int lbUltra) {
    PlayerPrefs::SetString(IN_MENU_LBOXES_REWARD_TO_SHOW,
                           fmt::format("{}.{}.{}", lbSimple, lbAdvanced, lbUltra));
    PlayerPrefs::Save();
}
std::tuple<int, int, int> PrefsLootBoxes::LootBoxesRewardToShow_Get() {
    // All three counts must parse, otherwise none is used; a half-readable record never yields a
    // partial reward.
    const auto r = ParseRecord<3>(TakeRecord(IN_MENU_LBOXES_REWARD_TO_SHOW));
    if (!r) return {0, 0, 0};
    return {(*r)[0], (*r)[1], (*r)[2]};
}
void PrefsLootBoxes::LootBoxesRewardToShow_Clear() {
    PlayerPrefs::SetString(IN_MENU_LBOXES_REWARD_TO_SHOW, "");
    PlayerPrefs::Save();
}
int PrefsLootBoxes::GetPatrolEarningIDquantity(const std::string& earningID) {
    // The earning id is appended to the prefix as it is, so the same spelling must be used for
    // reading and writing.
    return PlayerPrefs::GetInt(PATROL_EARNING_ID_QUANTITY + earningID, 0);
}
void PrefsLootBoxes::SetPatrolEarningIDquantity(const std::string& earningID, int quantity) {
    WriteInt(PATROL_EARNING_ID_QUANTITY + earningID, quantity, true);
}

}  // namespace game
