/*
 * Init wires each earning to the code that books its amount, and PrepareAndShow then rolls the
 * extras, fills rvEarningsInUse and starts the strip's tween. When the strip has unrolled, its
 * completion calls Reveal, which pops in the same list one by one; Deact walks that list too. The
 * card totals in upCardsAdded are shared by the roll and the video bonus, and go to RewardsToShow
 * after either.
 */
#include "game/ui/MG_Win_EarningsView.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/battle/RewardsToShow.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/planets/PlanetsMenu.h"

namespace game {

void MG_Win_EarningsView::Init() {
    if (img_scrollViewBg) color_scrollViewBg = img_scrollViewBg->color;
    auto addCoins = [this](int q) {
        goldaAddedOverDefault += q;
        PrefsCurrencies::AddGolda(q, false, false);
    };
    auto addMedals = [](int q) {
        if (PlanetsMenu::inst) PlanetsMenu::inst->AddPPreward(q);
    };
    auto addCores = [this](int q) {
        coresAdded += q;
        PrefsCurrencies::AddCores(q, false, false);
    };
    // No set callback for coins and medals, so showing them books nothing and only the video bonus
    // is added. Cores and cards pass the same callback twice because their rolled amount has to be
    // granted as well.
    if (earning_coins) earning_coins->Init(nullptr, addCoins);
    if (earning_pp) earning_pp->Init(nullptr, addMedals);
    if (earning_cores) earning_cores->Init(addCores, addCores);
    for (int i = 0; i < 4; ++i) {
        MG_Win_RV_Earning* e = earnings_upcards[i].Get();
        if (!e) continue;
        auto addCards = [this, i](int q) {
            if (UpgradeCardsController* cards = UpgradeCardsController::inst.Get()) cards->AddUpCards(i, q);
            upCardsAdded[i] += q;
        };
        e->Init(addCards, addCards);
        // Hands over the full totals, not just the bonus: 3 cards rolled and 2 from the video are
        // passed on as 5.
        e->onRvOk = [this] {
            RewardsToShow::SetUpCardsToShow(upCardsAdded[0], upCardsAdded[1], upCardsAdded[2],
                                            upCardsAdded[3]);
        };
    }
    rvEarningsInUse.Drop();
    tween_show = TweenValue(
        0.25f,
        [this](float p) {
            if (rt_scrollView) rt_scrollView->GetTransform().localScale = {1.0f, p, 1.0f};
            if (img_scrollViewBg)
                img_scrollViewBg->color = Tween::GetColorWithAlphaMultiplied(color_scrollViewBg, p);
        },
        &Easing::InOutQuad::inst);
    tween_show.onComplete = [this] { Reveal(); };
    tween_showEarnedLB = TweenValue(
        0.15f,
        [this](float p) {
            if (rt_earnedGreenLB) rt_earnedGreenLB->GetTransform().localScale = {p, p, p};
        },
        &Easing::OutBack::inst);
    tween_showEarnedLB.tweenEvent = Tween::Event(
        [this] {
            if (SoundPlayer::inst) SoundPlayer::inst->PlayPaSound(pitch_earnedLB, 1.0f);
        },
        0.3f);
    UpdateQuantitiesToAddForRv();
    GetGameObject().SetActive(false);
}

// Copies the bonus sizes out of the remote config, so a config change reaches the earnings only
// when this is called again.
void MG_Win_EarningsView::UpdateQuantitiesToAddForRv() {
    const WinRewardRvSetup& rv = MyFirebaseRemoteConfig::win_reward_rv_setup;
    if (earning_coins) earning_coins->quantityToAddForRV = rv.coins_for_rv;
    if (earning_pp) earning_pp->quantityToAddForRV = rv.medals_for_rv;
    if (earning_cores) earning_cores->quantityToAddForRV = rv.cores_for_rv;
    for (auto& e : earnings_upcards)
        if (e) e->quantityToAddForRV = rv.cards_for_rv;
}

MG_Win_RV_Earning* MG_Win_EarningsView::PrepareAndShow(int rawGolda, float delay) {
    // The extras rolled here (cores, cards, a box) land in one save, or none of them does.
    const engine::PlayerPrefs::SaveBatch batch;
    GetGameObject().SetActive(true);
    rvEarningsInUse.Drop();
    goldaAddedOverDefault = 0;
    const WinRewardSetup_v2& setup = MyFirebaseRemoteConfig::win_reward_setup_v2;

    if (earning_coins) {
        earning_coins->Prepare(rawGolda);
        rvEarningsInUse.Add(earning_coins.Get());
    }

    // A missing planets menu gives -1, which hides the medals just as 0 does.
    const int m = PlanetsMenu::inst ? PlanetsMenu::inst->currPPreward() : -1;
    if (earning_pp) {
        if (m <= 0) {
            earning_pp->GetGameObject().SetActive(false);
        } else {
            earning_pp->Prepare(m);
            rvEarningsInUse.Add(earning_pp.Get());
        }
    }

    coresAdded = 0;
    if (!ExtraGranted(engine::Random::Range(0, 100), setup.chance_cores)) {
        if (earning_cores) earning_cores->GetGameObject().SetActive(false);
    } else {
        // The upper bound is exclusive, hence the + 1: a minimum of 2 and a maximum of 4 call
        // Range(2, 5) and can give 2, 3 or 4.
        const int q = engine::Random::Range(setup.cores_min, setup.cores_max + 1);
        if (earning_cores) {
            earning_cores->Prepare(q);
            rvEarningsInUse.Add(earning_cores.Get());
        }
    }

    if (!ExtraGranted(engine::Random::Range(0, 100), setup.chance_cards)) {
        for (auto& e : earnings_upcards)
            if (e) e->GetGameObject().SetActive(false);
    } else {
        upCardsAdded = {};
        const int n = engine::Random::Range(setup.cards_min, setup.cards_max + 1);
        // Each card picks its kind independently, so 3 cards may come out as {2, 0, 1, 0}; the
        // entries add up to n.
        for (int k = 0; k < n; ++k)
            ++upCardsAdded[engine::Random::Range(0, 4)];
        for (int i = 0; i < 4; ++i) {
            MG_Win_RV_Earning* e = earnings_upcards[i].Get();
            const int count = upCardsAdded[i];
            if (count == 0) {
                if (e) e->GetGameObject().SetActive(false);
                continue;
            }
            // Prepare's set callback adds the cards and counts them back into the entry.
            upCardsAdded[i] = 0;
            if (e) {
                e->Prepare(count);
                rvEarningsInUse.Add(e);
            } else {
                // With no view there is no callback to do the work, so the cards are granted and
                // the count restored by hand.
                if (UpgradeCardsController* cards = UpgradeCardsController::inst.Get()) cards->AddUpCards(i, count);
                upCardsAdded[i] = count;
            }
        }
        RewardsToShow::SetUpCardsToShow(upCardsAdded[0], upCardsAdded[1], upCardsAdded[2], upCardsAdded[3]);
    }

    if (!ExtraGranted(engine::Random::Range(0, 100), setup.chance_green_lootbox)) {
        if (go_earnedGreenLB) go_earnedGreenLB->SetActive(false);
        hasLootBox = false;
    } else {
        if (LootBoxSM_buySimple::inst) LootBoxSM_buySimple::inst->AddLootBoxes(1, true);
        if (go_earnedGreenLB) go_earnedGreenLB->SetActive(true);
        if (rt_earnedGreenLB) rt_earnedGreenLB->GetTransform().localScale = {0.0f, 0.0f, 0.0f};
        hasLootBox = true;
        RewardsToShow::SetLootBoxesToShow(1, 0, 0);
    }

    // The box takes a place in the row but is not in the list, so it is counted separately. Up to
    // four items pivot on the centre, more on the left edge; the stagger shortens from the fourth
    // item on.
    const int k = rvEarningsInUse.Count() + (hasLootBox ? 1 : 0);
    if (rt_content) {
        rt_content->pivot = {k <= 4 ? 0.5f : 0.0f, 0.5f};
        rt_content->anchoredPosition = {0.0f, 0.0f};
    }
    delayStep = k <= 3 ? 0.11f : 0.07f;

    // Flattened before the delay starts, so the strip isn't seen at full height while it waits.
    if (rt_scrollView) rt_scrollView->GetTransform().localScale = {1.0f, 0.0f, 1.0f};
    tween_show.Start(delay);

    if (rvEarningsInUse.Count() == 0) return nullptr;
    // Drawn evenly from the shown earnings; the box can't be picked, as it is not in the list.
    return rvEarningsInUse[engine::Random::Range(0, rvEarningsInUse.Count())];
}

// The box, if won, goes first and moves the earnings one step back and one pitch up. With a box,
// coins and medals the step is 0.11: the box pops at 0 s with pitch 1.2, the coins at 0.11 s with
// 1.3, the medals at 0.22 s with 1.4.
void MG_Win_EarningsView::Reveal() {
    float t = 0.0f;
    float pitch = 1.2f;
    if (hasLootBox) {
        pitch_earnedLB = 1.2f;
        tween_showEarnedLB.Start();
        t = delayStep;
        pitch = 1.3f;
    }
    for (int i = 0; i < rvEarningsInUse.Count(); ++i) {
        MG_Win_RV_Earning* e = rvEarningsInUse[i];
        e->pitch = pitch;
        e->tweenShow.Start(t);
        t += delayStep;
        pitch += 0.1f;
    }
}

// The earnings' tweens are broken one by one because Reveal may have started them with delays that
// are still running. The list itself stays filled until the next PrepareAndShow.
void MG_Win_EarningsView::Deact() {
    tween_show.Break();
    tween_showEarnedLB.Break();
    for (int i = 0; i < rvEarningsInUse.Count(); ++i)
        rvEarningsInUse[i]->tweenShow.Break();
    GetGameObject().SetActive(false);
}

}  // namespace game
