/*
 * Runs a limited-time purchase: a tile with a countdown, the tap that buys, and the handing out of
 * the goods. TryToShowUp asks CheckStateAndTime, which opens the saved time window on first use,
 * and shows or closes the tile; Update then counts down to time_end and calls Deact. A tap goes
 * from OnButtonClick to the shop, while Grant, registered with the offer in Init, hands the goods
 * out through SetStarterPackReceived. The saved received flag guards all three paths: showing,
 * buying and granting.
 */
#include "game/services/Offer_StarterPack.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/LootBoxType.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IAP_offer.h"
#include "game/services/StarterPack_Promo.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/FlyingLootboxes3DController.h"
#include "game/ui/Income.h"
#include "game/ui/Income_receivedElement.h"
#include "game/ui/LootBoxStocks.h"

namespace game {

using P = PlayerPrefsController;

void Offer_StarterPack::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void Offer_StarterPack::Init() {
    inst = this;
    for (const auto& element : incomes)
        if (element) element->GetGameObject().SetActive(false);
    // A sword not set beforehand is looked up by its UID. If that fails too, staticSword stays
    // empty and the grant makes the item from the UID.
    if (!sword)
        if (EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get()) {
            const int at = pools->FindTemplateIndex(sword_UID);
            if (at >= 0) sword = pools->itemsPrefabs[static_cast<size_t>(at)];
        }
    staticSword = sword;
    sword = nullptr;
    if (IAP_offer* offer = iapOffer.Get())
        offer->Init([this] { OnButtonClick(); }, [this] { return Grant(); }, false);
    tween_sandWatch = TweenValue(0.65f, [this](float p) {
        if (engine::RectTransform* glass = rt_sandWatch.Get())
            glass->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -360.0f * curve_sandwatchRotation.Evaluate(p)});
    });
    tween_sandWatch.looping = Tween::Looping::REPEAT;
    tween_sandWatch.SetDelay(1.2f);
    tween_sandWatch.startState = Tween::State::DELAY;
    tween_sandWatch.unscaledDeltaTime = true;
    promoPopup.WhenBuilt([this] {
        if (StarterPack_Promo* promo = starterPackPromo.Get()) promo->Init();
    });
    GetGameObject().SetActive(false);
}

bool Offer_StarterPack::CheckStateAndTime(engine::DateTime& end) {
    const engine::DateTime now = engine::DateTime::Now();
    end = now;
    if (P::IsIAPstarterPackReceived()) return false;
    std::optional<engine::DateTime> start = engine::DateTime::FromTicksText(P::GetTimeTicks_byID(delayID));
    // The first check opens the window: with no saved start, or one that does not parse, it begins
    // now and is saved, so later calls count from the same moment. An owner has already returned
    // above and gets no start saved.
    if (!start) {
        P::SetTimeTicks_byID(delayID, now.TicksText());
        start = now;
    }
    end = start->AddHours(hoursAvailable);
    return now < end;
}

void Offer_StarterPack::TryToShowUp() {
    engine::DateTime end;
    if (!CheckStateAndTime(end)) {
        Deact();
        return;
    }
    offerActive = true;
    time_end = end;
    timeCapacitor = 0.0f;
    GetGameObject().SetActive(true);
    if (IAP_offer* offer = iapOffer.Get()) offer->GetGameObject().SetActive(true);
    // Refills the delay, so the glass rests for the full pause before it turns.
    tween_sandWatch.delayTimer = tween_sandWatch.delay();
    tween_sandWatch.Start();
    // Drawn at once, as Update would leave the old text up for the first second.
    RefreshText();
    if (IAP_Controller* shop = IAP_Controller::inst.Get()) shop->OnStarterPackOfferToggleState(true);
}

void Offer_StarterPack::Deact() {
    if (IAP_Controller* shop = IAP_Controller::inst.Get()) shop->OnStarterPackOfferToggleState(false);
    tween_sandWatch.Break();
    offerActive = false;
    GetGameObject().SetActive(false);
}

void Offer_StarterPack::TryToHideDown() {
    // Stops the animation and nothing else: offerActive and time_end stay as they are.
    if (GetGameObject().ActiveSelf()) tween_sandWatch.Break();
}

void Offer_StarterPack::Update() {
    if (!offerActive) return;
    if (engine::DateTime::Now() >= time_end) {
        Deact();
        return;
    }
    timeCapacitor += engine::Time::UnscaledDeltaTime();
    if (timeCapacitor < 1.0f) return;
    timeCapacitor = 0.0f;
    RefreshText();
}

std::string Offer_StarterPack::TimerText(engine::TimeSpan remaining) {
    // Four non-negative 32-bit numbers take up to 40 digits; with the 7 fixed characters and the
    // terminator they fill the 48 exactly.
    char buf[48];
    // 1 day, 2 hours, 3 minutes and 4 seconds read "1d 02h 03m 04s"; the clamps turn negative
    // parts into zeros.
    std::snprintf(buf, sizeof buf, "%dd %02dh %02dm %02ds", std::max(0, remaining.Days()),
                  std::max(0, remaining.Hours()), std::max(0, remaining.Minutes()), std::max(0, remaining.Seconds()));
    return buf;
}

void Offer_StarterPack::RefreshText() {
    if (engine::Text* t = text_timer.Get()) t->text = TimerText(time_end - engine::DateTime::Now());
}

void Offer_StarterPack::OnButtonClick() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
    // The tile and the popup are gone once the pack is bought; a tap that reaches here anyway
    // must not take the player's money for nothing.
    if (P::IsIAPstarterPackReceived()) {
        engine::Log::Info("The starter pack is already owned; it is not bought again");
        return;
    }
    IAP_Controller* shop = IAP_Controller::inst.Get();
    IAP_offer* offer = iapOffer.Get();
    if (shop && offer) shop->BuyProductID(offer->productID);
}

bool Offer_StarterPack::Grant() {
    // Comes first, so a repeated call for a pack already received returns false and does not show
    // the income popup again.
    if (!SetStarterPackReceived()) return false;
    std::vector<Income_receivedElement*> elements;
    for (const auto& element : incomes)
        if (element) elements.push_back(element.Get());
    if (Income* income = Income::inst.Get(); income && !elements.empty()) {
        income->PrepareAndShow_var1(elements, 0.0f, 40.0f, 3.0f, 200.0f, 0.35f);
        income->ToggleCloseBtn(true);
    }
    if (IAP_Controller* shop = IAP_Controller::inst.Get())
        shop->AfterFramesOnShop(2, [] {
            // The shop and the pack are looked up again, as either may be gone by the time this
            // runs. If the shop is OFF by then, both offers are left as they are.
            IAP_Controller* s = IAP_Controller::inst.Get();
            if (!s || s->flowChecker.currState == FlowChecker::FlowState::OFF) return;
            if (Offer_StarterPack* pack = inst.Get()) pack->Deact();
            if (IAP_offer* noAds = s->offer_noAds.Get()) noAds->Deact();
        });
    return true;
}

bool Offer_StarterPack::SetStarterPackReceived() {
    if (P::IsIAPstarterPackReceived()) return false;
    IAP_Controller* shop = IAP_Controller::inst.Get();
    const bool noAdsNew = shop && shop->SetNoAds();
    if (!noAdsNew)
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayRegisterCashSound();
    // Read before AddCores, because the effect counts up from the old balance: 100 cores plus 250
    // play from 100.
    const int coresBefore = P::cores;
    P::AddCores(addCores, false, true);
    if (EarnedCoresEffect* fx = EarnedCoresEffect::inst.Get())
        fx->Play(
            [] {
                if (FlyingLootboxes3DController* boxes = FlyingLootboxes3DController::inst.Get())
                    boxes->EngageLootboxes(nullptr, true, LootBoxType::ULTRA, addUltraLootBoxes);
            },
            coresBefore, addCores, false);
    // The boxes enter the stock in this call, whether or not the effect above exists to play their
    // flight.
    LootBoxStocks::Add(LootBoxType::ULTRA, addUltraLootBoxes, true);
    if (LootBoxesMenuController* boxes = LootBoxesMenuController::inst.Get())
        boxes->OnLootboxesOfTypeAddedFromOutside(LootBoxType::ULTRA);
    // GenerateLoot needs both the pools and the sword template; lacking either, the item is made
    // from the UID at the same rarity.
    if (EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get(); pools && staticSword)
        pools->GenerateLoot(staticSword.Get(), swordRarityLvl, false);
    else
        EquipTypePoolsController::CreateSilentItem(sword_UID, swordRarityLvl);
    // Set once the goods are handed out; from here on the check at the top refuses a second grant.
    P::OnIAPstarterPackReceived();
    // The amounts are fixed text, so a change to addCores, addUltraLootBoxes or swordRarityLvl
    // must be made here as well.
    engine::Log::Info("Starter pack granted: no ads, 250 cores, 3 ULTRA boxes and a rarity-4 sword");
    if (StarterPack_Promo* promo = StarterPack_Promo::inst.Get()) promo->TryToHideDown();
    return true;
}

}  // namespace game
