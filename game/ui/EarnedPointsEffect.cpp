/*
 * Builds the item pool, launches flights from it and turns landings into counter steps. MakePool
 * readies the template and defers the copies; PlayItems makes them if needed, records the starting
 * value, deals out shares and launches. Each landing then comes back through onLanded, adding its
 * share to the running total shown.
 */
#include "game/ui/EarnedPointsEffect.h"

#include <algorithm>
#include <utility>

#include "engine/math/SaturatingInt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiCopy.h"
#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"

namespace game {

void EarnedPointsEffect::MakePool(EarnedFlyingItem* templateItem, int size) {
    items.clear();
    // A null template leaves the pool empty, so PlayItems only runs the callback.
    poolSize = templateItem ? size : 0;
    if (templateItem && poolSize > 0) {
        // Hidden before it is copied, as its Init hides it and every copy anyway: the copies
        // then first wake when they fly.
        templateItem->GetGameObject().SetActive(false);
        items.push_back(templateItem);
        SetUp(*templateItem, 0);
    }
    shares.assign(items.size(), 1);
    DeferCopies();
}

void EarnedPointsEffect::MakeCopies() {
    if (items.empty() || !items[0]) return;
    engine::Transform* parent = itemsParent ? itemsParent.Get() : &GetTransform();
    const engine::GameObject& original = items[0]->GetGameObject();
    for (int i = 1; i < poolSize; ++i) {
        EarnedFlyingItem& item = AddItemTo(engine::CopyUiObject(original, parent));
        items.push_back(&item);
        SetUp(item, i);
    }
    shares.assign(items.size(), 1);
}

void EarnedPointsEffect::SetUp(EarnedFlyingItem& item, int i) {
    item.Init(itemsParent ? itemsParent.Get() : &GetTransform());
    item.targetPos = [this] { return TargetPos(); };
    // Captures the slot number, since the landing looks up both the item and its share by it.
    item.onLanded = [this, i] { OnItemLanded(i); };
}

void EarnedPointsEffect::PlayItems(int before, int amount, std::function<void()> onComplete) {
    // Must come first: the item count read below decides the split and which item is last.
    pool.Ensure();
    BeforeFX() = before;
    AddedFX() = 0;
    const int pool = static_cast<int>(items.size());
    const int count = std::min(amount, pool);
    // Zero, a negative amount or an empty pool launches nothing, yet the caller still gets its
    // callback.
    if (count < 1) {
        if (onComplete) onComplete();
        return;
    }
    // Past the pool every item carries a share, so the counter still reaches the whole amount.
    const int share = amount <= pool ? 1 : amount / pool;
    for (int i = 0; i < count; ++i) {
        EarnedFlyingItem& item = *items[i];
        // The last item takes the division's remainder: 120 over 50 items gives 49 times 2, then
        // 22.
        shares[i] = i < count - 1 ? share : amount - (count - 1) * share;
        SetShare(i, shares[i]);
        item.SetWait(0.15f + 0.5f * static_cast<float>(i) / static_cast<float>(count));
        item.Fly(flight);
    }
    // An item still carrying an earlier caller's completion keeps it: it lands for both.
    std::function<void()>& last = items[count - 1]->onComplete;
    if (!last)
        last = std::move(onComplete);
    else if (onComplete)
        last = [earlier = std::move(last), cb = std::move(onComplete)] {
            earlier();
            cb();
        };
    PlayStartSound();
    VibrationUnit::Vibrate(25);
}

void EarnedPointsEffect::OnItemLanded(int i) {
    EarnedFlyingItem& item = *items[i];
    item.GetGameObject().SetActive(false);
    if (item.onComplete) {
        std::function<void()> cb = std::move(item.onComplete);
        // Cleared before the call, so a callback that starts another Play can set a new one that
        // survives.
        item.onComplete = nullptr;
        cb();
    }
    AddedFX() = engine::SaturatingAdd(AddedFX(), shares[i]);
    ShowCounter(engine::SaturatingAdd(BeforeFX(), AddedFX()));
    if (SoundPlayer::inst) SoundPlayer::inst->PlayPaSound(1.5f, 1.0f);
    VibrationUnit::VibrateSmart(12, 0.0385f);
}

}  // namespace game
