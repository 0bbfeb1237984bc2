// The shop's store side: the offers' clicks and grants, the store's start-up and the purchases
// it delivers, and the rewarded-video combo.
#include "game/services/IAP_Controller.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "game/battle/GameManager.h"
#include "game/battle/MyButton.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_AdClaimBtn.h"
#include "game/services/IAP_offer.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/services/Offer_StarterPack.h"
#include "game/services/VipPack.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/EarnedSkipitsEffect.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {

// The grant of each store transaction is recorded beside it, in the same save.
constexpr const char* GRANTED_TRANSACTION_KEY = "s_iapTx_";

void Toast(const std::string& text) {
    if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(text, -1.0f, -520.0f);
}

void PlayCash() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayRegisterCashSound();
}

void PlayClick() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

}  // namespace

// The second argument of Init is the grant that ProcessPurchase runs after a store delivery.
// Offers that are not paid for through the store pass nullptr and do all their work in the click.
void IAP_Controller::InitOffers() {
    if (IAP_offer* tutorial = offer_tutorialCombo.Get()) tutorial->Init([] {
        if (IAP_Controller* shop = inst.Get()) shop->TutorialComboClick();
    }, nullptr, false);
    if (IAP_offer* combo = offer_rv_combo.Get()) combo->Init([] {
        PlayClick();
        if (IAP_Controller* shop = inst.Get()) shop->ClaimAdsCombo();
    }, nullptr, false);
    if (OfferCooldownTimer* timer = comboCoolDownTimer.Get()) {
        // The minutes are given as a function, so the timer reads the current remote value instead
        // of the one known at start-up.
        timer->getMinutesDelay = [] { return MyFirebaseRemoteConfig::cooldown_after_RV_special_offer; };
        timer->onDelayEnd = [] {
            if (IAP_Controller* shop = inst.Get()) shop->CheckSkipitsIcon(PlayerPrefsController::skipits > 0);
        };
    }
    if (IAP_offer* noAds = offer_noAds.Get()) {
        // The lambdas hold a Ref instead of the raw pointer, so the click handler can find out
        // that the tile is gone.
        const engine::Ref<IAP_offer> ref = noAds;
        noAds->Init([this, ref] { BuyClick(ref); }, [this] { return GrantNoAds(); }, false);
    }
    for (const engine::Ref<IAP_offer>& offer : offers_cores)
        if (offer) offer->Init([this, offer] { BuyClick(offer); }, [this, offer] { return GrantCores(offer); }, false);
    for (const engine::Ref<IAP_offer>& offer : offers_golda) {
        if (!offer) continue;
        // Prices are whole numbers in the scene; a half rounds to the even neighbour.
        offer->payPrice = std::nearbyint(offer->payPrice);
        offer->Init([this, offer] { GoldaClick(offer); }, nullptr, false);
    }
    for (const engine::Ref<IAP_offer>& offer : offers_skipits)
        if (offer)
            offer->Init([this, offer] { BuyClick(offer); }, [this, offer] { return GrantSkipits(offer); }, false);
}

// Null entries are skipped, and an offer without a title is listed under its product id. Entries
// keep the order of the list, and duplicate ids are not merged.
std::vector<engine::ProductDefinition> IAP_Controller::Catalogue(const MyList<IAP_offer*>& offers) {
    std::vector<engine::ProductDefinition> products;
    for (int i = 0; i < offers.Count(); ++i) {
        const IAP_offer* offer = offers[i];
        if (!offer) continue;
        engine::ProductDefinition d;
        d.id = offer->productID;
        d.type = offer->productType;
        d.title = offer->title.empty() ? offer->productID : offer->title;
        d.price = offer->payPrice;
        products.push_back(std::move(d));
    }
    return products;
}

// The request ends in OnInitialized or OnInitializeFailed. Until the first of these sets the store
// pointers, BuyProductID does nothing.
void IAP_Controller::InitializePurchasing() {
    if (m_StoreController && m_StoreExtensionProvider) return;
    std::vector<engine::ProductDefinition> catalogue = Catalogue(offersForMoney);
    for (const engine::ProductDefinition& extra : extraProducts)
        catalogue.push_back(extra);
    engine::Services::GetStore().Initialize(*this, std::move(catalogue));
}

void IAP_Controller::OnInitialized(engine::StoreController& controller, engine::StoreExtensions& extensions) {
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
    m_GooglePlayExtensions = &extensions;
    product_subscription = nullptr;
    // The search stops at the first subscription that has a receipt, so later ones are not looked
    // at. With none found, product_subscription stays null and the VIP pack is told so.
    for (const engine::StoreProduct& p : controller.Products()) {
        if (p.definition.type != engine::ProductType::Subscription || !p.hasReceipt) continue;
        product_subscription = &p;
        const auto it = introductory_info_dict.find(p.definition.id);
        intro_json_subscription = it == introductory_info_dict.end() ? std::string() : it->second;
        break;
    }
    // Exactly one report per run, two frames on, so that the scene has settled.
    const engine::StoreProduct* owned = product_subscription;
    // The text is copied for the delayed report, because a purchase delivered within those two
    // frames may change the member.
    const std::string intro = intro_json_subscription;
    StartRoutine(AfterFrames(2, [owned, intro] {
        VipPack* pack = VipPack::inst.Get();
        if (!pack) return;
        if (owned)
            pack->InitSubscriptionManager(owned, intro, false);
        else
            pack->NoActiveSubscriptionFound();
    }));
}

void IAP_Controller::AfterFramesOnShop(int frames, Action action) {
    StartRoutine(AfterFrames(frames, std::move(action)));
}

// The store pointers are not set here, so buying stays without effect, and a later
// InitializePurchasing is not stopped by its guard.
void IAP_Controller::OnInitializeFailed(engine::InitializationFailureReason, const std::string& message) {
    engine::Log::Info("Store initialisation failed: " + message);
}

// Nothing happens if the store is not ready, the id is unknown or the product is unavailable.
// Otherwise this only starts the purchase, and its outcome arrives through ProcessPurchase or
// OnPurchaseFailed.
void IAP_Controller::BuyProductID(const std::string& productId) {
    if (!m_StoreController || !m_StoreExtensionProvider) return;
    const engine::StoreProduct* product = m_StoreController->WithID(productId);
    if (product && product->availableToPurchase) m_StoreController->InitiatePurchase(*product);
}

// A tap gives no goods. They are granted in ProcessPurchase once the store delivers the purchase.
void IAP_Controller::BuyClick(const engine::Ref<IAP_offer>& offer) {
    PlayClick();
    IAP_offer* o = offer.Get();
    if (!o) return;
    // No-ads is bought once: a second purchase would take money for nothing.
    if (o == offer_noAds.Get() && PlayerPrefsController::noAds_permanent_) {
        engine::Log::Info("No-ads is already owned; " + o->productID + " is not bought again");
        return;
    }
    BuyProductID(o->productID);
}

// A missing key reads as 0, so a transaction that was never recorded counts as not granted.
bool IAP_Controller::TransactionGranted(const std::string& transactionID) {
    return engine::PlayerPrefs::GetInt(GRANTED_TRANSACTION_KEY + transactionID, 0) > 0;
}

// Pending keeps the purchase with the store, while Complete closes it for good, so Complete is
// returned only for a transaction that has its record.
engine::PurchaseProcessingResult IAP_Controller::ProcessPurchase(const engine::StoreProduct& purchased) {
    const std::string& id = purchased.definition.id;
    const std::string& tx = purchased.transactionID;
    if (m_GooglePlayExtensions && m_GooglePlayExtensions->IsPurchasedProductDeferred(purchased)) {
        engine::Log::Info("Purchase of " + id + " is deferred");
        return engine::PurchaseProcessingResult::Pending;
    }
    if (purchased.definition.type == engine::ProductType::Subscription) {
        const auto it = introductory_info_dict.find(id);
        intro_json_subscription = it == introductory_info_dict.end() ? std::string() : it->second;
    }
    // The loop ends at the first offer with this id; if two shared an id, the earlier one in the
    // list would be granted.
    IAP_offer* offer = nullptr;
    for (int i = 0; i < offersForMoney.Count() && !offer; ++i)
        if (offersForMoney[i] && offersForMoney[i]->productID == id) offer = offersForMoney[i];
    if (!offer) {
        // Paid for but unknown here: kept by the store for a run that knows the product.
        engine::Log::Info("Purchase " + tx + " of " + id + " matches no offer; left pending, nothing granted");
        return engine::PurchaseProcessingResult::Pending;
    }
    // This test must come before the ownership tests below. A no-ads purchase that was granted but
    // is delivered again finds no-ads already owned, and would otherwise stay pending for ever
    // instead of being completed.
    if (TransactionGranted(tx)) {
        engine::Log::Info("Product " + id + " purchase " + tx + " was granted before; completed without a second grant");
        return engine::PurchaseProcessingResult::Complete;
    }
    if (offer == offer_noAds.Get() && PlayerPrefsController::noAds_permanent_) {
        engine::Log::Info("Purchase " + tx + " of " + id + ": no-ads is already owned; left pending, nothing granted");
        return engine::PurchaseProcessingResult::Pending;
    }
    const Offer_StarterPack* pack = starterPack.Get();
    if (pack && offer == pack->iapOffer.Get() && PlayerPrefsController::IsIAPstarterPackReceived()) {
        engine::Log::Info("Purchase " + tx + " of " + id + ": the starter pack is already owned; left pending, nothing granted");
        return engine::PurchaseProcessingResult::Pending;
    }
    engine::Log::Info("Product " + id + " purchased, transactionID: " + tx);
    // Declared outside the batch because the report is sent after the batch has closed, when goods
    // and record are already saved.
    bool report = false;
    {
        // The goods and the record of this transaction land together or not at all.
        const engine::PlayerPrefs::SaveBatch batch;
        if (purchased.definition.type == engine::ProductType::Subscription)
            if (VipPack* vip = VipPack::inst.Get()) vip->InitSubscriptionManager(&purchased, intro_json_subscription, true);
        // False here means that the purchase is not to be reported, not that it failed: a second
        // pack of cores within 15 minutes is granted and still returns false. The record below is
        // therefore written whatever the result.
        report = offer->onPurchaseComplete && offer->onPurchaseComplete();
        engine::PlayerPrefs::SetInt(GRANTED_TRANSACTION_KEY + tx, 1);
        engine::PlayerPrefs::Save();
    }
    // Purchases that the store delivers in the first two seconds after start-up are granted but
    // not reported, since canLogPurchase is still false then.
    if (report && canLogPurchase) {
        MyFirebaseRemoteConfig::LogEvent(offer->firebaseLogEventString);
        if (GameManager* manager = GameManager::inst.Get()) manager->TrackAdjustRevenueEvent(offer->payPrice, tx);
    }
    return engine::PurchaseProcessingResult::Complete;
}

// One message serves every failure reason. There is nothing to take back, because goods are given
// only on delivery.
void IAP_Controller::OnPurchaseFailed(const engine::StoreProduct&, engine::PurchaseFailureReason) {
    if (OopsMsg* toast = OopsMsg::inst.Get()) Toast(toast->PURCHASE_CANCEL_OOPS);
}

// The time is saved on every call, reported or not, so the window slides. After a purchase at
// 12:00, one at 12:10 is not reported, nor is one at 12:20, which is only ten minutes after the
// last; one at 12:35 is, as exactly 15 minutes is enough.
bool IAP_Controller::ConsumableRule(const std::string& productId) {
    const engine::DateTime now = engine::DateTime::Now();
    const std::string saved = PlayerPrefsController::GetTimeTicks_byID(productId);
    int64_t ticks = 0;
    // The saved text counts only if all of it parses as a number. With no usable time the purchase
    // is reported like a first one.
    const auto [end, ec] = std::from_chars(saved.data(), saved.data() + saved.size(), ticks);
    bool report = true;
    if (!saved.empty() && ec == std::errc() && end == saved.data() + saved.size())
        report = now.SecondsSince(engine::DateTime(ticks)) / 60.0 >= 15.0;
    PlayerPrefsController::SetTimeTicks_byID(productId, std::to_string(now.Ticks()));
    return report;
}

bool IAP_Controller::GrantCores(const engine::Ref<IAP_offer>& offer) {
    const IAP_offer* o = offer.Get();
    if (!o) return false;
    // The balance is read before the grant because the effect is given the old total and the
    // amount: 40 cores and a pack of 75 are passed as 40 and 75.
    const int before = PlayerPrefsController::cores;
    PlayerPrefsController::AddCores(o->receiveAmount, false, true);
    if (EarnedCoresEffect* fx = EarnedCoresEffect::inst.Get()) fx->Play(nullptr, before, o->receiveAmount, false);
    PlayCash();
    return ConsumableRule(o->productID);
}

bool IAP_Controller::GrantSkipits(const engine::Ref<IAP_offer>& offer) {
    const IAP_offer* o = offer.Get();
    if (!o) return false;
    const int before = PlayerPrefsController::skipits;
    PlayerPrefsController::AddSkipits(o->receiveAmount, false);
    if (EarnedSkipitsEffect* fx = EarnedSkipitsEffect::inst.Get()) fx->Play(before, o->receiveAmount, nullptr);
    PlayCash();
    return ConsumableRule(o->productID);
}

bool IAP_Controller::GrantNoAds() {
    const bool done = SetNoAds();
    // The tile is removed two frames later, and only if the shop is not OFF. For a closed shop
    // this can be left out, since the next ShowUp hides the tile by the saved flag.
    if (done) StartRoutine(AfterFrames(2, [] {
        IAP_Controller* shop = inst.Get();
        IAP_offer* tile = shop ? shop->offer_noAds.Get() : nullptr;
        if (tile && shop->flowChecker.currState != FlowChecker::FlowState::OFF) tile->Deact();
    }));
    return done;
}

// The return value also decides whether the purchase is reported, so a repeated call changes
// nothing and reports nothing.
bool IAP_Controller::SetNoAds() {
    if (PlayerPrefsController::noAds_permanent_) return false;
    PlayerPrefsController::SetNoAds_permanent();
    if (AdsController* ads = AdsController::inst.Get()) ads->HideBanner(true);
    PlayCash();
    return true;
}

void IAP_Controller::GoldaClick(const engine::Ref<IAP_offer>& offer) {
    PlayClick();
    const IAP_offer* o = offer.Get();
    if (!o) return;
    // InitOffers has already rounded the price, so this cast cuts nothing off: a stored 99.9999
    // has become 100 and not 99.
    const int price = static_cast<int>(o->payPrice);
    // A balance equal to the price is enough: 100 cores buy an offer of 100 and leave 0.
    if (PlayerPrefsController::cores < price) {
        if (OopsMsg* toast = OopsMsg::inst.Get()) Toast(toast->CORES_OOPS);
        return;
    }
    const int before = PlayerPrefsController::golda;
    {
        // The price and the coins it buys are one change.
        const engine::PlayerPrefs::SaveBatch batch;
        PlayerPrefsController::AddCores(-price, true, false);
        PlayerPrefsController::AddGolda(o->receiveAmount, false, true);
    }
    engine::Log::Info(fmt::format("Coins offer {}: {} coins for {} cores", o->GetGameObject().name,
                                  o->receiveAmount, price));
    if (EarnedCoinsEffect* fx = EarnedCoinsEffect::inst.Get()) fx->Play(nullptr, before, o->receiveAmount, false);
}

// The lesson's gift costs nothing and does not pass through the store. Both balances are read
// before the batch, because the effects need the old totals.
void IAP_Controller::TutorialComboClick() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayCoinsSplashSound();
    const int goldaBefore = PlayerPrefsController::golda;
    const int coresBefore = PlayerPrefsController::cores;
    {
        const engine::PlayerPrefs::SaveBatch batch;
        PlayerPrefsController::AddCores(tutorialCombo_offer_cores, false, false);
        PlayerPrefsController::AddGolda(tutorialCombo_offer_golda, false, true);
    }
    engine::Log::Info(fmt::format("Shop lesson gift: {} coins and {} cores", tutorialCombo_offer_golda,
                                  tutorialCombo_offer_cores));
    if (EarnedCoinsEffect* fx = EarnedCoinsEffect::inst.Get())
        fx->Play(nullptr, goldaBefore, tutorialCombo_offer_golda, false);
    if (EarnedCoresEffect* fx = EarnedCoresEffect::inst.Get())
        fx->Play(
            [] {
                // The loot box lesson is handed to the cores effect as its callback instead of
                // being started here, so it follows the effect.
                if (TutorialController* t = TutorialController::inst.Get()) t->CheckStartLootBoxTutorial(1);
            },
            coresBefore, tutorialCombo_offer_cores, false);
    // The button is disabled so that another tap in this opening cannot take the gift again.
    // ShowUp sets it afresh from the lesson's state.
    if (IAP_offer* tile = offer_tutorialCombo.Get(); tile && tile->button) tile->button->interactable = false;
    if (TutorialController* t = TutorialController::inst.Get()) t->CheckIAP_ComboOfferClicked();
}

// Nothing is granted here. The reward comes from the video's callback, which looks the shop up
// again because it may be gone by then.
void IAP_Controller::ClaimAdsCombo() {
    AdsController* ads = AdsController::inst.Get();
    if (!ads || !ads->IsRVready()) {
        if (OopsMsg* toast = OopsMsg::inst.Get()) Toast(toast->ADS_OOPS);
        return;
    }
    ads->ShowRewardedAd([] {
        if (IAP_Controller* shop = inst.Get()) shop->GrantCombo();
    });
}

void IAP_Controller::GrantCombo() {
    AdsController* ads = AdsController::inst.Get();
    // The callback alone does not earn the reward; the ads controller must also confirm that the
    // video was watched. Otherwise no cooldown starts and the offer stays open.
    if (!ads || !ads->CheckRvReallyWatched("RV_premium_currency")) return;
    // Both amounts are read once, so the grant and the effects use the same numbers.
    const int coins = MyFirebaseRemoteConfig::coins_for_RV_special_offer;
    const int cores = MyFirebaseRemoteConfig::cores_for_RV_special_offer;
    const int goldaBefore = PlayerPrefsController::golda;
    const int coresBefore = PlayerPrefsController::cores;
    PlayerPrefsController::AddCores(cores, false, false);
    PlayerPrefsController::AddGolda(coins, false, true);
    if (EarnedCoinsEffect* fx = EarnedCoinsEffect::inst.Get()) fx->Play(nullptr, goldaBefore, coins, false);
    if (EarnedCoresEffect* fx = EarnedCoresEffect::inst.Get()) fx->Play(nullptr, coresBefore, cores, false);
    // The cooldown starts before the claim button is told, because that button chooses its face by
    // the same cooldown.
    if (OfferCooldownTimer* timer = comboCoolDownTimer.Get()) timer->StartDelay(true);
    if (IAP_AdClaimBtn* button = adClaimBtn.Get()) button->OnClaimed();
}

engine::Routine IAP_Controller::EnableLoggingAfterStart() {
    co_await engine::WaitSecondsRealtime{2.0f};
    canLogPurchase = true;
}

// The action is taken by value so that the routine owns it across its waits; a reference could
// outlive the caller's object. With 0 frames it runs without waiting, and an empty action is
// skipped.
engine::Routine IAP_Controller::AfterFrames(int frames, Action action) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame{};
    if (action) action();
}

}  // namespace game
