/*
 * Sells simple boxes one at a time or eleven for the price of ten, and gives some for a watched
 * video. ShowUp parks the buttons and starts a chain of tweens in which each button launches the
 * next; the one-box button lands last and sets ON, and its way out ends in Deact. A purchase or a
 * watched video adds boxes, prepares loot, has the menu open a box and hides the shop. GetLootList
 * draws a box's content, steered by a guarantee and two session counters.
 */
#include "game/lootboxes/LootBoxSM_buySimple.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstdint>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsShop.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/Loot.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuaranteeItem.h"
#include "game/services/AdsController.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
// Without a menu the answer is no, so the purchase and video buttons do nothing.
bool ScreenAcceptsInput() {
    const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    return menu && menu->CanClick();
}
}  // namespace

void LootBoxSM_buySimple::Awake() {
    // Init repeats this set-up, so the shop can be reached and is subscribed whichever of the two
    // runs first. The skipits handler ignores the signal's argument and reads the current count.
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
    remoteValuesListener = MyFirebaseRemoteConfig::OnValuesRead.Connect([this] { ApplyRemoteData(); });
}

void LootBoxSM_buySimple::ResetStatics() {
    inst = nullptr;
}

void LootBoxSM_buySimple::Init() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
    remoteValuesListener = MyFirebaseRemoteConfig::OnValuesRead.Connect([this] { ApplyRemoteData(); });
    lootBoxType = LootBoxType::SIMPLE;
    InitShop();
    if (OfferCooldownTimer* timer = buyForAdsCooldownTimer.Get()) {
        // Handed over as a function, so each call reads the remote value of that moment rather
        // than the one known at Init.
        timer->getMinutesDelay = [] { return MyFirebaseRemoteConfig::cooldown_after_RV_get3boxes; };
        timer->onDelayEnd = [this] { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); };
    }
    BuildTweens();
    BuildTables();
    boxesOpenedForSession = 0;
    equipsGotForSession = 0;
}

void LootBoxSM_buySimple::Start() {
    // Measured before the object may be switched off. ShowUp asks for the same measurement, and
    // whichever comes first does it.
    MeasureHiddenPlaces();
    if (flowChecker.currState == FlowChecker::FlowState::OFF) GetGameObject().SetActive(false);
}

// Takes each button's current place as its rest, so it may run only once and before anything moves
// the buttons. Measured at the hidden place, the delta would be 0 and the button would never come
// in. A button resting at x = 90 with its marker at 400 gets a delta of -310: v = 0 puts it at
// 400, v = 1 at 90.
void LootBoxSM_buySimple::MeasureHiddenPlaces() {
    if (measured) return;
    measured = true;
    // The markers sit in the wrapper's layout space, so their places are the buttons' hidden places.
    auto measure = [](engine::RectTransform* button, engine::Transform* marker, engine::Vector2& hidden,
                      engine::Vector2& delta) {
        if (!button) return;
        const engine::Vector2 rest = button->anchoredPosition;
        // Without a marker the hidden place is the rest, the delta is zero and the button simply
        // stays put.
        hidden = rest;
        if (marker) {
            if (const auto* mrt = marker->GetGameObject().GetComponent<engine::RectTransform>())
                hidden = mrt->anchoredPosition;
            else
                hidden = {marker->localPosition.x, marker->localPosition.y};
        }
        delta = {rest.x - hidden.x, rest.y - hidden.y};
    };
    measure(rt_buyMany.Get(), trans_hiddenRight.Get(), pos_hiddenRight, pos_DeltaRight);
    measure(rt_buyOne.Get(), trans_hiddenLeft.Get(), pos_hiddenLeft, pos_DeltaLeft);
}

// Fills the weighted table: four item entries by rarity, adding up to 0.46, then four card entries
// adding up to 0.54. The order matters, because GetLootList draws by index range and relies on the
// cards filling entries 4 to 7.
void LootBoxSM_buySimple::BuildTables() {
    auto item = [](int rarity) {
        // The controllers are looked up when an entry is drawn, not while the table is built, so
        // they may appear after Init. One missing at that time gives a null list, which
        // GetLootList passes on to its caller.
        return [rarity]() -> MyList<Loot*>* {
            if (EnemyController* e = EnemyController::inst.Get())
                e->CheckAddWeakenBonus(UpgradeWeakenBonusType::NEW_LOOT);
            EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
            return pools ? &pools->GenerateLoot(nullptr, rarity, false) : nullptr;
        };
    };
    auto cards = [](int n) {
        return [n]() -> MyList<Loot*>* {
            UpgradeCardsController* c = UpgradeCardsController::inst.Get();
            return c ? &c->GenerateLoot(n) : nullptr;
        };
    };
    lootChanceController_main = LootChancesController({
        {0.35f, item(1)},
        {0.1f, item(2)},
        {0.009f, item(3)},
        {0.001f, item(4)},
        {0.15f, cards(1)},
        {0.2f, cards(2)},
        {0.15f, cards(3)},
        {0.04f, cards(5)},
    });
}

// Builds the tweens once; ShowUp and HideDown later give the three button tweens their direction,
// time and easing. The callbacks read the members on each step, so a new scale or delta from
// SwitchPos_main takes effect even in mid-flight.
void LootBoxSM_buySimple::BuildTweens() {
    const float t = LootBoxesMenuController::btns_showHide_time;
    tween_btn_ads_showHide = TweenValue(t, [this](float v) {
        engine::RectTransform* rt = rt_buyForAds.Get();
        if (!rt) return;
        rt->anchoredPosition = {0.0f, btn_ads_hiddenY + btn_ads_deltaY * v};
        // OutBack overshoots 1, which may carry the button past its place but must not enlarge it:
        // at v = 1.1 and a button scale of 0.95 the result stays 0.95 instead of 1.045.
        const float s = std::min(v, 1.0f) * currBtnsScale;
        rt->GetTransform().localScale = {s, s, 1.0f};
    });
    tween_btn_ads_showHide.onComplete = [this] {
        if (tween_btn_ads_showHide.direction == Tween::Direction::BACKWARD) {
            tween_btnAds_adsImgPosY_fx.Break();
            tween_btnAds_textFX.Break();
            tween_btnAds_rayFX.Break();
        }
    };
    // The eleven-box button follows at 75 % of the free-box button's way in, the one-box
    // button at 45 % of the eleven-box button's.
    tween_btn_ads_showHide.tweenEvents.emplace_back(
        [this] {
            // The direction check keeps a hide from sending the eleven-box button in again.
            if (tween_btn_ads_showHide.direction == Tween::Direction::FORWARD)
                RunForward(tween_btn_buyMany_showHide, LootBoxesMenuController::btns_showHide_time,
                           &Easing::InOutCubic::inst);
        },
        0.75f);
    tween_btn_buyMany_showHide = TweenValue(t, [this](float v) {
        if (engine::RectTransform* rt = rt_buyMany.Get())
            rt->anchoredPosition = {pos_hiddenRight.x + pos_DeltaRight.x * v, pos_hiddenRight.y + pos_DeltaRight.y * v};
    });
    tween_btn_buyMany_showHide.tweenEvents.emplace_back(
        [this] {
            if (tween_btn_buyMany_showHide.direction == Tween::Direction::FORWARD)
                RunForward(tween_btn_buyOne_showHide, LootBoxesMenuController::btns_showHide_time,
                           &Easing::InOutCubic::inst);
        },
        0.45f);
    tween_btn_buyOne_showHide = TweenValue(t, [this](float v) {
        if (engine::RectTransform* rt = rt_buyOne.Get())
            rt->anchoredPosition = {pos_hiddenLeft.x + pos_DeltaLeft.x * v, pos_hiddenLeft.y + pos_DeltaLeft.y * v};
    });
    // The one-box button ends the chain, so its landing means that all three are in place. On the
    // way out it takes the full time, no less than the other two, so the object can be switched
    // off when it is done.
    tween_btn_buyOne_showHide.onComplete = [this] {
        if (tween_btn_buyOne_showHide.direction == Tween::Direction::FORWARD) {
            flowChecker.currState = FlowChecker::FlowState::ON;
            if (TutorialController* tut = TutorialController::inst.Get()) tut->Check11LootBoxMenuIsOpened();
        } else {
            Deact();
        }
    };

    tween_btnAds_adsImgPosY_fx = TweenValue(0.65f, [this](float v) {
        if (engine::RectTransform* rt = rt_adsImgParent.Get())
            rt->anchoredPosition = {adsImgParentStdPos.x,
                                    adsImgParentStdPos.y + 10.0f * curve_elast_shake_33_00.Evaluate(v)};
    });
    tween_btnAds_adsImgPosY_fx.looping = Tween::Looping::REPEAT;
    tween_btnAds_adsImgPosY_fx.SetDelay(2.0f);
    tween_btnAds_textFX = TweenValue(0.75f, [this](float v) {
        if (engine::RectTransform* rt = rt_adsTxt.Get()) {
            // Swings between 0.97 and 1.06, forwards and back.
            const float s = 0.97f + 0.09f * v;
            rt->GetTransform().localScale = {s, s, 1.0f};
        }
    }, &Easing::InOutQuad::inst);
    tween_btnAds_textFX.looping = Tween::Looping::PING_PONG;
    tween_btnAds_rayFX = TweenValue(0.43f, [this](float v) {
        if (engine::RectTransform* rt = rt_adsRay.Get())
            rt->anchoredPosition = {adsRay_posFromX + adsRay_posDiffX * v, rt->anchoredPosition.y};
    });
    tween_btnAds_rayFX.looping = Tween::Looping::REPEAT;
    tween_btnAds_rayFX.SetDelay(1.7f);
    BuildShakeTween(tween_btnAds_shake_fx, rt_buyForAds);
}

// The tweens are broken as well as the object switched off; a broken shake can leave the free-box
// button tilted, which ShowUp puts right.
void LootBoxSM_buySimple::Deact() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
    tween_btnAds_adsImgPosY_fx.Break();
    tween_btnAds_textFX.Break();
    tween_btnAds_rayFX.Break();
    tween_btnAds_shake_fx.Break();
    GetGameObject().SetActive(false);
}

void LootBoxSM_buySimple::ShowUp(bool ignoreDelay) {
    if (!BeginShowUp(ignoreDelay)) return;
    // Has to come before the buttons are parked below, since it takes their current places as
    // their rest.
    MeasureHiddenPlaces();
    CheckSkipitsIcon(PrefsCurrencies::skipits > 0);
    // Sets the scale and the travel that the free-box tween uses, so it runs before that tween
    // starts.
    SwitchPos_main();
    ApplyRemoteData();
    PrepareDescription();
    if (OfferCooldownTimer* timer = buyForAdsCooldownTimer.Get()) timer->CheckDelay(true);
    if (engine::RectTransform* rt = rt_buyForAds.Get()) rt->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // These two wait for their turn in the chain. On the first show they still stand at rest and
    // would be seen there until their tweens began.
    if (engine::RectTransform* rt = rt_buyMany.Get()) rt->anchoredPosition = pos_hiddenRight;
    if (engine::RectTransform* rt = rt_buyOne.Get()) rt->anchoredPosition = pos_hiddenLeft;
    tween_btnAds_adsImgPosY_fx.Start(1.5f);
    tween_btnAds_rayFX.Start(1.0f);
    tween_btnAds_textFX.Start();
    RunForward(tween_btn_ads_showHide, LootBoxesMenuController::btns_showHide_time, &Easing::OutBack::inst);
}

void LootBoxSM_buySimple::HideDown() {
    if (!BeginHideDown()) return;
    const float t = LootBoxesMenuController::btns_showHide_time;
    // All three leave together, without the chain of the way in. The free-box button is gone after
    // 0.7 of the time, and the one-box button's end deactivates the shop.
    RunBackward(tween_btn_ads_showHide, 0.7f * t, &Easing::OutQuad::inst);
    RunBackward(tween_btn_buyMany_showHide, t, &Easing::InOutCubic::inst);
    RunBackward(tween_btn_buyOne_showHide, t, &Easing::InOutCubic::inst);
}

void LootBoxSM_buySimple::PrepareLoot(bool openAll) {
    PrepareLootOfShop(openAll);
}

// Draws the content of one box. Once enough boxes have been opened in the session and the share of
// items among them has reached the limit, the draw is damped to cards only. The counters are read
// before this box is added: 10 boxes with 4 items give a share of 0.4, whatever this one brings.
MyList<Loot*>* LootBoxSM_buySimple::GetLootList() {
    const bool damped = boxesOpenedForSession >= ADJUST_CHANCES_AFTER_BOXES &&
                        static_cast<float>(equipsGotForSession) / static_cast<float>(boxesOpenedForSession) >=
                            EQUIP_OR_CARDS_ADJUSTED_CHANCE;
    boxesOpenedForSession += 1;
    LootGuaranteeItem* guarantee = lootGuaranteeItem.Get();
    // A guaranteed item comes before the table and ignores the damping, yet it counts as an item
    // and so pushes later draws towards cards.
    if (guarantee)
        if (MyList<Loot*>* guaranteed = guarantee->TryGetGuarantee()) {
            equipsGotForSession += 1;
            return guaranteed;
        }
    // The range 4 to 7 holds just the card entries; 0 to 7 is the whole table.
    MyList<Loot*>* loot = lootChanceController_main.Seed(damped ? 4 : 0, 7);
    // The list may be null or empty, or start with a null entry. Only its first entry decides
    // whether the box counts as an item, and the guarantee is then told which item it was.
    if (loot && !loot->IsEmpty() && (*loot)[0] && (*loot)[0]->lootType == LootType::EQUIP) {
        equipsGotForSession += 1;
        if (guarantee) guarantee->CheckIfTheSameItem((*loot)[0]->lootedItem.Get());
    }
    return loot;
}

void LootBoxSM_buySimple::OnLootBoxTouchesFloor() {
    // In every state but OFF the landing shakes the free-box button, even while the shop is still
    // coming in.
    if (flowChecker.currState == FlowChecker::FlowState::OFF) return;
    RunForward(tween_btnAds_shake_fx, LootBoxesMenuController::btnsShake_fx_time, nullptr);
}

void LootBoxSM_buySimple::AddLootBoxes(int quantityToAdd, bool write) {
    AddLootBoxesToShop(quantityToAdd, write);
}

void LootBoxSM_buySimple::PrepareDescription() {
    PrepareDescriptionOfShop();
}

// Runs when remote values arrive and again on each show, so the captions follow the values in
// force.
void LootBoxSM_buySimple::ApplyRemoteData() {
    freeBoxesText = std::string(kFreeBoxesCaption) + std::to_string(MyFirebaseRemoteConfig::how_many_free_box_per_RV);
    // Widened before multiplying: a price of 300000000 gives 3000000000, more than a 32-bit int
    // can hold.
    elevenPriceText = std::to_string(int64_t{MyFirebaseRemoteConfig::green_box_price_cores} * 10);
    singlePriceText = std::to_string(MyFirebaseRemoteConfig::green_box_price_cores);
    if (engine::Text* t = text_getForAds.Get()) t->text = freeBoxesText;
    if (engine::Text* t = text_priceMany.Get()) t->text = elevenPriceText;
    if (engine::Text* t = text_priceOne.Get()) t->text = singlePriceText;
}

bool LootBoxSM_buySimple::CanGetBoxesForRV() const {
    OfferCooldownTimer* timer = buyForAdsCooldownTimer.Get();
    // With no timer wired there is no cooldown and the answer is yes.
    return !timer || !timer->CheckDelay(false);
}

bool LootBoxSM_buySimple::CanBuy11LootBoxes() const {
    return int64_t{PrefsCurrencies::cores} >= int64_t{MyFirebaseRemoteConfig::green_box_price_cores} * 10;
}

void LootBoxSM_buySimple::CheckSkipitsIcon(bool hasSkipits) {
    // While the shop is OFF only the flag changes; ShowUp calls this again with the current count.
    showsSkipitsIcon = hasSkipits;
    if (flowChecker.currState == FlowChecker::FlowState::OFF) return;
    if (go_adsImg) go_adsImg->SetActive(!hasSkipits);
    if (go_skipitsImg) go_skipitsImg->SetActive(hasSkipits);
}

// Makes room for an ad banner: the wrapper moves up from 10 to 70 and the buttons shrink to 0.95.
// The free-box button's travel is worked out from its hidden y, so with a hidden y of -200 and a
// banner the delta is 445 and v = 1 lands at 245. A player with noAds gets the layout without a
// banner.
void LootBoxSM_buySimple::SwitchPos_main() {
    const AdsController* ads = AdsController::inst.Get();
    const bool banner = !PrefsShop::noAds() && ads && ads->IsBannerActive();
    const float wrapperY = banner ? 70.0f : 10.0f;
    currBtnsScale = banner ? 0.95f : 1.0f;
    const float shownY = banner ? 245.0f : 250.0f;
    btn_ads_deltaY = shownY - btn_ads_hiddenY;
    if (engine::RectTransform* w = rt_btnsWrapper.Get()) w->anchoredPosition = {w->anchoredPosition.x, wrapperY};
    for (engine::RectTransform* rt : {rt_buyMany.Get(), rt_buyOne.Get()})
        if (rt) rt->GetTransform().localScale = {currBtnsScale, currBtnsScale, 1.0f};
    // When the shop is ON no tween is left to carry the button to its new place, so it is put
    // there directly. During the way in the tween picks up the new delta itself.
    if (flowChecker.currState == FlowChecker::FlowState::ON)
        if (engine::RectTransform* rt = rt_buyForAds.Get()) {
            rt->anchoredPosition = {0.0f, shownY};
            rt->GetTransform().localScale = {currBtnsScale, currBtnsScale, 1.0f};
        }
}

// Returns true only when the purchase went through; with too few cores nothing is changed and the
// player gets a message. The caller passes the price in, so the check, the charge and the log use
// one number.
bool LootBoxSM_buySimple::Buy(int boxes, int price, const std::string& event) {
    if (PrefsCurrencies::cores < price) {
        ShowTooFewCores();
        return false;
    }
    if (SoundPlayer::inst) SoundPlayer::inst->PlayCoinsSplashSound(1.0f);
    engine::Log::Info("Loot boxes bought: " + std::to_string(boxes) + " simple for " + std::to_string(price) + " cores");
    // The cores paid, the boxes and what the first one holds: one save, or none.
    const engine::PlayerPrefs::SaveBatch batch;
    // The batch lives until the function returns, so all the changes from here to the hide fall
    // inside it.
    AddLootBoxes(boxes, false);
    PrepareLoot(false);
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OpenCurrentLootBox();
    PrefsCurrencies::AddCores(-price, true, true);
    MyFirebaseRemoteConfig::LogEvent(event);
    HideDown();
    return true;
}

void LootBoxSM_buySimple::OnClick_buyOne() {
    if (!ScreenAcceptsInput() || !IsOn()) return;
    if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckStopLbox11Tutorial();
    // Read once, so the amount charged and the amount in the event name agree.
    const int price = MyFirebaseRemoteConfig::green_box_price_cores;
    Buy(1, price, "used_" + std::to_string(price) + "_cores_for_greenBox");
}

void LootBoxSM_buySimple::OnClick_buyMany() {
    if (!ScreenAcceptsInput() || !IsOn()) return;
    const int price = MyFirebaseRemoteConfig::green_box_price_cores * 10;
    // The tutorial hears of the eleven boxes only after a completed purchase; a refusal for lack
    // of cores ends here.
    if (!Buy(11, price, "used_" + std::to_string(price) + "_cores_for_11_greenBoxes")) return;
    if (TutorialController* tut = TutorialController::inst.Get()) tut->On11LootBoxesBought();
}

void LootBoxSM_buySimple::OnPointerDown_buyForAds() {
    if (!ScreenAcceptsInput() || !IsOn()) return;
    // Refused during the eleven-box lesson, whereas buying a single box ends that lesson.
    if (const TutorialController* tut = TutorialController::inst.Get(); tut && tut->lbox11TutorialActive) return;
    // The cooldown timer normally covers the button, but a mis-wired timer must not hand out
    // free boxes, so the handler asks it too.
    if (!CanGetBoxesForRV()) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    AdsController* ads = AdsController::inst.Get();
    if (!ads) return;
    // Nothing is granted here. The boxes come from the first callback, and the second only shows a
    // message.
    ads->ShowRewardedAd([this] { OnFreeBoxesVideoWatched(); },
                        [] {
                            if (OopsMsg* oops = OopsMsg::inst.Get()) oops->ShowUp(oops->ADS_OOPS, -1.0f, -520.0f);
                        });
}

void LootBoxSM_buySimple::OnFreeBoxesVideoWatched() {
    // Read once for both the check and the grant: with 3 boxes the name is RV_3_free_boxs and 3
    // are added.
    const int n = MyFirebaseRemoteConfig::how_many_free_box_per_RV;
    AdsController* ads = AdsController::inst.Get();
    // A video that does not pass this check grants no boxes and starts no cooldown either.
    if (!ads || !ads->CheckRvReallyWatched("RV_" + std::to_string(n) + "_free_boxs")) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayCoinsSplashSound(1.0f);
    AddLootBoxes(n, false);
    PrepareLoot(false);
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OpenCurrentLootBox();
    // The cooldown starts only after the boxes have been added, so a failed video does not cost
    // the player a wait.
    if (OfferCooldownTimer* timer = buyForAdsCooldownTimer.Get()) timer->StartDelay(false);
    HideDown();
}

}  // namespace game
