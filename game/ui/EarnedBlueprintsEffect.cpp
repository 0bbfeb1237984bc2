/*
 * Turns a reward of up to four card kinds into a burst of pooled icons. Awake sets up the
 * templates and defers the copies; Play ensures the pools, gathers cards into blueprints and sends
 * each off with its own wait, point and scale. Landings come back through onLanded to
 * OnCardLanded, which hides the card, runs any completion it carries and makes the target glow.
 * The caller's completion rides on the last card gathered.
 */
#include "game/ui/EarnedBlueprintsEffect.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/UiCopy.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/VibrationUnit.h"
#include "game/ui/EarnedBlueprint.h"
#include "game/ui/FlyingLootboxes3DController.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/RewardCatcherModule.h"

namespace game {

void EarnedBlueprintsEffect::Awake() {
    inst = this;
    MakePool(blueprintMelee.Get(), blueprintsMelee);
    MakePool(blueprintFire.Get(), blueprintsFire);
    MakePool(blueprintShield.Get(), blueprintsShield);
    MakePool(blueprintArmor.Get(), blueprintsArmor);
    DeferCopies();
}

void EarnedBlueprintsEffect::MakePool(EarnedBlueprint* templateCard, std::vector<engine::Ref<EarnedBlueprint>>& pool) {
    pool.clear();
    // A kind without a template keeps an empty pool, and Play then flies none of it.
    if (!templateCard) return;
    // Hidden before it is copied, as its Init hides it and every copy anyway: the copies then
    // first wake when they fly.
    templateCard->GetGameObject().SetActive(false);
    pool.push_back(templateCard);
    SetUp(*templateCard);
}

void EarnedBlueprintsEffect::MakeCopies() {
    MakeCopies(blueprintsMelee);
    MakeCopies(blueprintsFire);
    MakeCopies(blueprintsShield);
    MakeCopies(blueprintsArmor);
}

void EarnedBlueprintsEffect::MakeCopies(std::vector<engine::Ref<EarnedBlueprint>>& pool) {
    if (pool.empty() || !pool[0]) return;
    engine::Transform* under = parent ? parent.Get() : &GetTransform();
    const engine::GameObject& original = pool[0]->GetGameObject();
    // Starts at 1 because the template holds place 0. The copies are appended without a look at
    // the pool's size, so this must run once per pool.
    for (int i = 1; i < kPoolSize; ++i) {
        EarnedBlueprint& card = engine::CopyUiObject(original, under).AddComponent<EarnedBlueprint>();
        pool.push_back(&card);
        SetUp(card);
    }
}

void EarnedBlueprintsEffect::SetUp(EarnedBlueprint& card) {
    card.Init(parent ? parent.Get() : &GetTransform());
    // Both hooks hold a raw this, so the effect must outlive the flights of its cards.
    card.targetPos = [this] { return TargetPos(); };
    card.onLanded = [this, c = &card] { OnCardLanded(*c); };
}

// Tries the catcher's image, the catcher's own rectangle, the inventory tab's centre, then this
// object's rectangle, and ends at the zero vector. The catcher counts only while standartTrgt is
// false, and that flag belongs to the latest Play, even for cards of an earlier one.
engine::Vector3 EarnedBlueprintsEffect::TargetPos() const {
    if (!standartTrgt) {
        if (const RewardCatcherModule* slot = rewardCatcher.Get()) {
            if (slot->rt_img) return engine::GetCanvasPoint(*slot->rt_img);
            if (const auto* rect = slot->GetComponent<engine::RectTransform>()) return engine::GetCanvasPoint(*rect);
        }
    }
    if (const MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get())
        if (tab->rt_btnCenter) return engine::GetCanvasPoint(*tab->rt_btnCenter);
    if (const auto* own = GetComponent<engine::RectTransform>()) return engine::GetCanvasPoint(*own);
    return {};
}

void EarnedBlueprintsEffect::Play(int amountMelee, int amountGun, int amountShield, int amountArmor, bool standard,
                                  std::function<void()> onComplete) {
    pool.Ensure();
    blueprints.Drop();
    standartTrgt = standard;
    if (!standard && rewardCatcher) {
        rewardCatcher->ShowUp(0.35f);
        engine::Ref<RewardCatcherModule> slot = rewardCatcher;
        // The caller's callback runs before the slot hides. The slot is captured by itself, so a
        // later change of rewardCatcher does not make this call hide another one.
        onComplete = [first = std::move(onComplete), slot] {
            if (first) first();
            if (slot) slot->HideDown(0.5f);
        };
    }
    // A card retaken while it still flies may carry an earlier call's completion: that call
    // must still hear of its end, once, so it moves on to this call's last card.
    std::vector<std::function<void()>> pending;
    const std::pair<int, std::vector<engine::Ref<EarnedBlueprint>>*> kinds[] = {
        {amountMelee, &blueprintsMelee}, {amountGun, &blueprintsFire},
        {amountShield, &blueprintsShield}, {amountArmor, &blueprintsArmor}};
    for (const auto& [amount, pool] : kinds) {
        // A request for 7 of a kind gives 5 cards and a negative one gives none; the pool's real
        // size is the last limit.
        const int n = std::min(std::clamp(amount, 0, kPoolSize), static_cast<int>(pool->size()));
        for (int i = 0; i < n; ++i) {
            EarnedBlueprint* card = (*pool)[static_cast<size_t>(i)].Get();
            if (!card) continue;
            if (card->onComplete) pending.push_back(std::move(card->onComplete));
            // A moved-from std::function is left in an unspecified state, so it is emptied by
            // hand; otherwise the card might seem to carry a completion still.
            card->onComplete = nullptr;
            blueprints.Add(card);
        }
    }
    const int count = blueprints.Count();
    if (!pending.empty()) {
        onComplete = [earlier = std::move(pending), last = std::move(onComplete)] {
            for (const auto& done : earlier)
                done();
            if (last) last();
        };
    }
    if (count == 0) {
        engine::Log::Warning("EarnedBlueprintsEffect: no cards to fly");
        // The completion runs even when nothing flies, so the caller is not left waiting and a
        // catcher shown above is hidden again.
        if (onComplete) onComplete();
        return;
    }
    engine::Transform& launcher = parent ? *parent.Get() : GetTransform();
    std::vector<engine::Vector3> points;
    const bool layout =
        FlyingLootboxes3DController::inst && FlyingLootboxes3DController::inst->LayoutPoints(count, launcher, points);
    // One card gives 1.0, two give 0.875 and three give 0.75. From four cards on, a random scale
    // is drawn for each instead.
    const float fixedScale = 0.75f + 0.25f * std::clamp((3.0f - static_cast<float>(count)) / 2.0f, 0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        EarnedBlueprint& card = *blueprints[i];
        // Spreads the starts over less than half a second: five cards wait 0.15, 0.25, 0.35, 0.45
        // and 0.55.
        card.SetWait(0.15f + 0.5f * static_cast<float>(i) / static_cast<float>(count));
        const engine::Vector3 point =
            layout ? points[static_cast<size_t>(i)]
                   : engine::Vector3{Tween::RandomRange(-flight.burstRange, flight.burstRange),
                                     Tween::RandomRange(-flight.burstRange, flight.burstRange), 0.0f};
        const float scale = count >= 4 ? Tween::RandomRange(flight.burstScaleMin, flight.burstScaleMax) : fixedScale;
        card.FlyTo(flight, point, scale);
    }
    // The last card has the longest wait, so it carries the completion. The early return above
    // guarantees that there is one.
    blueprints[count - 1]->onComplete = std::move(onComplete);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayUpgrade();
    VibrationUnit::Vibrate(25);
}

void EarnedBlueprintsEffect::OnCardLanded(EarnedBlueprint& card) {
    // Hidden before the completion runs: that callback may call Play and send this same card off
    // again, and hiding it afterwards would switch off the new flight.
    card.GetGameObject().SetActive(false);
    if (card.onComplete) {
        // Moved out and cleared before the call for the same reason, as clearing it later could
        // wipe a completion that a nested Play had just put on the card.
        std::function<void()> done = std::move(card.onComplete);
        card.onComplete = nullptr;
        done();
    }
    if (!standartTrgt && rewardCatcher) {
        rewardCatcher->PlayGlowPE();
    } else if (MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get()) {
        tab->PlayGlowPE();
    }
    if (SoundPlayer::inst) SoundPlayer::inst->PlayPaSound(1.5f, 1.0f);
    VibrationUnit::VibrateSmart(12, 0.0385f);
}

}  // namespace game
