#pragma once
// The total-loot list: the reveal for openings whose piles do not fit the grid.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"

namespace game {

class UnitedLoot_EquipItem;
class UnitedLoot_UpCard;

class TotalLootCollector : public engine::Behaviour {
public:
    void Awake() override;

    void Init();
    void OnLootBoxesMenuOpen();
    // Takes the piles of an opening for the next ShowUp.
    void ProcessUnitedLoot(MyList<UnitedLoot_EquipItem*>& equip, MyList<UnitedLoot_UpCard*>& cards);
    // Shows the list when it holds loot; false otherwise.
    bool ShowUp();
    void HideDown();

    static void ResetStatics();

    static inline engine::Ref<TotalLootCollector> inst;
    FlowChecker flowChecker;
    bool hasLoot = false;
    int rowsFilled = 0;
};

}  // namespace game
