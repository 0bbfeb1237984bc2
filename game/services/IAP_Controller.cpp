// The shop's start-up and its screen: opening and closing, the sections' stagger, the layout
// above the banner and around the starter pack, and the combo offer's texts and icon.
#include "game/services/IAP_Controller.h"

#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsShop.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_AdClaimBtn.h"
#include "game/services/IAP_deco.h"
#include "game/services/IAP_offer.h"
#include "game/services/IAP_subdivision.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/services/Offer_StarterPack.h"
#include "game/services/VipPack.h"
#include "game/services/VipPackIapShopOffer.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TutorialController.h"

namespace game {

using FS = FlowChecker::FlowState;

// Fills a buffer from its end towards its start, so the digits need no reversing: 1234567 becomes
// "1,234,567" and -1234 becomes "-1,234". The value is widened before it is negated, because the
// lowest int has no positive counterpart in int.
std::string IAP_Controller::AmountText(int amount) {
    // "#,##0": groups of three digits from the right.
    long long value = amount < 0 ? -static_cast<long long>(amount) : amount;
    // The longest int, "-2,147,483,648", takes 14 characters and the terminator, so the buffer has
    // room to spare.
    char buf[32];
    int at = static_cast<int>(sizeof buf);
    buf[--at] = '\0';
    // The test for digits == 0 lets the loop run once for zero, which gives "0" and not an empty
    // text.
    for (int digits = 0; value > 0 || digits == 0; ++digits, value /= 10) {
        if (digits > 0 && digits % 3 == 0) buf[--at] = ',';
        buf[--at] = static_cast<char>('0' + value % 10);
    }
    if (amount < 0) buf[--at] = '-';
    return std::string(buf + at);
}

// Builds the screen, the packs and the offers, then records the scene's layout, and leaves the
// shop closed and out of view. The order matters: InitScreen's fade uses the background colour
// read here, and the starter pack layout uses the two measures taken below.
void IAP_Controller::Init() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
    // The remote values can arrive at any time after this, so the combo's texts are rewritten when
    // they do.
    remoteValuesListener = MyFirebaseRemoteConfig::OnValuesRead.Connect([this] { UpdateRVcomboTxt(); });
    flowChecker = FlowChecker{};
    if (engine::Image* bg = bgImg.Get()) color_imgBg = bg->color;
    offersForMoney.Drop();
    InitScreen();
    if (VipPack* vip = vipPack.Get()) vip->Init();
    if (Offer_StarterPack* pack = starterPack.Get()) pack->Init();
    InitOffers();
    // Laid out in the scene with the starter pack; without one running the shop closes the gap.
    if (engine::RectTransform* special = rt_specOffersSubdivision.Get())
        specOffersSubdivision_height_starterPack_on = special->sizeDelta.y;
    if (engine::RectTransform* other = rt_otherSubdivisions.Get())
        otherSubdivisions_posY_starterPack_on = other->anchoredPosition.y;
    // Must follow the two measurements above. It shrinks the section and moves the others up from
    // them, so measuring afterwards would record the closed-up layout as the full one.
    OnStarterPackOfferToggleState(false);
    flowChecker.currState = FS::OFF;
    if (engine::RectTransform* wrapper = rt_bgWrapper.Get()) wrapper->anchoredPosition = {0.0f, POS_Y_OFF};
    SetListScrolling(false);
    InitializePurchasing();
    StartRoutine(EnableLoggingAfterStart());
}

// Sets up what does not depend on the faces and leaves the rest to InitFaces. Of the three tweens
// only the background's has a completion handler, so its end alone settles whether the shop counts
// as open or closed.
void IAP_Controller::InitScreen() {
    tween_showHide = TweenValue(1.0f, [this](float p) {
        if (engine::Image* bg = bgImg.Get()) bg->color = Tween::GetColorWithAlphaMultiplied(color_imgBg, p);
    });
    tween_showHide.unscaledDeltaTime = true;
    tween_showHide.onComplete = [this] { OnBgTweenComplete(); };
    tween_btnBck_showHide = TweenValue(1.0f, [this](float p) { SetBackScale(p); }, &Easing::InOutQuad::inst);
    tween_btnBck_showHide.unscaledDeltaTime = true;
    tween_restore_showHide = TweenValue(1.0f, [this](float p) { SetRestoreScale(p); }, &Easing::InOutQuad::inst);
    tween_restore_showHide.unscaledDeltaTime = true;
    for (const auto& section : subdivisions)
        if (section) section->Init();
    if (IAP_AdClaimBtn* claim = adClaimBtn.Get()) claim->Init();
    if (IAP_deco* deco = decoHeader.Get()) deco->Init();
    if (IAP_deco* deco = decoFooter.Get()) deco->Init();
    // InitFaces waits until the faces are built; ShowUp calls Ensure on them before it touches the
    // screen.
    faces.WhenBuilt([this] { InitFaces(); });
}

void IAP_Controller::InitFaces() {
    for (const auto& section : subdivisions)
        if (section) section->InitHeader();
    if (MyButton* back = btn_bck.Get()) back->onClick = [this] { OnBackClicked(); };
    if (engine::RectTransform* restore = rt_btnRestore.Get())
        restore->GetGameObject().SetActive(hasRestoreBtn);
    if (IAP_deco* deco = decoHeader.Get()) deco->CollectImages();
    if (IAP_deco* deco = decoFooter.Get()) deco->CollectImages();
    // The remote values may have come in before the combo's texts existed.
    if (faces.SettingUpLate()) UpdateRVcomboTxt();
}

void IAP_Controller::OnDestroy() {
    // The store must not keep calling a destroyed listener. The static store pointers would
    // outlive this object, so they are cleared as well.
    engine::Services::GetStore().RemoveListener(*this);
    ResetStatics();
}

void IAP_Controller::ResetStatics() {
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    m_GooglePlayExtensions = nullptr;
}

// Opens the shop; in priority mode it takes over from the main menu and has a back button. It
// returns false and ignores the callbacks when the shop is open or opening, but a shop that is
// closing is turned round. The onShowUp callback does not run here: it waits for the background
// fade and wait_onShowUp.
bool IAP_Controller::ShowUp(bool priorityMode, Action onShowUp, Action onHideStart, Action onHideComplete) {
    if (flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON) return false;
    faces.Ensure();
    flowChecker.currState = FS::FLOW_TO_ON;
    SetListScrolling(true);
    // Told before iapTutorialActive is read, so the read below sees whatever this call changes.
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->CheckIAPMenuClicked();
    // The back button's active flag also serves as the record of priority mode: SwitchPos_main
    // reads it to place the footer, so it must be set before that call.
    if (engine::RectTransform* back = rt_btnBck.Get()) back->GetGameObject().SetActive(priorityMode);
    if (engine::Canvas* c = canvas.Get()) c->sortingOrder = priorityMode ? sortingOrder_priority : sortingOrder_normal;
    if (priorityMode) {
        if (NewMainMenu* menu = NewMainMenu::inst.Get()) menu->HideDown();
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayMenuOpenClose(true);
    }
    SwitchPos_main();
    const TutorialController* tutorial = TutorialController::inst.Get();
    // During the lesson the gift tile replaces the combo tile, the back button is locked and the
    // list scrolls to tutorialScroll.
    const bool T = tutorial && tutorial->iapTutorialActive;
    if (VipPack* vip = vipPack.Get())
        if (VipPackIapShopOffer* tile = vip->iapShopOffer.Get()) tile->ShowUp();
    if (IAP_deco* deco = decoHeader.Get()) deco->Show(0.3f);
    if (IAP_deco* deco = decoFooter.Get()) deco->Show(0.3f);
    // Which tiles are shown is settled before the sections start: a section without a stagger
    // shows its active tiles at once.
    if (IAP_offer* gift = offer_tutorialCombo.Get()) gift->GetGameObject().SetActive(T);
    if (IAP_offer* combo = offer_rv_combo.Get()) combo->GetGameObject().SetActive(!T);
    UpdateRVcomboTxt();
    if (MyButton* back = btn_bck.Get()) back->interactable = !T;
    if (engine::RectTransform* restore = rt_btnRestore.Get()) restore->GetGameObject().SetActive(hasRestoreBtn);
    if (IAP_offer* noAds = offer_noAds.Get()) noAds->GetGameObject().SetActive(!PrefsShop::noAds_permanent_);
    for (size_t i = 0; i < subdivisions.size(); ++i)
        if (IAP_subdivision* section = subdivisions[i].Get()) {
            // This switches the buttons by section, so the gift's own button is set after the
            // loop; set earlier, it could be switched off again here.
            section->SetOffersBtnsEnabled(!T);
            section->ShowUp(static_cast<int>(i));
        }
    // The lesson's gift is the one button that takes a tap meanwhile.
    if (IAP_offer* gift = offer_tutorialCombo.Get(); gift && gift->button) gift->button->interactable = T;
    if (engine::RectTransform* wrapper = rt_bgWrapper.Get()) wrapper->anchoredPosition = {0.0f, 0.0f};
    // All three callbacks are replaced on each opening, empty ones included, so none is left over
    // from an earlier caller.
    onShowUpCompleteAction = std::move(onShowUp);
    onHideDownStartAction = std::move(onHideStart);
    onHideDownCompleteAction = std::move(onHideComplete);
    if (engine::ScrollRect* s = scroll.Get()) s->SetScroll(T ? tutorialScroll : 0.0f);
    // HideDown leaves this tween set to start with a delay; an opening must begin at once.
    tween_showHide.startState = Tween::State::INIT;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(timeShowHide);
    tween_showHide.Start();
    // Both buttons are held at zero size until their own delays have passed; otherwise they would
    // show at full size first.
    SetBackScale(0.0f);
    SetRestoreScale(0.0f);
    for (auto [tween, delay] : {std::pair{&tween_btnBck_showHide, time_btn_bck_show_delay},
                                std::pair{&tween_restore_showHide, time_btn_restore_show_delay}}) {
        tween->startState = Tween::State::DELAY;
        tween->SetDelay(delay);
        tween->delayTimer = delay;
        tween->direction = Tween::Direction::FORWARD;
        tween->SetTime(time_btn_restore_back_show);
        tween->Start();
    }
    if (OfferCooldownTimer* timer = comboCoolDownTimer.Get()) timer->CheckDelay(true);
    if (Offer_StarterPack* pack = starterPack.Get()) pack->TryToShowUp();
    return true;
}

// Starts the closing and returns false if the shop is already closed or closing, unless force is
// set. Closing in the middle of an opening is allowed: the background tween then ends in
// FLOW_TO_OFF, so that opening's onShowUp callback is not started.
bool IAP_Controller::HideDown(bool force) {
    if (!force && (flowChecker.currState == FS::OFF || flowChecker.currState == FS::FLOW_TO_OFF)) return false;
    flowChecker.currState = FS::FLOW_TO_OFF;
    if (VipPack* vip = vipPack.Get())
        if (VipPackIapShopOffer* tile = vip->iapShopOffer.Get()) tile->HideDown();
    if (IAP_deco* deco = decoHeader.Get()) deco->Hide();
    if (IAP_deco* deco = decoFooter.Get()) deco->Hide();
    const int n = static_cast<int>(subdivisions.size());
    // The stagger runs in reverse of the opening: with four sections the last gets 0 and the first
    // gets 3.
    for (int i = 0; i < n; ++i)
        if (IAP_subdivision* section = subdivisions[i].Get()) section->HideDown(n - 1 - i);
    if (onHideDownStartAction) {
        // Called through a copy, because a callback that opens the shop replaces the stored
        // function, which must not be destroyed while it runs.
        const Action start = onHideDownStartAction;
        start();
    }
    // The background waits for hideDownDelay so that the sections can begin to leave in front of
    // it, while the two buttons below shrink at once.
    tween_showHide.startState = Tween::State::DELAY;
    tween_showHide.SetDelay(hideDownDelay);
    tween_showHide.delayTimer = hideDownDelay;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(timeShowHide);
    tween_showHide.Start();
    for (TweenValue* tween : {&tween_btnBck_showHide, &tween_restore_showHide}) {
        tween->startState = Tween::State::INIT;
        tween->direction = Tween::Direction::BACKWARD;
        tween->SetTime(time_btn_restore_back_hide);
        tween->Start();
    }
    return true;
}

// Off its screen the list is neither dragged nor laid out anew, so its scroll rect rests instead
// of checking every frame (a fight's too) whether the content left its view.
void IAP_Controller::SetListScrolling(bool on) {
    if (engine::ScrollRect* s = scroll.Get()) s->SetEnabled(on);
}

// The same tween serves both directions, so the flow state tells which one has ended. An end that
// finds neither transition under way changes nothing.
void IAP_Controller::OnBgTweenComplete() {
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        flowChecker.currState = FS::ON;
        if (onShowUpCompleteAction) StartRoutine(ShowUpCompleteAfterWait());
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_OFF) return;
    // The state, position, scrolling and sorting order are all settled before the caller's
    // callback runs at the end. A callback that opens the shop again would otherwise have its new
    // screen moved out of view by the rest of this method.
    flowChecker.currState = FS::OFF;
    if (engine::RectTransform* wrapper = rt_bgWrapper.Get()) wrapper->anchoredPosition = {0.0f, POS_Y_OFF};
    SetListScrolling(false);
    if (engine::Canvas* c = canvas.Get()) c->sortingOrder = sortingOrder_normal;
    if (Offer_StarterPack* pack = starterPack.Get()) pack->TryToHideDown();
    // Kept: a later close of the same opening runs it again only if the caller opens anew.
    if (onHideDownCompleteAction) {
        const Action complete = onHideDownCompleteAction;
        complete();
    }
}

// Waits in real time, then checks again, since the shop may have been closed in the meantime. The
// action is taken out of the member before it is called, so it runs once and may itself set a new
// one.
engine::Routine IAP_Controller::ShowUpCompleteAfterWait() {
    co_await engine::WaitSecondsRealtime{wait_onShowUp};
    if (flowChecker.currState != FS::ON || !onShowUpCompleteAction) co_return;
    const Action action = std::move(onShowUpCompleteAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
    // tests that read it.
    onShowUpCompleteAction = nullptr;
    action();
}

void IAP_Controller::OnBackClicked() {
    // A second tap during the closing ends here, with no second sound and no second call to the
    // menu.
    if (!HideDown(false)) return;
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayMenuOpenClose(false);
    const GameManager* manager = GameManager::inst.Get();
    // The main menu, hidden by a priority opening, returns only in the PREPARE state.
    if (manager && manager->GetGameState() == GameStateType::PREPARE)
        if (NewMainMenu* menu = NewMainMenu::inst.Get()) menu->ShowUp(nullptr);
}

void IAP_Controller::SetBackScale(float p) {
    if (engine::RectTransform* back = rt_btnBck.Get()) back->GetTransform().localScale = {p, p, p};
}

void IAP_Controller::SetRestoreScale(float p) {
    if (engine::RectTransform* restore = rt_btnRestore.Get()) restore->GetTransform().localScale = {p, p, p};
}

// Picks one of four footer heights from two questions: is a banner showing, and is the main menu
// on. An active back button means priority mode, where the menu is hidden. With a banner in
// priority mode, for example, the footer gets decoFooter_Android_Ads_MMoff. A player without
// adverts gets the banner-free heights whatever the banner reports.
void IAP_Controller::SwitchPos_main() {
    const AdsController* ads = AdsController::inst.Get();
    const bool banner = !PrefsShop::noAds() && ads && ads->IsBannerActive();
    const float mainMenuOn = banner ? decoFooter_Android_Ads_MMon : decoFooter_Android_noAds_MMon;
    const float mainMenuOff = banner ? decoFooter_Android_Ads_MMoff : decoFooter_Android_noAds_MMoff;
    const engine::RectTransform* back = rt_btnBck.Get();
    const bool priority = back && back->GetGameObject().ActiveSelf();
    if (IAP_deco* deco = decoFooter.Get(); deco && deco->rt) deco->rt->anchoredPosition = {0.0f, priority ? mainMenuOff : mainMenuOn};
}

// Both measures are computed from the values recorded in Init and not from the current ones, so
// repeated calls do not add up. With a recorded height of 900, a recorded position of -1000 and a
// pack height of 300, switching off gives 600 and -700, and switching on gives 900 and -1000
// again.
void IAP_Controller::OnStarterPackOfferToggleState(bool enabled) {
    if (engine::RectTransform* c = content.Get())
        c->sizeDelta = {0.0f, enabled ? contentSize_Android_StarterPackOn : contentSize_Android_StarterPackOff};
    if (engine::RectTransform* special = rt_specOffersSubdivision.Get())
        special->sizeDelta = {special->sizeDelta.x,
                           specOffersSubdivision_height_starterPack_on - (enabled ? 0.0f : starterPackHeight)};
    if (engine::RectTransform* other = rt_otherSubdivisions.Get())
        other->anchoredPosition = {other->anchoredPosition.x,
                                   otherSubdivisions_posY_starterPack_on + (enabled ? 0.0f : starterPackHeight)};
    // The content's size has just changed, so the current scroll value is applied again to the new
    // size.
    if (engine::ScrollRect* s = scroll.Get()) s->SetScroll(s->Scroll());
}

// Writes the same amounts to the header and to the tile. It is called when remote values arrive,
// when the faces are set up late and at each opening, so it must cope with texts that do not exist
// yet.
void IAP_Controller::UpdateRVcomboTxt() {
    const std::string coins = std::to_string(MyFirebaseRemoteConfig::coins_for_RV_special_offer);
    const std::string cores = std::to_string(MyFirebaseRemoteConfig::cores_for_RV_special_offer);
    if (engine::Text* t = txt_offer_rv_combo_golda_header.Get()) t->text = coins;
    if (engine::Text* t = txt_offer_rv_combo_golda.Get()) t->text = coins;
    if (engine::Text* t = txt_offer_rv_combo_cores_header.Get()) t->text = cores;
    if (engine::Text* t = txt_offer_rv_combo_cores.Get()) t->text = cores;
}

void IAP_Controller::CheckSkipitsIcon(bool hasSkipits) {
    if (flowChecker.currState == FS::OFF) return;
    if (engine::GameObject* ads = go_offer_rv_combo_adsIcon.Get()) ads->SetActive(!hasSkipits);
    if (engine::GameObject* ticket = go_offer_rv_combo_skipitsIcon.Get()) ticket->SetActive(hasSkipits);
}

// Only the combo's cooldown is asked: a running delay means no, and a shop without the timer
// counts as having something to offer.
bool IAP_Controller::CanBuySomething() {
    OfferCooldownTimer* timer = comboCoolDownTimer.Get();
    return !timer || !timer->CheckDelay(false);
}

}  // namespace game
