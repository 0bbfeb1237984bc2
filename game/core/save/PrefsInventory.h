/*
 * Offers static calls for equipment, addressed by base and sub id, and for outfits, addressed by
 * customisation type and outfit id. Only mergeUnlocked is held in memory; the other values are
 * looked up in the store on each call. Equipment setters save before they return, while the outfit
 * setters with a write flag leave that choice to the caller.
 */
#pragma once
// The save store's equipment and outfits: owned item instances, their levels, rarity and
// specs, the slots' choices, upgrade cards, merging, and the customisation outfits.
#include "game/core/save/CustomizationType.h"
#include "game/core/save/EquipSlotType.h"
#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsInventory : PrefsFamily {
    // The count belongs to the base id as a whole, whereas the alive flag, level, rarity, specs
    // and paid amount are kept for each instance.
    static int GetEquipItemInstancesQuantity(int baseItemID);
    static void SetEquipItemInstancesQuantity(int baseItemID, int quantity);
    static bool GetItem_ID_Instance_isAlive(int itemID, int itemSubID);
    static void SetItem_ID_Instance_isAlive(int itemID, int itemSubID, bool alive);
    // The slot holds only the ids of its item; neither call checks that the item is owned or
    // alive.
    static ItemID GetEquipSlot_SelectedItemID(EquipSlotType slotType);
    static void SetEquipSlot_SelectedItemID(EquipSlotType slotType, ItemID itemID_tuple);
    static int GetItemID_PaidAmount(ItemID itemID_tuple);
    static void SetItemID_PaidAmount(ItemID itemID_tuple, int paidAmount);
    static int GetItemLevel(ItemID itemID_tuple);
    static void SetItemLevel(ItemID itemID_tuple, int itemLevel);
    static int GetItemRarityLevel(ItemID itemID_tuple);
    static void SetItemRarityLevel(ItemID itemID_tuple, int itemRarityLevel);
    static int GetItemSpecLevel(int itemSpecID, ItemID itemID_tuple);
    static void SetItemSpecLevel(int itemSpecID, ItemID itemID_tuple, int itemSpecLevel);
    static bool CheckIfEquipItemIsUnseen(ItemID itemID_tuple);
    static void SetEquipItemUnseenState(ItemID itemID_tuple, bool unseen);
    static int GetUpgradeCardsOfEquipType(int eqUpgradeTypeID);
    static void SetUpgradeCardsOfEquipType(int eqUpgradeTypeID, int amount);
    // There is no call to undo this: the switch goes one way.
    static void SetMergeUnlocked();

    static int GetOutfitPaidAmount(CustomizationType customizationType, int outfitID);
    static void SetOutfitPaidAmount(CustomizationType customizationType, int outfitID, int paidAmount,
                                    bool write);
    static bool CheckIfOutfitIsUnseen(CustomizationType customizationType, int outfitID);
    static void SetOutfitUnseenState(CustomizationType customizationType, int outfitID, bool unseen,
                                     bool write);
    static int GetSelectedOutfitIdOfType(CustomizationType customizationType);
    static void SetSelectedOutfitIdOfType(CustomizationType customizationType, int outfitID);

    // SwitchOnce looks at this field and not at the store. If it is false while the store already
    // holds 1, the next call just writes 1 again.
    static inline bool mergeUnlocked = false;

    // A stored count that builds objects is bounded on read: more instances of one item than
    // any play gathers read as none.
    static constexpr int MAX_ITEM_INSTANCES = 1000;

    static constexpr const char* EQUIP_ITEM_ID_INSTANCES_QUANT = "s_id085_";
    static constexpr const char* EQUIP_ITEM_ID_INSTANCE_IS_ALIVE = "id_3d95l_";
    // The underscore keeps this prefix apart from the next one. Slot 5 gives s_id015_5 and
    // s_id0155_5; without it, s_id015 followed by 51 and s_id0155 followed by 1 would be the same
    // key.
    static constexpr const char* EQUIPSLOT_SELECTED_ITEM_ID = "s_id015_";
    static constexpr const char* EQUIPSLOT_SELECTED_ITEM_SUB_ID = "s_id0155_";
    static constexpr const char* ITEM_PAID_AMOUNT = "s_id016_";
    static constexpr const char* EQUIP_ITEM_LEVEL = "44p5ng_";
    static constexpr const char* EQUIP_ITEM_RARITY_LEVEL = "44lt0e_";
    // Takes the item's ids first and then a spec id, so one item has as many entries as specs that
    // were written.
    static constexpr const char* EQUIP_ITEM_SPEC_LEVEL = "44p5fa_";
    static constexpr const char* NEW_UNSEEN_EQUIP = "8k4lgg1eq_";
    static constexpr const char* MERGE_UNLOCKED = "s_id22298";
    static constexpr const char* UPGRADE_CARDS_OF_EQUIPTYPE = "m_id0175_";
    // This prefix and the next take two numbers, the type and then the outfit id; the selected
    // outfit's prefix takes the type alone, as there is one choice for each type.
    static constexpr const char* OUTFIT_PAID_AMOUNT_OF_TYPE_AND_ID = "c_721d_";
    static constexpr const char* NEW_UNSEEN_OUTFIT_OF_TYPE_AND_ID = "c_732d_";
    static constexpr const char* OUTFIT_SELECTED_ID_OF_TYPE = "c_733d_";
};

}  // namespace game
