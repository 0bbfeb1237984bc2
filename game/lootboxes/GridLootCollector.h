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
    // Fills prepareCellsForRow and scalesForRowsToUse for items and card stacks.
    void LayOut(int items, int cards);

    static constexpr int ROWS = 4;
    static constexpr int CELLS_IN_ROW = 4;
    static constexpr int CELLS_TOTAL = 16;
    static constexpr float cellScale_min = 0.45f;
    static constexpr float cellScales_r123_c123[3][3] = {{0.9f, 0.7f, 0.57f}, {0.72f, 0.7f, 0.57f}, {0.6f, 0.6f, 0.57f}};

    FlowChecker flowChecker;
    bool armed = false;
    bool hasUltraItems = false;
    int prepareCellsForRow[ROWS] = {};
    float scalesForRowsToUse[ROWS] = {-1.0f, -1.0f, -1.0f, -1.0f};
    // Where each entry of the current loot sits: items first, then card stacks, in list order.
    struct Placement {
        int row = 0;
        int cell = 0;
        float scale = 0.0f;
    };
    Placement placements[CELLS_TOTAL];
    int placed = 0;
};

}  // namespace game
