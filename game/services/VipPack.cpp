// The VIP popup's set-up and its promotion face: opening, closing, the room for the banner.
#include "game/services/VipPack.h"

#include "engine/animation/Animator.h"
#include "engine/input/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsShop.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IAP_offer.h"
#include "game/services/VipPackIapShopOffer.h"
#include "game/services/VipPackTerms.h"
#include "game/services/VipPackVar_dailyReward.h"
#include "game/services/VipPackVar_weeklyReward.h"
#include "game/ui/NewMainMenu.h"

namespace game {

using FS = FlowChecker::FlowState;

namespace {

void PlayClick() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

// Depth stays at 1, and an empty reference is skipped, so callers can pass list entries unchecked.
void SetScale(const engine::Ref<engine::RectTransform>& rt, float s) {
    if (engine::RectTransform* r = rt.Get()) r->GetTransform().localScale = {s, s, 1.0f};
}

}  // namespace

void VipPack::Awake() {
    if (!inst) inst = this;
}

void VipPack::OnDestroy() {
    if (inst == this) inst = nullptr;
}

// Wires everything once and leaves the object switched off; a repeated call returns at the flag.
// Faces that are built later get their set-up through the WhenBuilt callbacks.
void VipPack::Init() {
    if (inited) return;
    inited = true;
    inst = this;
    flowChecker = FlowChecker{};
    if (!img_bgCollider) img_bgCollider = GetComponent<engine::Image>();
    if (engine::Image* bg = img_bgCollider.Get()) colorStd_bgCollider = bg->color;
    // Both sizes are cast before dividing, since integer division would give 0 on a portrait
    // screen.
    const float ratio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    scaleStd_innerWrapper_rewards = 0.43f + 0.1f * Tween::GetValuePercent(0.45f, 0.5625f, ratio, true);

    tween_showHide = TweenValue(1.0f, [this](float p) { SetShowHide(p); });
    tween_showHide.unscaledDeltaTime = true;
    tween_showHide.onStartDelayComplete = [this] { OnOpenedToScreen(); };
    tween_showHide.onComplete = [this] { OnShowHideFinished(); };
    // The robot swells from 1.0 to 1.05 while its light goes from 0.55 to full alpha, both driven
    // by the same p.
    tween_robotFX = TweenValue(1.3f, [this](float p) {
        SetScale(rt_robot, 1.0f + 0.05f * p);
        if (engine::Image* glow = img_robotLight.Get()) glow->color = {1.0f, 1.0f, 1.0f, 0.55f + 0.45f * p};
    }, &Easing::InOutQuad::inst);
    tween_robotFX.looping = Tween::Looping::PING_PONG;
    tween_robotFX.unscaledDeltaTime = true;

    promoFace.WhenBuilt([this] { SetUpPromoFace(); });
    if (VipPackTerms* terms = vipPackTerms.Get()) terms->Init();
    for (const engine::Ref<IAP_offer>& offer : offerVariants) {
        IAP_offer* o = offer.Get();
        if (!o) continue;
        // The buy callback holds its own copy of the reference, as it outlives this loop, and
        // tests it at the click.
        o->Init(
            [offer] {
                PlayClick();
                IAP_Controller* shop = IAP_Controller::inst.Get();
                if (shop && offer) shop->BuyProductID(offer->productID);
            },
            [this] { return OnSubscriptionPurchaseComplete(); }, true);
    }
    if (VipPackIapShopOffer* tile = iapShopOffer.Get()) tile->Init();
    rewardPopups.WhenBuilt([this] {
        if (VipPackVar_weeklyReward* weekly = variant_weeklyReward.Get()) weekly->Init();
        if (VipPackVar_dailyReward* daily = variant_dailyReward.Get()) daily->Init();
    });

    subscriptionAlive = PrefsShop::GetIAPsubscriptionIsActive();
    CheckStartEndTime();
    dt_end_lastPurchaseTrack = dt_end;
    dt_nextReward_daily = NextDailyTime();
    GetGameObject().SetActive(false);
}

void VipPack::SetUpPromoFace() {
    if (engine::RectTransform* promo = rt_variantPromo.Get(); promo && !animator_header)
        animator_header = promo->GetGameObject().GetComponent<engine::Animator>();
    // The header's first animator parameter serves as its trigger, whatever it is called. An
    // animator with no parameters is left alone, and OnShowHideFinished repeats the count test
    // before firing it.
    if (const engine::Animator* header = animator_header.Get(); header && header->ParameterCount() > 0)
        animateShowCondition = header->GetParameter(0).nameHash;
    tweens_scalingProps_showUp.clear();
    tweens_scalingProps_showUp.reserve(rts_scalingProps_showUp.size());
    // Each icon gets a tween at its own index, including an empty entry, so the two lists always
    // line up.
    for (size_t i = 0; i < rts_scalingProps_showUp.size(); ++i) {
        TweenValue& tween = tweens_scalingProps_showUp.emplace_back(
            1.0f, [this, i](float p) { SetScale(rts_scalingProps_showUp[i], curve_showUp.Evaluate(p)); },
            &Easing::OutBack::inst);
        tween.unscaledDeltaTime = true;
        // Each icon sounds higher than the one before: 1.2 for the first, 1.34 for the second,
        // 1.62 for the fourth.
        const float pitch = 1.2f + 0.14f * static_cast<float>(i);
        tween.onStartDelayComplete = [pitch] {
            if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayPaSound(pitch, 1.0f);
            VibrationUnit::Vibrate(12);
        };
    }
    // A close that cancels the popup during its start delay returns false, and so makes no sound.
    if (MyButton* close = btn_close_promo.Get()) close->onClick = [this] {
        if (TryToHideDown()) PlayClick();
    };
    if (MyButton* terms = btn_vipPackTerms.Get()) terms->onClick = [this] {
        VipPackTerms* panel = vipPackTerms.Get();
        if (flowChecker.currState == FS::ON && panel && panel->ShowUp()) PlayClick();
    };
}

// Works only while a reward face is up and the subscription is alive, and then calls CheckTime
// about once a second of unscaled time.
void VipPack::Update() {
    if (!inst || !var_rewardActive || !subscriptionAlive) return;
    timeCapacitor += engine::Time::UnscaledDeltaTime();
    if (timeCapacitor < 1.0f) return;
    timeCapacitor = 0.0f;
    CheckTime();
}

void VipPack::SetShowHide(float p) {
    if (engine::Image* bg = img_bgCollider.Get()) bg->color = Tween::GetColorWithAlphaMultiplied(colorStd_bgCollider, p);
    const float s = curve_curr ? curve_curr->Evaluate(p) : p;
    SetScale(rt_variantPromo, s);
}

// Switches the popup to its promotion face and starts the opening. A forced opening skips the
// half-second delay and is not recorded as a promotion shown. The face is built first because
// everything below uses its parts.
void VipPack::OpenPromo(bool forced) {
    promoFace.Ensure();
    if (VipPackVar_weeklyReward* weekly = variant_weeklyReward.Get()) weekly->Deact();
    if (VipPackVar_dailyReward* daily = variant_dailyReward.Get()) daily->Deact();
    // Cleared before the tween starts, because OnOpenedToScreen, TryToHideDown and Deact choose
    // the face they act on by this flag.
    var_rewardActive = false;
    forceToShowUpPromo = forced;
    TryPlayAndResetRewardFX();
    if (engine::RectTransform* promo = rt_variantPromo.Get()) promo->GetGameObject().SetActive(true);
    flowChecker.currState = FS::FLOW_TO_ON;
    // The icons stay at zero size until the popup is fully open, when their own tweens bring them
    // in.
    for (const auto& icon : rts_scalingProps_showUp)
        SetScale(icon, 0.0f);
    tween_robotFX.Start();
    const SubscriptionOfferSetup& setup = MyFirebaseRemoteConfig::subscription_offer_setup;
    if (engine::Text* t = text_lootBoxesQuantity.Get()) t->text = "+" + std::to_string(setup.offer_x_advanced_loot_boxes);
    if (engine::Text* t = text_coinsQuantity.Get()) t->text = "+" + std::to_string(setup.offer_x_daily_coins);
    if (engine::Text* t = text_coresQuantity.Get()) t->text = "+" + std::to_string(setup.offer_x_daily_cores);
    hideDownAwaiting = false;
    SwitchPos_main();
    curve_curr = &curve_showUp;
    // Sets the closed look by hand, as the tween may wait before its first step. The curve has to
    // be chosen before this call, which reads it.
    SetShowHide(0.0f);
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.55f);
    tween_showHide.Start(forced ? 0.0f : 0.5f);
}

// Runs when the start delay is over. OpenPromo leaves the object's own switch to this step, so a
// popup cancelled earlier has neither hidden the main menu nor been recorded.
void VipPack::OnOpenedToScreen() {
    if (var_rewardActive) return;
    GetGameObject().SetActive(true);
    const NewMainMenu* menu = NewMainMenu::inst.Get();
    // Remembers whether this popup is the one hiding the menu, so that a menu which was already
    // away is not brought up on closing.
    controlMainMenu = menu && (menu->flowChecker.currState == FS::ON || menu->flowChecker.currState == FS::FLOW_TO_ON);
    if (controlMainMenu) NewMainMenu::inst->HideDown();
    if (!forceToShowUpPromo) PrefsShop::OnIAPsubscriptionPromoShown();
}

void VipPack::OnShowHideFinished() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_ON) return;
    flowChecker.currState = FS::ON;
    // A queued close is served before the icons, the header and the particles start, so a popup
    // about to leave does not play its entrance.
    if (hideDownAwaiting) {
        TryToHideDown();
        return;
    }
    // The icons follow one another by 0.08 s, so the fourth starts after 0.24 s.
    for (size_t i = 0; i < tweens_scalingProps_showUp.size(); ++i)
        tweens_scalingProps_showUp[i].Start(0.08f * static_cast<float>(i));
    if (engine::Animator* header = animator_header.Get(); header && header->ParameterCount() > 0)
        header->SetTrigger(animateShowCondition);
    for (const auto& pe : {pe_stars_promo_top, pe_stars_promo_bottom})
        if (engine::ParticleSystem* p = pe.Get()) p->Play();
}

void VipPack::BringMainMenuBack() {
    if (!controlMainMenu) return;
    // Cleared before the call, so the menu returns once although both TryToHideDown and the Deact
    // that follows it ask for it.
    controlMainMenu = false;
    if (NewMainMenu* menu = NewMainMenu::inst.Get()) menu->ShowUp(nullptr);
}

bool VipPack::TryToHideDown() {
    // While a reward face is up, the close is handed to the two reward variants and the
    // promotion's flow state is left untouched.
    if (var_rewardActive) {
        if (VipPackVar_weeklyReward* weekly = variant_weeklyReward.Get()) weekly->HideDown();
        if (VipPackVar_dailyReward* daily = variant_dailyReward.Get()) daily->HideDown();
        return true;
    }
    if (VipPackTerms* terms = vipPackTerms.Get()) terms->HideDown();
    switch (flowChecker.currState) {
        case FS::OFF:
        case FS::FLOW_TO_OFF:
            return false;
        case FS::FLOW_TO_ON:
            // The popup has not appeared yet, so it is dropped without animation, and the answer
            // is false even though it was cancelled.
            if (tween_showHide.state == Tween::State::START_DELAY) {
                tween_showHide.Break();
                Deact();
                return false;
            }
            hideDownAwaiting = true;
            return true;
        case FS::ON:
            hideDownAwaiting = false;
            // The state changes before the tween starts, and OnShowHideFinished relies on it to
            // tell the end of a close from the end of an opening.
            flowChecker.currState = FS::FLOW_TO_OFF;
            curve_curr = &curve_hideDown;
            tween_showHide.direction = Tween::Direction::BACKWARD;
            tween_showHide.SetTime(0.2f);
            tween_showHide.Start();
            if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->RestartWeeklyPrizesPE();
            BringMainMenuBack();
            return true;
    }
    return false;
}

// Ends either face at once. It is the last step of an animated close and also works from any other
// state, which is why it brings the menu back itself.
void VipPack::Deact() {
    flowChecker.currState = FS::OFF;
    tween_showHide.Break();
    GetGameObject().SetActive(false);
    for (const auto& pe : {pe_stars_promo_top, pe_stars_promo_bottom, pe_stars_rewards})
        if (engine::ParticleSystem* p = pe.Get()) p->Stop();
    BringMainMenuBack();
    // The flag is read before it is cleared: it decides whether the reward variants or the
    // promotion's own parts are shut down.
    if (var_rewardActive) {
        if (VipPackVar_weeklyReward* weekly = variant_weeklyReward.Get()) weekly->Deact();
        if (VipPackVar_dailyReward* daily = variant_dailyReward.Get()) daily->Deact();
        var_rewardActive = false;
        return;
    }
    if (engine::RectTransform* promo = rt_variantPromo.Get()) promo->GetGameObject().SetActive(false);
    if (VipPackTerms* terms = vipPackTerms.Get()) terms->Deact();
    for (TweenValue& tween : tweens_scalingProps_showUp)
        tween.Break();
    tween_robotFX.Break();
}

// A popup waiting out its start delay counts as active, one that is closing does not.
bool VipPack::IsMenuActive() const {
    return flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON;
}

// Makes room for the banner when ads have not been removed and a banner is really up; otherwise
// both offsets return to zero. OpenPromo calls it on each opening, so a change since the last one
// is picked up.
void VipPack::SwitchPos_main() {
    const AdsController* ads = AdsController::inst.Get();
    const bool banner = !PrefsShop::noAds() && ads && ads->IsBannerActive();
    if (engine::RectTransform* wrapper = rt_promo_antiBannerWrapper.Get())
        wrapper->sizeDelta = {0.0f, banner ? antiBannerWrapper_dY_adsAndroid : 0.0f};
    if (engine::RectTransform* frame = rt_innerWrapper_rewards.Get())
        frame->anchoredPosition = {0.0f, banner ? 47.0f : 0.0f};
}

}  // namespace game
