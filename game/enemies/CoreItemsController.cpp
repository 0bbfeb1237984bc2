/*
 * Answers a broken body part in two independent steps: the cores are added to the save first, then
 * shown one by one as flying items. TryCollectCore reports the break, decides on an amount by the
 * boost or by two random draws, and hands it to CollectCore. CollectCore asks GetCoreItem for an
 * item per core, and that call also recounts flyingOutCount, which staggers the next launch.
 * AdoptPool must have filled coreItems before that search, which is why GetCoreItem makes sure of
 * the pool first.
 */
#include "game/enemies/CoreItemsController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/MainCamera.h"
#include "game/battle/Scope.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/CoreItem.h"
#include "game/meta/DailyMissionsController.h"
#include "game/planets/CoreBoostedLvlController.h"

namespace game {

void CoreItemsController::Awake() {
    inst = this;
    // AdoptPool builds a new list, so whatever coreItems held before it ran is dropped.
    pool.WhenBuilt([this] { AdoptPool(); });
}

void CoreItemsController::AdoptPool() {
    std::vector<CoreItem*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    coreItems = MyList<engine::Ref<CoreItem>>(std::max(10, static_cast<int>(found.size())));
    for (CoreItem* core : found) {
        core->CheckInit();
        coreItems.Add(engine::Ref<CoreItem>(core));
    }
}

// Resets only the tally; cores still in flight from an earlier fight are left to land.
void CoreItemsController::Preapre() {
    coresCollectedOnLevel = 0;
}

void CoreItemsController::TryCollectCore(engine::Vector3 posFrom, float coreCollectChanceMultiplier,
                                         bool isCoreBoosted) {
    // The hit cross, the logged event and the daily mission progress come before the draw, so they
    // count the break even when no core drops.
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(2);
    // Built on the stack: parts break in the middle of a fight.
    char eventName[48];
    const int length =
        std::snprintf(eventName, sizeof eventName, "level_%d_body_part_fell_off", PrefsProgress::level);
    // snprintf returns the length it wanted, not what it wrote, so the view is cut to 47
    // characters at most; level 12 gives 27. A negative result means a formatting error and logs
    // nothing.
    if (length > 0)
        MyFirebaseRemoteConfig::LogEvent(
            std::string_view(eventName, std::min<size_t>(static_cast<size_t>(length), sizeof eventName - 1)));
    if (DailyMissionsController* missions = DailyMissionsController::inst.Get())
        missions->dm_breakEnmParts.AddProgress(1, true);

    // A boosted part skips both draws and gives its fixed amount. The boosted level controller is
    // told after the cores are stored.
    if (isCoreBoosted) {
        CollectCore(posFrom, MyFirebaseRemoteConfig::core_boosted_amount);
        if (CoreBoostedLvlController* boosted = CoreBoostedLvlController::inst.Get())
            boosted->OnCoresCollectedInBattle();
        return;
    }

    const int a = engine::Random::Range(0, 100);
    const int chance = DropChancePercent(MyFirebaseRemoteConfig::chances_to_get_core_per_body_part,
                                         coreCollectChanceMultiplier);
    // With a chance of 20, draws 0 to 19 pass and 20 to 99 end here.
    if (a >= chance) return;
    const ChancesForCores& chances = MyFirebaseRemoteConfig::chances_for_cores;
    // The second draw is made only when the amount table is enabled; otherwise a drop is one core.
    const int count = chances.enable ? CoresCountForDraw(engine::Random::Range(0, 100), chances) : 1;
    CollectCore(posFrom, count);
}

// For example, 25 × 2.5 = 62.5 rounds to 62, 25 × 0.5 = 12.5 is raised to 20, and 50 × 2 = 100 is
// lowered to 80.
int CoreItemsController::DropChancePercent(int chancePerBodyPart, float multiplier) {
    float c = std::nearbyint(static_cast<float>(chancePerBodyPart) * multiplier);
    if (std::isnan(c)) c = 0.0f;  // a NaN multiplier from data: the floor of the range
    // Clamping comes before the cast because converting a float outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp(c, 20.0f, 80.0f));
}

// With 10 percent large and 30 percent medium, draws 0 to 9 give the large amount, 10 to 39 the
// medium one and 40 to 99 the small one.
int CoreItemsController::CoresCountForDraw(int draw, const ChancesForCores& chances) {
    // Summed wide: remote percents are not bounded, and an overflow must not flip the order.
    if (draw < chances.large_amount_percent) return chances.large_amount;
    if (int64_t{draw} < int64_t{chances.large_amount_percent} + chances.medium_amount_percent)
        return chances.medium_amount;
    return chances.small_amount;
}

void CoreItemsController::CollectCore(engine::Vector3 posFrom, int coresCount) {
    // Stored in one go ahead of the loop, so a core that cannot be made costs the player nothing.
    PrefsCurrencies::AddCores(coresCount, false, false);
    for (int k = 0; k < coresCount; ++k) {
        ++coresCollectedOnLevel;
        CoreItem* core = GetCoreItem();
        if (!core) return;
        const engine::Vector3 spawn = GetTransform().InverseTransformPoint(posFrom);
        const float x = Tween::RandomRange(-1.0f, 1.0f);
        const float y = Tween::RandomRange(2.4f, 3.2f);
        const float z = Tween::RandomRange(1.0f, 2.0f);
        // flyingOutCount was just recounted by GetCoreItem: with two cores still in their first
        // stage, this one waits 2 × 0.15 = 0.3 s.
        core->Show(flyingOutCount, spawn, {x, y, z});
    }
}

CoreItem* CoreItemsController::GetCoreItem() {
    pool.Ensure();
    flyingOutCount = 0;
    CoreItem* candidate = nullptr;
    // The loop does not stop at the first free core, because the recount needs the whole list; the
    // last free one found is used.
    for (int k = 0; k < coreItems.Count(); ++k) {
        CoreItem* core = coreItems[k].Get();
        if (!core) continue;
        if (!core->active) candidate = core;
        if (core->flyFirstStage) ++flyingOutCount;
    }
    if (candidate) return candidate;

    CoreItem* copy = engine::Prefabs::Instantiate<CoreItem>(coreItemPrefab, &GetTransform());
    if (!copy) {
        engine::Log::Error("CoreItemsController: no core could be made from '" + coreItemPrefab + "'");
        return nullptr;
    }
    copy->CheckInit();  // built under this object, hidden: free until shown
    // Kept in the list so that later drops can reuse it.
    coreItems.Add(engine::Ref<CoreItem>(copy));
    return copy;
}

engine::Vector3 CoreItemsController::GetCounterLocalPos() const {
    const engine::RectTransform* icon = ingameTransform.Get();
    // Without an icon the cores land at this object's own origin.
    if (!icon) return engine::Vector3::Zero();
    engine::Vector3 world = icon->GetTransform().Position();
    const MainCamera* rig = MainCamera::inst.Get();
    if (const engine::Camera* camera = rig ? rig->cameraMain.Get() : nullptr) {
        // The icon's screen point is projected back into the world at counterDepth, so a core
        // flying there ends up over the icon as the camera sees it.
        const engine::Vector2 screen = icon->PivotScreenPosition();
        world = camera->ScreenToWorldPoint({screen.x, screen.y, counterDepth});
    }
    return GetTransform().InverseTransformPoint(world);
}

}  // namespace game
