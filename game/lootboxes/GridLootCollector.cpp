#include "game/lootboxes/GridLootCollector.h"

#include "game/battle/equipment/EquipItem.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"

namespace game {

void GridLootCollector::Awake() {
    inst = this;
}

void GridLootCollector::Init() {
    inst = this;
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

void GridLootCollector::OnLootBoxesMenuOpen() {
    armed = false;
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

void GridLootCollector::LayOut(int items, int cards) {
    // Cells per row, top first, for the items alone and for items sharing the grid with cards.
    static constexpr int kItemsOnly[17][ROWS] = {
        {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {1, 2, 0, 0}, {2, 2, 0, 0}, {2, 3, 0, 0},
        {3, 3, 0, 0}, {2, 3, 2, 0}, {3, 2, 3, 0}, {3, 3, 3, 0}, {3, 4, 3, 0}, {4, 3, 4, 0},
        {4, 4, 4, 0}, {2, 3, 4, 4}, {3, 3, 4, 4}, {3, 4, 4, 4}, {4, 4, 4, 4}};
    static constexpr int kWithCards[3][ROWS] = {{4, 4, 4, 1}, {4, 4, 4, 2}, {4, 4, 4, 3}};
    const int* rows = (cards > 0 && items >= 13 && items <= 15) ? kWithCards[items - 13] : kItemsOnly[items];
    for (int r = 0; r < ROWS; ++r) prepareCellsForRow[r] = rows[r];
    if (cards == 1 || cards == 2) {
        prepareCellsForRow[3] += cards;
    } else if (cards == 3) {
        if (items > 0) {
            prepareCellsForRow[3] += 3;
        } else {
            prepareCellsForRow[3] += 2;
            prepareCellsForRow[2] += 1;
        }
    } else if (cards == 4) {
        if (items > 0) {
            prepareCellsForRow[3] = 4;
        } else {
            prepareCellsForRow[2] += 2;
            prepareCellsForRow[3] += 2;
        }
    }
    int used = 0;
    for (int n : prepareCellsForRow) used += n > 0 ? 1 : 0;
    for (int r = 0; r < ROWS; ++r) {
        const int n = prepareCellsForRow[r];
        if (n <= 0)
            scalesForRowsToUse[r] = -1.0f;
        else if (used > 3 || n >= 4)
            scalesForRowsToUse[r] = cellScale_min;
        else
            scalesForRowsToUse[r] = cellScales_r123_c123[used - 1][n - 1];
    }
}

bool GridLootCollector::TryToProcessUnitedLoot(MyList<UnitedLoot_EquipItem*>& equip, MyList<UnitedLoot_UpCard*>& cards) {
    const int e = equip.Count();
    const int c = cards.Count();
    if (e + c > CELLS_TOTAL || flowChecker.currState != FlowChecker::FlowState::OFF) return false;
    LayOut(e, c);
    int left[ROWS];
    for (int r = 0; r < ROWS; ++r) left[r] = prepareCellsForRow[r];
    hasUltraItems = false;
    placed = 0;
    // Items from the top left, row by row.
    int r = 0, p = 0;
    for (int i = 0; i < e && r < ROWS; ++i) {
        while (r < ROWS && left[r] <= 0) ++r;
        if (r >= ROWS) break;
        placements[placed++] = {r, p, scalesForRowsToUse[r]};
        if (const EquipItem* item = equip[i]->equipItem.Get(); item && item->currRarityLevel() > 3) hasUltraItems = true;
        if (--left[r] > 0) {
            ++p;
        } else {
            p = 0;
            ++r;
        }
    }
    // Card stacks from the bottom right, row by row upwards.
    r = ROWS - 1;
    p = CELLS_IN_ROW - 1;
    for (int i = 0; i < c && r >= 0; ++i) {
        while (r >= 0 && left[r] <= 0) --r;
        if (r < 0) break;
        placements[placed++] = {r, p, scalesForRowsToUse[r]};
        if (--left[r] > 0) {
            --p;
        } else {
            p = CELLS_IN_ROW - 1;
            --r;
        }
    }
    armed = true;
    return true;
}

bool GridLootCollector::ShowUp() {
    if (!armed) return false;
    armed = false;
    GetGameObject().SetActive(true);
    flowChecker.currState = FlowChecker::FlowState::ON;
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnLootShowUpComplete();
    return true;
}

void GridLootCollector::HideDown() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

void GridLootCollector::ResetStatics() {
    inst = nullptr;
}

}  // namespace game
