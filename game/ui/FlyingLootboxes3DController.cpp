/*
 * Turns a list of won boxes into staggered flights of pooled boxes. A launch gets its sizes from
 * SizeFor, collects idle boxes with TakeBoxes, arms them in PrepareBox and starts their tweens.
 * After that the boxes run by themselves, calling back into TargetPos for their goal and
 * OnBoxLanded at the end. A box counts as taken from Engage until Park; boxesEngaged is just a
 * working list for the launch in progress. Awake must come first, because it prepares the box the
 * pool starts with.
 */
#include "game/ui/FlyingLootboxes3DController.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPoint.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/ui/FlyingLootbox3D.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/RewardCatcherModule.h"

namespace game {

namespace {
constexpr int kMaxBoxes = 10;
}

void FlyingLootboxes3DController::Awake() {
    inst = this;
    if (FlyingLootbox3D* first = GetGameObject().GetComponentInChildren<FlyingLootbox3D>(true)) boxesPool.Add(first);
    for (int i = 0; i < boxesPool.Count(); ++i)
        boxesPool[i]->InitBox(&GetTransform());
}

// p runs from 1 for a single box down to 0 for ten or more and blends between the max and min
// settings. With the default fields one box gets scale 1.15 and stagger 0.2, four get p = 0.667,
// scale 1.0 and stagger 0.159, and ten get 0.7 and 0.077.
FlyingLootboxes3DController::Sizing FlyingLootboxes3DController::SizeFor(int total) const {
    Sizing s;
    s.k = std::clamp(total, 1, kMaxBoxes);
    const float p = std::clamp(static_cast<float>(kMaxBoxes - s.k) / 9.0f, 0.0f, 1.0f);
    s.scale = scaleMin + (scaleMax - scaleMin) * p;
    s.stagger = delayMin + (delayMax - delayMin) * p;
    s.directStagger = delayMinDirect + (delayMaxDirect - delayMinDirect) * p;
    s.range = std::min(total, kMaxBoxes) < 2 ? posRangeSingleBox : posRangeDef;
    return s;
}

int FlyingLootboxes3DController::Total(const std::vector<BoxCount>& lootboxes) {
    int total = 0;
    // Negative counts add nothing, so they cannot cancel boxes of another kind.
    for (const BoxCount& entry : lootboxes)
        total += std::max(0, entry.second);
    return total;
}

// Walks the entries, taking each count off id until it goes negative. With counts 2, 1 and 4, id 2
// becomes 0 after the first entry and -1 after the second, so it is of the second kind. An empty
// list gives SIMPLE.
LootBoxType FlyingLootboxes3DController::GetLootboxTypeAt(const std::vector<BoxCount>& lootboxes, int id) {
    if (lootboxes.empty()) return LootBoxType::SIMPLE;
    for (size_t i = 0; i + 1 < lootboxes.size(); ++i) {
        id -= lootboxes[i].second;
        if (id < 0) return lootboxes[i].first;
    }
    return lootboxes.back().first;
}

FlyingLootbox3D* FlyingLootboxes3DController::MakeBox() {
    FlyingLootbox3D* box = engine::Prefabs::Instantiate<FlyingLootbox3D>(boxPrefab, &GetTransform());
    if (!box) return nullptr;
    boxesPool.Add(box);
    box->InitBox(&GetTransform());
    return box;
}

// Scans the pool from the start and skips boxes in flight. Past its end MakeBox appends a new,
// idle box at exactly this slot, so the scan ends once k are found or a box cannot be made.
void FlyingLootboxes3DController::TakeBoxes(int k) {
    boxesEngaged.Drop();
    for (int slot = 0; boxesEngaged.Count() < k; ++slot) {
        FlyingLootbox3D* box = slot < boxesPool.Count() ? boxesPool[slot] : MakeBox();
        if (!box) return;  // no prefab to grow the pool with: fewer boxes fly
        if (!box->engaged) boxesEngaged.Add(box);
    }
}

// Tries the catcher slot's image, then the slot's own rectangle, then the loot-box tab, then this
// controller's rectangle. A catcher that yields no rectangle thus falls through to the tab.
engine::Vector3 FlyingLootboxes3DController::TargetPos() const {
    if (!standartTrgt) {
        if (const RewardCatcherModule* slot = rewardCatcher.Get()) {
            if (slot->rt_img) return engine::GetCanvasPoint(*slot->rt_img);
            if (const auto* rect = slot->GetComponent<engine::RectTransform>()) return engine::GetCanvasPoint(*rect);
        }
    }
    if (const MM_Btn_Lootboxes* tab = MM_Btn_Lootboxes::inst.Get())
        if (tab->rt_btnCenter) return engine::GetCanvasPoint(*tab->rt_btnCenter);
    if (const auto* own = GetComponent<engine::RectTransform>()) return engine::GetCanvasPoint(*own);
    return {};
}

void FlyingLootboxes3DController::OnBoxLanded(FlyingLootbox3D& box) {
    const int j = box.engagedID;
    // Parked before the completion runs, so a callback that launches again can already take this
    // box.
    box.Park();
    if (!standartTrgt && rewardCatcher) {
        rewardCatcher->PlayGlowPE();
    } else if (MM_Btn_Lootboxes* tab = MM_Btn_Lootboxes::inst.Get()) {
        tab->PlayGlowPE();
    }
    if (SoundPlayer::inst) SoundPlayer::inst->PlayLootSound(1.0f + 0.1f * static_cast<float>(j));
    if (box.onComplete) {
        std::function<void()> done = std::move(box.onComplete);
        // Cleared before the call; clearing afterwards could wipe a completion that the callback's
        // own launch had just stored here.
        box.onComplete = nullptr;
        done();
    }
}

// onComplete comes by reference and is moved from for the last box alone; the others get null,
// which also removes anything left from an earlier use. The raw pointer in onLanded relies on the
// box living as long as its flight.
void FlyingLootboxes3DController::PrepareBox(FlyingLootbox3D& box, int j, const std::vector<BoxCount>& lootboxes,
                                             bool last, std::function<void()>& onComplete) {
    box.Engage(GetLootboxTypeAt(lootboxes, j), j);
    box.onComplete = last ? std::move(onComplete) : nullptr;
    box.targetPos = [this] { return TargetPos(); };
    FlyingLootbox3D* self = &box;
    box.onLanded = [this, self] { OnBoxLanded(*self); };
}

void FlyingLootboxes3DController::Launch(std::function<void()> onComplete, bool standard,
                                         const std::vector<BoxCount>& lootboxes, float wait) {
    // An empty list still runs the completion, so a caller waiting on it goes on.
    if (lootboxes.empty()) {
        engine::Log::Warning("FlyingLootboxes3DController: no boxes asked for");
        if (onComplete) onComplete();
        return;
    }
    standartTrgt = standard;
    const Sizing s = SizeFor(Total(lootboxes));
    TakeBoxes(s.k);
    // Counts the boxes really taken, which can be fewer than s.k when the pool could not grow. The
    // last of these carries the completion, and the layout is chosen by this number too.
    const int n = boxesEngaged.Count();
    std::vector<engine::Vector3> points;
    const bool layout = LayoutPoints(n, GetTransform(), points);
    // The range and burst scales matter little here, as FlyTo gets its point and scale directly;
    // the burst time, flight time and final scale of 0.3 are what the item uses.
    const EarnedFlyingItem::Flight flight{0.4f, s.range, s.scale, s.scale, 0.7f, 0.3f};
    for (int j = 0; j < n; ++j) {
        FlyingLootbox3D& box = *boxesEngaged[j];
        PrepareBox(box, j, lootboxes, j == n - 1, onComplete);
        box.flyDirect = false;
        // With the default fields and a wait of 0.25 s, ten boxes pause from 0.25 up to 0.943 s
        // between burst and flight.
        box.SetWait(s.stagger * static_cast<float>(j) + wait);
        if (layout) {
            box.FlyTo(flight, points[static_cast<size_t>(j)], s.scale);
        } else {
            box.FlyTo(flight, {Tween::RandomRange(-s.range, s.range), Tween::RandomRange(-s.range, s.range), 0.0f},
                      s.scale);
        }
    }
    // Empties the working list only; the boxes remain marked as engaged until they land.
    boxesEngaged.Drop();
}

void FlyingLootboxes3DController::EngageLootboxes(std::function<void()> onComplete, bool standard,
                                                  const std::vector<BoxCount>& lootboxes) {
    const float wait = stayDelay >= 0.0f ? stayDelay : 0.25f;
    // stayDelay serves one call and then returns to its negative default, so a caller has to set
    // it anew each time.
    stayDelay = -1.0f;
    Launch(std::move(onComplete), standard, lootboxes, wait);
}

void FlyingLootboxes3DController::EngageLootboxes(std::function<void()> onComplete, bool standard,
                                                  LootBoxType lbType, int count) {
    // This overload uses a fixed wait and neither reads nor resets stayDelay.
    Launch(std::move(onComplete), standard, {{lbType, count}}, 0.25f);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayGunReloadSound(1.0f);
}

void FlyingLootboxes3DController::EngageLootboxesDirect(std::function<void()> onComplete, engine::Vector3 posFrom,
                                                        bool standard, const std::vector<BoxCount>& lootboxes) {
    if (lootboxes.empty()) {
        engine::Log::Warning("FlyingLootboxes3DController: no boxes asked for");
        if (onComplete) onComplete();
        return;
    }
    standartTrgt = standard;
    const Sizing s = SizeFor(Total(lootboxes));
    TakeBoxes(s.k);
    const int n = boxesEngaged.Count();
    // The boxes fly at the controller's own canvas depth; from posFrom just x and y are used.
    const engine::Vector3 own =
        GetComponent<engine::RectTransform>() ? engine::GetCanvasPoint(*GetComponent<engine::RectTransform>())
                                              : engine::Vector3{};
    for (int j = 0; j < n; ++j) {
        FlyingLootbox3D& box = *boxesEngaged[j];
        PrepareBox(box, j, lootboxes, j == n - 1, onComplete);
        // The box keeps pointers to these two curves and evaluates them during the flight, so they
        // must stay alive until it lands.
        box.FlyDirect({posFrom.x, posFrom.y, own.z}, s.directStagger * static_cast<float>(j), s.scale, &curveFlyWhole,
                      &curveScaleWhole);
    }
    boxesEngaged.Drop();
}

// Converts the posed transforms of a layout into points local to launcher. On false, out may
// already hold some points and should be ignored; Launch then draws random ones.
bool FlyingLootboxes3DController::LayoutPoints(int n, engine::Transform& launcher, std::vector<engine::Vector3>& out) {
    out.clear();
    engine::Transform* layout = nullptr;
    const std::vector<engine::Ref<engine::Transform>>* poses = nullptr;
    if (n == 2) {
        layout = twoBoxesLayoutTransform.Get();
        poses = &twoBoxesPoses;
    } else if (n == 3) {
        layout = threeBoxesLayoutTransform.Get();
        poses = &threeBoxesPoses;
    }
    if (!layout || !poses || static_cast<int>(poses->size()) < n) return false;
    // Turned before the poses are read, so the whole pattern rotates and keeps its spacing.
    layout->SetLocalEulerAngles({0.0f, 0.0f, Tween::RandomRange(0.0f, 360.0f)});
    for (int j = 0; j < n; ++j) {
        engine::Transform* pose = (*poses)[static_cast<size_t>(j)].Get();
        if (!pose) return false;
        // Read under the launcher keeping the world position, then handed back to its layout.
        pose->SetParent(&launcher, true);
        out.push_back(pose->localPosition);
        // Goes back under the layout so that the next call's rotation carries this pose along.
        pose->SetParent(layout, true);
    }
    return true;
}

}  // namespace game
