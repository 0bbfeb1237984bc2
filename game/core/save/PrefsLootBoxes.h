#pragma once
// The save store's loot boxes: held boxes by kind, their guarantees, the rewards waiting to be
// shown in the menu, and the patrol's earnings.
#include <string>
#include <tuple>

#include "engine/scene/Signal.h"
#include "game/core/save/LootBoxType.h"
#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsLootBoxes : PrefsFamily {
    static inline engine::Signal<LootBoxType> OnLootBoxesChanged;

    static int GetLootBoxesOfTypeQuantity(LootBoxType lootBoxType);
    static void SetLootBoxesOfTypeQuantity(LootBoxType lootBoxType, int quantity, bool write);
    static void AddLootBoxesOfTypeQuantity(LootBoxType lootBoxType, int quantityToAdd, bool write);
    static int GetGuaranteeItemIDforLBtype(LootBoxType lootBoxType);
    static void SetGuaranteeItemIDforLBtype(LootBoxType lootBoxType, int itemID);
    static int GetGuaranteeStepsLeftForLBtype(LootBoxType lootBoxType);
    static void SetGuaranteeStepsLeftForLBtype(LootBoxType lootBoxType, int stepsLeft);
    static int LastTimeOpenedLootBoxes_get();
    static void LastTimeOpenedLootBoxes_set(int value);
    static void UpCardsRewardToShow_Set(int cardsMeele, int cardsGun, int cardsShield, int cardsArmour);
    static std::tuple<int, int, int, int> UpCardsRewardToShow_Get();
    static void UpCardsRewardToShow_Clear();
    static void LootBoxesRewardToShow_Set(int lbSimple, int lbAdvanced, int lbUltra);
    static std::tuple<int, int, int> LootBoxesRewardToShow_Get();
    static void LootBoxesRewardToShow_Clear();
    static int GetPatrolEarningIDquantity(const std::string& earningID);
    static void SetPatrolEarningIDquantity(const std::string& earningID, int quantity);

    // A stored count that loops run over is bounded on read: more held boxes of one kind than
    // any play gathers read as none.
    static constexpr int MAX_LOOT_BOXES_OF_TYPE = 10000;

    static constexpr const char* LOOT_BOXES_OF_TYPE = "sid_43505_";
    static constexpr const char* GUARANTEE_ITEM_ID_FOR_LBTYPE = "sid_43733_";
    static constexpr const char* GUARANTEE_STEPS_LEFT_FOR_LBTYPE = "sid_43622_";
    static constexpr const char* LAST_TIME_OPENED_LB = "si98b";
    static constexpr const char* IN_MENU_UPCARDS_REWARD_TO_SHOW = "m726";
    static constexpr const char* IN_MENU_LBOXES_REWARD_TO_SHOW = "m727";
    static constexpr const char* PATROL_EARNING_ID_QUANTITY = "enm_5042_";
};

}  // namespace game
