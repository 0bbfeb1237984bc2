#pragma once
// The loot-reveal grid: lays the piles of an opening out in rows of cells, or declines when
// they do not fit, so the total-loot list shows them. Its authored overshooting curve is also
// what the total-damage badge of the inventory slides in with.
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"

namespace game {

class UnitedLoot_EquipItem;
class UnitedLoot_UpCard;

class GridLootCollector : public engine::Behaviour {
public:
    void Awake() override;

    void Init();
    void OnLootBoxesMenuOpen();
    // Takes the piles when they fit the grid; false leaves them to the list.
    bool TryToProcessUnitedLoot(MyList<UnitedLoot_EquipItem*>& equip, MyList<UnitedLoot_UpCard*>& cards);
    // Shows the grid when it holds loot; false otherwise.
    bool ShowUp();
    void HideDown();

    static void ResetStatics();

    static inline engine::Ref<GridLootCollector> inst;
    engine::AnimationCurve curve_outBack;  // 0 to 1, overshooting on the way
    FlowChecker flowChecker;
    bool hasLoot = false;
    int cellsFilled = 0;
    static constexpr int MAX_CELLS = 16;
};

}  // namespace game
