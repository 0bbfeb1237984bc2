/*
 * Stores equipment and outfit values one key at a time, building the key from the item, slot or
 * outfit on each call. Counts and levels that must stay in a range are read through ReadBounded,
 * which also puts the default into the store when it finds a value outside it. Flags go through
 * ReadFlag and WriteFlag, and the merge switch is the one value with a cached field.
 */
#include "game/core/save/PrefsInventory.h"

#include <limits>

#include "engine/prefs/PlayerPrefs.h"

namespace game {
using engine::PlayerPrefs;

// ---------------------------------------------------------------- equipment

int PrefsInventory::GetEquipItemInstancesQuantity(int baseItemID) {
    // Nothing stored reads as -1, which differs from a stored 0. A stored 1001 is over the limit,
    // so it is replaced by -1 and read as that.
    return ReadBounded(Key(EQUIP_ITEM_ID_INSTANCES_QUANT, baseItemID), -1, -1, MAX_ITEM_INSTANCES);
}
void PrefsInventory::SetEquipItemInstancesQuantity(int baseItemID, int quantity) {
    WriteInt(Key(EQUIP_ITEM_ID_INSTANCES_QUANT, baseItemID), quantity, true);
}
bool PrefsInventory::GetItem_ID_Instance_isAlive(int itemID, int itemSubID) {
    // The default of 1 makes an instance alive until it has been written as dead, so new instances
    // need no entry.
    return ReadFlag(ItemKey(EQUIP_ITEM_ID_INSTANCE_IS_ALIVE, {itemID, itemSubID}), 1);
}
void PrefsInventory::SetItem_ID_Instance_isAlive(int itemID, int itemSubID, bool alive) {
    WriteFlag(ItemKey(EQUIP_ITEM_ID_INSTANCE_IS_ALIVE, {itemID, itemSubID}), alive, true);
}
PrefsInventory::ItemID PrefsInventory::GetEquipSlot_SelectedItemID(EquipSlotType slotType) {
    // Both halves default to -1, so a slot with no choice stored gives (-1, -1).
    return {PlayerPrefs::GetInt(Key(EQUIPSLOT_SELECTED_ITEM_ID, I(slotType)), -1),
            PlayerPrefs::GetInt(Key(EQUIPSLOT_SELECTED_ITEM_SUB_ID, I(slotType)), -1)};
}
void PrefsInventory::SetEquipSlot_SelectedItemID(EquipSlotType slotType, ItemID itemID_tuple) {
    // The base id is set without a save and the sub id's WriteInt then saves both, so the pair is
    // stored together.
    PlayerPrefs::SetInt(Key(EQUIPSLOT_SELECTED_ITEM_ID, I(slotType)), itemID_tuple.first);
    WriteInt(Key(EQUIPSLOT_SELECTED_ITEM_SUB_ID, I(slotType)), itemID_tuple.second, true);
}
int PrefsInventory::GetItemID_PaidAmount(ItemID itemID_tuple) {
    return PlayerPrefs::GetInt(ItemKey(ITEM_PAID_AMOUNT, itemID_tuple), 0);
}
void PrefsInventory::SetItemID_PaidAmount(ItemID itemID_tuple, int paidAmount) {
    WriteInt(ItemKey(ITEM_PAID_AMOUNT, itemID_tuple), paidAmount, true);
}
int PrefsInventory::GetItemLevel(ItemID itemID_tuple) {
    // Levels start at 1: an item with none stored reads as 1, and a stored 0 is replaced by 1.
    return ReadBounded(ItemKey(EQUIP_ITEM_LEVEL, itemID_tuple), 1, 1, std::numeric_limits<int>::max());
}
void PrefsInventory::SetItemLevel(ItemID itemID_tuple, int itemLevel) {
    WriteInt(ItemKey(EQUIP_ITEM_LEVEL, itemID_tuple), itemLevel, true);
}
int PrefsInventory::GetItemRarityLevel(ItemID itemID_tuple) {
    return ReadBounded(ItemKey(EQUIP_ITEM_RARITY_LEVEL, itemID_tuple), 1, 1, std::numeric_limits<int>::max());
}
void PrefsInventory::SetItemRarityLevel(ItemID itemID_tuple, int itemRarityLevel) {
    WriteInt(ItemKey(EQUIP_ITEM_RARITY_LEVEL, itemID_tuple), itemRarityLevel, true);
}
int PrefsInventory::GetItemSpecLevel(int itemSpecID, ItemID itemID_tuple) {
    // The spec id comes after the item's own key. Spec 4 of item (12, 3) is under 44p5fa_12_3_4,
    // and of item (12, 0) under 44p5fa_12_4; the setter must build the key in the same order.
    return PlayerPrefs::GetInt(
        ItemKey(EQUIP_ITEM_SPEC_LEVEL, itemID_tuple) + "_" + std::to_string(itemSpecID), 0);
}
void PrefsInventory::SetItemSpecLevel(int itemSpecID, ItemID itemID_tuple, int itemSpecLevel) {
    WriteInt(ItemKey(EQUIP_ITEM_SPEC_LEVEL, itemID_tuple) + "_" + std::to_string(itemSpecID), itemSpecLevel,
             true);
}
bool PrefsInventory::CheckIfEquipItemIsUnseen(ItemID itemID_tuple) {
    // The key is written into a local buffer, which spares a string allocation in scans over many
    // items; it lives until the read is done.
    KeyBuffer key;
    return ReadFlag(ItemKey(key, NEW_UNSEEN_EQUIP, itemID_tuple));
}
void PrefsInventory::SetEquipItemUnseenState(ItemID itemID_tuple, bool unseen) {
    WriteFlag(ItemKey(NEW_UNSEEN_EQUIP, itemID_tuple), unseen, true);
}
int PrefsInventory::GetUpgradeCardsOfEquipType(int eqUpgradeTypeID) {
    // A negative stored count is read as 0, so callers never get fewer than no cards.
    return ReadBounded(Key(UPGRADE_CARDS_OF_EQUIPTYPE, eqUpgradeTypeID), 0, 0,
                       std::numeric_limits<int>::max());
}
void PrefsInventory::SetUpgradeCardsOfEquipType(int eqUpgradeTypeID, int amount) {
    WriteInt(Key(UPGRADE_CARDS_OF_EQUIPTYPE, eqUpgradeTypeID), amount, true);
}

// ---------------------------------------------------------------- customisation

int PrefsInventory::GetOutfitPaidAmount(CustomizationType customizationType, int outfitID) {
    // Type and outfit id both go into the key, so equal outfit ids of two types stay apart: type
    // 2, outfit 5 gives c_721d_2_5.
    return PlayerPrefs::GetInt(Key(OUTFIT_PAID_AMOUNT_OF_TYPE_AND_ID, I(customizationType), outfitID), 0);
}
void PrefsInventory::SetOutfitPaidAmount(CustomizationType customizationType, int outfitID, int paidAmount,
                                         bool write) {
    WriteInt(Key(OUTFIT_PAID_AMOUNT_OF_TYPE_AND_ID, I(customizationType), outfitID), paidAmount, write);
}
bool PrefsInventory::CheckIfOutfitIsUnseen(CustomizationType customizationType, int outfitID) {
    return ReadFlag(Key(NEW_UNSEEN_OUTFIT_OF_TYPE_AND_ID, I(customizationType), outfitID));
}
void PrefsInventory::SetOutfitUnseenState(CustomizationType customizationType, int outfitID, bool unseen,
                                          bool write) {
    WriteFlag(Key(NEW_UNSEEN_OUTFIT_OF_TYPE_AND_ID, I(customizationType), outfitID), unseen, write);
}
int PrefsInventory::GetSelectedOutfitIdOfType(CustomizationType customizationType) {
    // A type with no stored choice gives outfit 0, unlike an equipment slot, which gives -1.
    return PlayerPrefs::GetInt(Key(OUTFIT_SELECTED_ID_OF_TYPE, I(customizationType)), 0);
}
void PrefsInventory::SetSelectedOutfitIdOfType(CustomizationType customizationType, int outfitID) {
    WriteInt(Key(OUTFIT_SELECTED_ID_OF_TYPE, I(customizationType)), outfitID, true);
}

void PrefsInventory::SetMergeUnlocked() {
    // Once the cached field is true, further calls return without touching the store.
    SwitchOnce(mergeUnlocked, MERGE_UNLOCKED);
}

}  // namespace game
