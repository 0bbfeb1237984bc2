#include "game/battle/RewardsToShow.h"

#include <cstdint>
#include <tuple>

#include "engine/log/Log.h"
#include "game/core/save/PrefsLootBoxes.h"
#include "game/ui/EarnedBlueprintsEffect.h"
#include "game/ui/FlyingLootboxes3DController.h"

namespace game {

namespace {
bool initialised = false;
}

void RewardsToShow::Init() {
    tween_upCardsDelay = TweenValue(1.0f, nullptr);
    // The amounts are read when the delay ends, so a later win replaces what flies.
    tween_upCardsDelay.onComplete = [] {
        if (EarnedBlueprintsEffect* cards = EarnedBlueprintsEffect::inst.Get())
            cards->Play(upCardsToShow[0], upCardsToShow[1], upCardsToShow[2], upCardsToShow[3], true, nullptr);
    };
    tween_lootBoxesDelay = TweenValue(1.0f, nullptr);
    tween_lootBoxesDelay.onComplete = [] {
        if (FlyingLootboxes3DController* boxes = FlyingLootboxes3DController::inst.Get())
            boxes->EngageLootboxes(nullptr, true,
                                   {{LootBoxType::SIMPLE, lootBoxesToShow[0]},
                                    {LootBoxType::ADVANCED, lootBoxesToShow[1]},
                                    {LootBoxType::ULTRA, lootBoxesToShow[2]}});
    };
    initialised = true;
}

void RewardsToShow::SetUpCardsToShow(int cardsMeele, int cardsGun, int cardsShield, int cardsArmour) {
    PrefsLootBoxes::UpCardsRewardToShow_Set(cardsMeele, cardsGun, cardsShield, cardsArmour);
    upCardsToShow = {cardsMeele, cardsGun, cardsShield, cardsArmour};
    hasUpCardsToShow = true;
}

void RewardsToShow::SetLootBoxesToShow(int lbSimple, int lbAdvanced, int lbUltra) {
    PrefsLootBoxes::LootBoxesRewardToShow_Set(lbSimple, lbAdvanced, lbUltra);
    lootBoxesToShow = {lbSimple, lbAdvanced, lbUltra};
    hasLootBoxesToShow = true;
}

void RewardsToShow::CheckRewardsToShow(float startDelay) {
    if (!initialised) {
        engine::Log::Warning("RewardsToShow: CheckRewardsToShow before Init");
        return;
    }
    // Memory wins over the store: the saved copy only matters after a restart.
    if (hasUpCardsToShow) {
        PrefsLootBoxes::UpCardsRewardToShow_Clear();
    } else {
        // Taken only when something is saved: an empty read must not zero the amounts of a
        // flight that an earlier call scheduled and that reads them when its delay ends.
        // Summed wide: a damaged store may hold huge amounts.
        const auto [m, g, s, a] = PrefsLootBoxes::UpCardsRewardToShow_Get();
        hasUpCardsToShow = int64_t{m} + g + s + a > 0;
        if (hasUpCardsToShow) upCardsToShow = {m, g, s, a};
    }
    if (hasLootBoxesToShow) {
        PrefsLootBoxes::LootBoxesRewardToShow_Clear();
    } else {
        const auto [simple, advanced, ultra] = PrefsLootBoxes::LootBoxesRewardToShow_Get();
        hasLootBoxesToShow = int64_t{simple} + advanced + ultra > 0;
        if (hasLootBoxesToShow) lootBoxesToShow = {simple, advanced, ultra};
    }

    if (hasUpCardsToShow) {
        tween_upCardsDelay.SetTime(startDelay);
        tween_upCardsDelay.Start();
    }
    if (hasLootBoxesToShow) {
        tween_lootBoxesDelay.SetTime(hasUpCardsToShow ? startDelay + DELAY_BETWEEN_EARNED_FX : startDelay);
        tween_lootBoxesDelay.Start();
    }
    hasUpCardsToShow = false;
    hasLootBoxesToShow = false;
}

void RewardsToShow::ResetStatics() {
    upCardsToShow = {};
    hasUpCardsToShow = false;
    lootBoxesToShow = {};
    hasLootBoxesToShow = false;
    tween_upCardsDelay = TweenValue();
    tween_lootBoxesDelay = TweenValue();
    initialised = false;
}

}  // namespace game
