/*
 * Takes a batch of loot from layout to reveal to departure, steered by flowChecker, which goes
 * OFF, FLOW_TO_ON, ON, FLOW_TO_OFF and back to OFF. TryToProcessUnitedLoot fills lootHolders_inUse
 * and arms the grid; ShowUp then places the cells and starts them one after another. Arrival and
 * departure both end by counting the cells' reports in showHideCompleteCounter. A batch with ultra
 * items passes through suspense and flip before OnShowUpComplete. Init has to run first, as it
 * builds the tweens that the other methods start and break.
 */
#include "game/lootboxes/GridLootCollector.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"
#include "game/core/VibrationUnit.h"
#include "game/inventory/MergeSystem.h"
#include "game/lootboxes/ConfettiFullscreen.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootHolderCell.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;

// Writes only the position wrapper, which suspense and highlight animate. The flip scales
// rt_fxWrapper instead, so highlight and flip can overlap without overwriting each other.
void SetPosScale(LootHolderCell& cell, float x, float y) {
    if (engine::RectTransform* pos = cell.rt_posWrapper.Get()) pos->GetTransform().localScale = {x, y, 1.0f};
}
}  // namespace

void GridLootCollector::Awake() {
    inst = this;
}

void GridLootCollector::ResetStatics() {
    inst = nullptr;
}

LootHolderCell* GridLootCollector::Cell(int row, int cell) const {
    return cellsByRows[static_cast<size_t>(row)].cells[static_cast<size_t>(cell)].Get();
}

void GridLootCollector::Init() {
    inst = this;
    // Taken from the scale at this moment, so Init must run while the grid is at full size. A
    // scale of 1 gives 0.78.
    scale_diff = GetTransform().localScale.x - scale_min;
    cellRows.WhenBuilt([this] {
        for (int r = 0; r < ROWS; ++r)
            for (int c = 0; c < CELLS_IN_ROW; ++c)
                if (LootHolderCell* cell = Cell(r, c)) cell->Init();
    });
    // Progress 0 is full size with a clear backdrop, progress 1 is scale_min with alpha 0.5.
    // Halfway, a scale_diff of 0.78 gives 0.22 + 0.39 = 0.61.
    tween_scale = TweenValue(0.22f, [this](float t) {
        const float s = scale_min + (1.0f - t) * scale_diff;
        GetTransform().localScale = {s, s, 1.0f};
        if (engine::Image* bg = bgRestoreScale.Get()) bg->color = {0.0f, 0.0f, 0.0f, 0.5f * t};
    }, &Easing::InOutQuad::inst);
    // After a shrink the backdrop and button stay active, since the button is the way back to full
    // size.
    tween_scale.onComplete = [this] {
        if (tween_scale.direction != Tween::Direction::BACKWARD) return;
        if (engine::Image* bg = bgRestoreScale.Get()) bg->GetGameObject().SetActive(false);
        if (engine::Button* b = btnRestoreScale.Get()) b->GetGameObject().SetActive(false);
    };
    tween_bgAlpha_off = TweenValue(0.22f, [this](float t) {
        if (engine::Image* bg = bgRestoreScale.Get()) bg->color = {0.0f, 0.0f, 0.0f, bgRestoreScaleAlpha * t};
    });
    // Run backward, the alpha falls from the value HideDown stored to zero, so a half-faded
    // backdrop does not jump.
    tween_bgAlpha_off.direction = Tween::Direction::BACKWARD;
    tween_bgAlpha_off.onComplete = [this] {
        if (engine::Image* bg = bgRestoreScale.Get()) bg->GetGameObject().SetActive(false);
        if (engine::Button* b = btnRestoreScale.Get()) b->GetGameObject().SetActive(false);
    };
    tween_awaitReveal_delcinOffsetFX = TweenValue(awaitRevealTime, [this](float t) { StepSuspense(t); });
    tween_awaitReveal_delcinOffsetFX.onComplete = [this] { StartFlip(); };
    // Only the width follows the curve, so the cell seems to turn like a card: it narrows to
    // nothing and widens again to its own currScale.
    tween_revealUltra = TweenValue(0.4f, [this](float t) {
        const float s = curve_revealUltraByScale.Evaluate(t);
        for (int i = 0; i < lootHolders_inUse.Count(); ++i)
            if (LootHolderCell* cell = lootHolders_inUse[i]; cell->hasUltraItem)
                if (engine::RectTransform* fx = cell->rt_fxWrapper.Get())
                    fx->GetTransform().localScale = {s * cell->currScale, cell->currScale, cell->currScale};
    });
    // Fires at 0.25, where the width passes zero, so whatever the cells change in
    // UltraScaleReachedZero happens while the effect wrapper has no width. The highlight starts
    // here too, while the flip is still widening.
    tween_revealUltra.tweenEvent = Tween::Event([this] {
        for (int i = 0; i < lootHolders_inUse.Count(); ++i)
            if (lootHolders_inUse[i]->hasUltraItem) lootHolders_inUse[i]->UltraScaleReachedZero();
        tween_highlightScaleUltra.Start();
        if (const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get())
            if (ConfettiFullscreen* confetti = menu->confettiFullscreen.Get()) confetti->Play();
    }, 0.25f);
    tween_revealUltra.onComplete = [this] {
        for (int i = 0; i < lootHolders_inUse.Count(); ++i)
            if (lootHolders_inUse[i]->hasUltraItem) lootHolders_inUse[i]->UltraScaleComplete();
        OnShowUpComplete();
    };
    // A bump of 1 takes an ultra cell to 1.5 and any other to 0.7; the curve's return to 0 brings
    // both back to 1.
    tween_highlightScaleUltra = TweenValue(highlightScaleTime, [this](float t) {
        const float bump = curve_highlightScale.Evaluate(t);
        for (int i = 0; i < lootHolders_inUse.Count(); ++i) {
            LootHolderCell* cell = lootHolders_inUse[i];
            const float s = 1.0f + (cell->hasUltraItem ? highlightScaleDelta_ultra : highlightScaleDelta_nonUltra) * bump;
            SetPosScale(*cell, s, s);
        }
    });
    if (engine::Button* b = btnRestoreScale.Get()) b->onClick = [this] { OnClick_restoreScale(); };
    Deact();
    GetGameObject().SetActive(false);
}

// Drops to OFF at once from any state. lootHolders_inUse, hasUltraItems and the grid's own scale
// stay as they are: TryToProcessUnitedLoot resets the first two and ShowUp the scale. It can run
// before the rows are built, hence the null test on each cell.
void GridLootCollector::Deact() {
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < CELLS_IN_ROW; ++c)
            if (LootHolderCell* cell = Cell(r, c)) cell->Deact();
    armed = false;
    tween_scale.Break();
    tween_bgAlpha_off.Break();
    tween_awaitReveal_delcinOffsetFX.Break();
    tween_revealUltra.Break();
    tween_highlightScaleUltra.Break();
    flowChecker.currState = FS::OFF;
    if (engine::Image* bg = bgRestoreScale.Get()) bg->GetGameObject().SetActive(false);
    if (engine::Button* b = btnRestoreScale.Get()) b->GetGameObject().SetActive(false);
}

void GridLootCollector::OnLootBoxesMenuOpen() {
    Deact();
    GetGameObject().SetActive(false);
}

// Items must lie in 0 to 16, as they index the table directly. Each table entry adds up to its
// item count, and the card cells are added on top.
void GridLootCollector::LayOut(int items, int cards) {
    // Cells per row, top first, for the items alone and for items sharing the grid with cards.
    static constexpr int kItemsOnly[17][ROWS] = {
        {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {1, 2, 0, 0}, {2, 2, 0, 0}, {2, 3, 0, 0},
        {3, 3, 0, 0}, {2, 3, 2, 0}, {3, 2, 3, 0}, {3, 3, 3, 0}, {3, 4, 3, 0}, {4, 3, 4, 0},
        {4, 4, 4, 0}, {2, 3, 4, 4}, {3, 3, 4, 4}, {3, 4, 4, 4}, {4, 4, 4, 4}};
    static constexpr int kWithCards[3][ROWS] = {{4, 4, 4, 1}, {4, 4, 4, 2}, {4, 4, 4, 3}};
    // For 13 to 15 items the first table already fills the bottom row, so with cards the second
    // one packs the upper rows instead. 14 items and 2 cards turn {4, 4, 4, 2} into {4, 4, 4, 4}.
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
            // Four stacks fit beside at most 12 items, whose layouts leave the bottom row empty,
            // so nothing is overwritten.
            prepareCellsForRow[3] = 4;
        } else {
            prepareCellsForRow[2] += 2;
            prepareCellsForRow[3] += 2;
        }
    }
    // The scale depends on the rows in use and the cells in the row: five items give rows of 2 and
    // 3, scaled 0.7 and 0.57. Four rows, or a row of four, take cellScale_min, which also keeps
    // both table indices within 0 to 2. The -1 marks an empty row for PlaceCells.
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
    // Refuses before anything is changed, so a false return leaves a running reveal undisturbed.
    if (e + c > CELLS_TOTAL || flowChecker.currState != FS::OFF) return false;
    // The rows must exist before cells are looked up below, because a pile whose Cell is null is
    // passed over.
    cellRows.Ensure();
    Deact();
    LayOut(e, c);
    int left[ROWS];
    for (int r = 0; r < ROWS; ++r) left[r] = prepareCellsForRow[r];
    hasUltraItems = false;
    lootHolders_inUse.Drop();
    // Items from the top left, row by row.
    int r = 0, p = 0;
    for (int i = 0; i < e && r < ROWS; ++i) {
        while (r < ROWS && left[r] <= 0) ++r;
        if (r >= ROWS) break;
        if (LootHolderCell* cell = Cell(r, p)) {
            cell->PrepareUL_equip(*equip[i], scalesForRowsToUse[r]);
            // The order of this list is also the order in which cells arrive and leave.
            lootHolders_inUse.Add(cell);
            hasUltraItems = hasUltraItems || cell->hasUltraItem;
        }
        if (--left[r] > 0) {
            ++p;
        } else {
            p = 0;
            ++r;
        }
    }
    // Card stacks from the bottom right, row by row upwards.
    r = ROWS - 1;
    // Filling from the right keeps stacks clear of items in a shared bottom row: with 14 items and
    // 2 stacks, items hold columns 0 and 1, stacks 3 and 2.
    p = CELLS_IN_ROW - 1;
    for (int i = 0; i < c && r >= 0; ++i) {
        while (r >= 0 && left[r] <= 0) --r;
        if (r < 0) break;
        if (LootHolderCell* cell = Cell(r, p)) {
            cell->PrepareUL_upCard(*cards[i], scalesForRowsToUse[r]);
            lootHolders_inUse.Add(cell);
        }
        if (--left[r] > 0) {
            --p;
        } else {
            p = CELLS_IN_ROW - 1;
            --r;
        }
    }
    // The loot now waits, with the state still OFF, until ShowUp uses up this flag.
    armed = true;
    return true;
}

// More cells mean shorter gaps: 8 cells give 0.22 - 0.5 * 0.145 = 0.1475, and 16 give 0.075, which
// starts the last cell after 15 * 0.075 = 1.125 seconds.
float GridLootCollector::ShowStep(int n) const {
    return delayStep_show_max - static_cast<float>(n) / CELLS_TOTAL * (delayStep_show_max - delayStep_show_min);
}

float GridLootCollector::HideStep(int n) const {
    return delayStep_hide_max - static_cast<float>(n) / CELLS_TOTAL * (delayStep_hide_max - delayStep_hide_min);
}

void GridLootCollector::PlaceCells() {
    float height = 0.0f;
    for (int r = 0; r < ROWS; ++r)
        if (scalesForRowsToUse[r] > 0.0f) height += cellPitchY * scalesForRowsToUse[r];
    // Rows stack downwards from half the total height. Scales 0.7 and 0.57 make rows 224 and 182.4
    // high, so top starts at 203.2 and the centres land at 91.2 and -112.
    float top = height * 0.5f;
    for (int r = 0; r < ROWS; ++r) {
        const float scale = scalesForRowsToUse[r];
        Row& row = cellsByRows[static_cast<size_t>(r)];
        if (engine::GameObject* go = row.row.Get()) go->SetActive(scale > 0.0f);
        if (scale <= 0.0f) continue;
        int n = 0;
        for (const auto& ref : row.cells) n += (ref && ref->IsPrepared()) ? 1 : 0;
        const float y = top - cellPitchY * scale * 0.5f;
        top -= cellPitchY * scale;
        // Counts prepared cells only, so a gap between items and stacks closes up. Three cells at
        // scale 0.57 sit at -148.2, 0 and 148.2.
        int k = 0;
        for (const auto& ref : row.cells) {
            LootHolderCell* cell = ref.Get();
            if (!cell) continue;
            cell->GetGameObject().SetActive(cell->IsPrepared());
            if (!cell->IsPrepared()) continue;
            if (auto* rt = cell->GetComponent<engine::RectTransform>())
                rt->anchoredPosition = {(static_cast<float>(k) - 0.5f * static_cast<float>(n - 1)) * cellPitchX * scale, y};
            ++k;
        }
    }
}

bool GridLootCollector::ShowUp() {
    if (!armed) return false;
    armed = false;
    // Set before the one-frame wait, so a HideDown arriving meanwhile is postponed rather than
    // ignored.
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    // The last batch may have left while the grid was shrunk, as HideDown breaks the scale tween
    // without restoring the size.
    GetTransform().localScale = {scale_min + scale_diff, scale_min + scale_diff, 1.0f};
    if (engine::Image* bg = bgRestoreScale.Get()) bg->GetGameObject().SetActive(false);
    if (engine::Button* b = btnRestoreScale.Get()) b->GetGameObject().SetActive(false);
    hideDownLater = false;
    PlaceCells();
    StartRoutine(StartCellsNextFrame());
    return true;
}

engine::Routine GridLootCollector::StartCellsNextFrame() {
    co_await engine::NextFrame{};
    StartCells();
}

void GridLootCollector::StartCells() {
    showHideCompleteCounter = 0;
    const float step = ShowStep(lootHolders_inUse.Count());
    for (int i = 0; i < lootHolders_inUse.Count(); ++i) lootHolders_inUse[i]->ShowUp(step * static_cast<float>(i));
}

void GridLootCollector::OnLootHolderShowUpComplete() {
    // Counts on one report per cell in use: with five cells the first four calls return here and
    // the fifth goes on.
    if (++showHideCompleteCounter < lootHolders_inUse.Count()) return;
    if (!hasUltraItems) {
        OnShowUpComplete();
        return;
    }
    if (SoundPlayer::inst && snd_awaitRevealLoot) SoundPlayer::inst->PlaySoundFX(snd_awaitRevealLoot, 1.0f);
    tween_awaitReveal_delcinOffsetFX.SetTime(awaitRevealTime);
    tween_awaitReveal_delcinOffsetFX.Start();
}

// The swing grows with the square of progress: halfway a is 0.25, so where the curve reads 1 the
// tilt is 1.25 degrees and the squash 0.0375. The factors 16 and 12 keep the two out of step.
// Without a MergeSystem both are 0.
void GridLootCollector::StepSuspense(float t) {
    const MergeSystem* merge = MergeSystem::inst.Get();
    const float a = Easing::InQuad::inst.Evaluate(t);
    const float turn = merge ? merge->curve_oscillation.Evaluate(16.0f * t) : 0.0f;
    const float squash = merge ? merge->curve_oscillation.Evaluate(12.0f * t) : 0.0f;
    for (int i = 0; i < lootHolders_inUse.Count(); ++i) {
        LootHolderCell* cell = lootHolders_inUse[i];
        if (!cell->hasUltraItem) continue;
        if (engine::RectTransform* pos = cell->rt_posWrapper.Get())
            pos->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, a * turn * 5.0f});
        SetPosScale(*cell, 1.0f + 0.15f * a * squash, 1.0f - 0.15f * a * squash);
    }
}

void GridLootCollector::StartFlip() {
    for (int i = 0; i < lootHolders_inUse.Count(); ++i)
        if (LootHolderCell* cell = lootHolders_inUse[i]; cell->hasUltraItem) {
            // The suspense can stop in mid-swing, so the wrapper is straightened before the flip.
            if (engine::RectTransform* pos = cell->rt_posWrapper.Get())
                pos->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            SetPosScale(*cell, 1.0f, 1.0f);
        }
    if (SoundPlayer::inst && snd_revealLoot) SoundPlayer::inst->PlaySoundFX(snd_revealLoot, 1.15f);
    VibrationUnit::Vibrate(14);
    // The same tween serves each opening, so its event has to be readied to fire again.
    tween_revealUltra.UnfireTweenEvents();
    tween_revealUltra.Start();
}

void GridLootCollector::OnShowUpComplete() {
    // Must precede the postponed HideDown, which in FLOW_TO_ON would only postpone itself again.
    flowChecker.currState = FS::ON;
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnLootShowUpComplete();
    if (hideDownLater) {
        hideDownLater = false;
        HideDown();
    }
}

// Only a grid that is ON starts to leave. A call during the reveal is remembered for
// OnShowUpComplete; one in OFF or FLOW_TO_OFF does nothing, so repeated calls do not restart the
// departure.
void GridLootCollector::HideDown() {
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        hideDownLater = true;
        return;
    }
    if (flowChecker.currState != FS::ON) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    // This tween also writes the backdrop's colour and would fight the fade started below.
    tween_scale.Break();
    showHideCompleteCounter = 0;
    const float step = HideStep(lootHolders_inUse.Count());
    for (int i = 0; i < lootHolders_inUse.Count(); ++i) lootHolders_inUse[i]->HideDown(step * static_cast<float>(i));
    engine::Image* bg = bgRestoreScale.Get();
    if (bg && bg->GetGameObject().ActiveSelf()) {
        bgRestoreScaleAlpha = bg->color.a;
        tween_bgAlpha_off.Start();
    }
    // With no cells there is no report to wait for, so the end is called directly; the counter
    // becomes 1, which is not below 0.
    if (lootHolders_inUse.IsEmpty()) OnLootHolderHideDownComplete();
}

void GridLootCollector::OnLootHolderHideDownComplete() {
    if (++showHideCompleteCounter < lootHolders_inUse.Count()) return;
    Deact();
    if (TweenController* host = TweenController::inst.Get()) host->StartRoutine(SwitchOffLater());
}

// The Ref is needed because the grid may be gone after the wait. The state test keeps a grid that
// has begun a new reveal switched on; one that is only armed may go off, as ShowUp activates it
// again.
engine::Routine GridLootCollector::SwitchOffLater() {
    engine::Ref<GridLootCollector> self(this);
    co_await engine::WaitSeconds{1.0f};
    if (GridLootCollector* grid = self.Get(); grid && grid->flowChecker.currState == FS::OFF)
        grid->GetGameObject().SetActive(false);
}

void GridLootCollector::OnItemClicked() {
    for (int i = 0; i < lootHolders_inUse.Count(); ++i) lootHolders_inUse[i]->CheckItemIsSelected();
    if (engine::Image* bg = bgRestoreScale.Get()) bg->GetGameObject().SetActive(true);
    if (engine::Button* b = btnRestoreScale.Get()) b->GetGameObject().SetActive(true);
    tween_scale.direction = Tween::Direction::FORWARD;
    tween_scale.Start();
}

void GridLootCollector::OnClick_restoreScale() {
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    // Clicks during the tween are dropped, so its direction cannot turn round midway.
    if (!menu || !menu->CanClick() || tween_scale.IsActive()) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    tween_scale.direction = Tween::Direction::BACKWARD;
    tween_scale.Start();
    menu->ToggleDarkenScreen(true);
}

}  // namespace game
