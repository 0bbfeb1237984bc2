/*
 * Runs the win screen from its first show to the clean-up. Awake connects the listeners, leaves
 * SetUpParts to run when the parts are built and switches the root off; ShowUp has the parts
 * built, resets what the last showing left behind and staggers the entrances by start delays.
 * Closing goes through OnCloseBtnPressed, which passes the extras to GSt_lvlComplete, while
 * OnRvWatched sets rvWatched, the flag that suppresses the interstitial. Deact switches the root
 * off again.
 */
#include "game/ui/MenuGamover_Win_New.h"

#include "engine/scene/GameObject.h"
#include "game/battle/GSt_lvlComplete.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsShop.h"
#include "game/services/AdsController.h"
#include "game/ui/MG_Win_AdsEnhancer.h"
#include "game/ui/MG_Win_EarningsView.h"

namespace game {

void MenuGamover_Win_New::Awake() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
    remoteValuesListener =
        MyFirebaseRemoteConfig::OnValuesRead.Connect([this] { OnFirebaseFetchComplete(); });
    parts.WhenBuilt([this] { SetUpParts(); });
    GetGameObject().SetActive(false);
}

// The parts are built under the switched-off root, so they first wake when the screen shows.
void MenuGamover_Win_New::SetUpParts() {
    if (rt_youGot) {
        // The distance from the hidden spot to the authored one: authored at x = 100 it is 1000,
        // so p = 0 gives -900 and p = 1 gives 100.
        youGot_deltaX = rt_youGot->anchoredPosition.x - youGot_hiddenX;
        youGot_y = rt_youGot->anchoredPosition.y;
    }
    tween_showYouGot = TweenValue(
        0.25f,
        [this](float p) {
            if (rt_youGot) rt_youGot->anchoredPosition = {youGot_hiddenX + youGot_deltaX * p, youGot_y};
        },
        &Easing::OutQuad::inst);

    if (txt_tapToClose) color_tapToCloseTxt = txt_tapToClose->color;
    tween_showTapToClose = TweenValue(
        0.26f,
        [this](float p) {
            if (rt_tapToClose_bg) rt_tapToClose_bg->GetTransform().localScale = {p, 1.0f, 1.0f};
            if (txt_tapToClose)
                txt_tapToClose->color = Tween::GetColorWithAlphaMultiplied(color_tapToCloseTxt, p);
        },
        &Easing::InOutQuad::inst);
    tween_showTapToClose.onStartDelayComplete = [this] {
        // The fade-out runs on this same tween, and this check keeps its start from switching the
        // button back on.
        if (tween_showTapToClose.direction != Tween::Direction::FORWARD) return;
        if (btn_tapToClose) btn_tapToClose->interactable = true;
        if (rt_tapToClose_wrapper) rt_tapToClose_wrapper->GetGameObject().SetActive(true);
    };
    tween_showTapToClose.onComplete = [this] {
        if (tween_showTapToClose.direction == Tween::Direction::BACKWARD && rt_tapToClose_wrapper)
            rt_tapToClose_wrapper->GetGameObject().SetActive(false);
    };

    if (btn_tapToClose)
        btn_tapToClose->onClick = [this] {
            // OnCloseBtnPressed turns interactable off at once, so a second tap during the
            // fade-out ends here.
            if (!btn_tapToClose || !btn_tapToClose->interactable) return;
            if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
            OnCloseBtnPressed();
            if (adsEnhancer) adsEnhancer->HideDown();
        };

    if (earningsView) earningsView->Init();
    if (adsEnhancer) adsEnhancer->Init();
    if (btn_tapToClose) btn_tapToClose->interactable = false;
}

void MenuGamover_Win_New::ShowUp(int rawGolda) {
    parts.Ensure();
    GetGameObject().SetActive(true);
    // Does nothing on an inactive root, so it must follow SetActive.
    SwitchPos_main();
    rvWatched = false;

    // The slide waits 1.4 s; without this a repeated showing would have the header in its final
    // place until then.
    if (rt_youGot) rt_youGot->anchoredPosition = {youGot_hiddenX, youGot_y};
    tween_showYouGot.Start(1.4f);

    if (btn_tapToClose) btn_tapToClose->interactable = false;
    if (rt_tapToClose_wrapper) rt_tapToClose_wrapper->GetGameObject().SetActive(false);
    tween_showTapToClose.direction = Tween::Direction::FORWARD;
    tween_showTapToClose.SetTime(0.26f);

    if (MyFirebaseRemoteConfig::win_reward_screen_option == 1) {
        if (adsEnhancer) adsEnhancer->GetGameObject().SetActive(false);
        if (earningsView) earningsView->PrepareAndShow(rawGolda, 1.6f);
        // Option 1 has no video button to wait for, so tap-to-close comes after 1.75 s in place of
        // 2.2 s.
        tween_showTapToClose.Start(TTC_DELAY_RVBTN_OFF);
    } else {
        MG_Win_RV_Earning* earning = earningsView ? earningsView->PrepareAndShow(rawGolda, 1.6f) : nullptr;
        if (adsEnhancer && earning) adsEnhancer->ShowUp(earning, 2.0f);
        tween_showTapToClose.Start(TTC_DELAY_RVBTN_ON);
    }
}

void MenuGamover_Win_New::SwitchPos_main() {
    if (!GetGameObject().ActiveSelf()) return;
    const int option = MyFirebaseRemoteConfig::win_reward_screen_option;
    const bool banner = AdsController::inst && AdsController::inst->IsBannerActive();
    float y = POS_Y_NO_ADS;
    // With a banner up and ads not removed, option 2 gives -130 + 50 = -80 and the other options
    // -130; in the remaining cases y stays at -175.
    if (!PrefsShop::noAds() && banner)
        y = option == 2 ? POS_Y_BANNER_ANDROID + ADD_POS_Y : POS_Y_BANNER_ANDROID;
    if (rt_innerWrapper) rt_innerWrapper->anchoredPosition = {rt_innerWrapper->anchoredPosition.x, y};
    const bool noRv = option == 1;
    if (rt_earningsWrapper)
        rt_earningsWrapper->anchoredPosition = {0.0f, noRv ? EW_POS_Y_RVBTN_OFF : EW_POS_Y_RVBTN_ON};
    if (rt_tapToClose_wrapper)
        rt_tapToClose_wrapper->anchoredPosition = {0.0f, noRv ? TTC_POS_Y_RVBTN_OFF : TTC_POS_Y_RVBTN_ON};
}

void MenuGamover_Win_New::CheckSkipitsIcon(bool hasSkipits) {
    if (!GetGameObject().ActiveSelf() || rvWatched) return;
    if (adsEnhancer) adsEnhancer->CheckSkipitsIcon(hasSkipits);
}

void MenuGamover_Win_New::OnFirebaseFetchComplete() {
    if (earningsView) earningsView->UpdateQuantitiesToAddForRv();
}

void MenuGamover_Win_New::FadeOutTapToClose() {
    // The button goes dead at once, while the caption takes 0.16 s to fade and its wrapper is
    // switched off by the tween's onComplete.
    if (btn_tapToClose) btn_tapToClose->interactable = false;
    tween_showTapToClose.direction = Tween::Direction::BACKWARD;
    tween_showTapToClose.SetTime(0.16f);
    tween_showTapToClose.Start();
}

void MenuGamover_Win_New::OnRvWatched() {
    parts.Ensure();
    // Holds for the rest of this showing: it also stops CheckSkipitsIcon from reaching the video
    // button, until ShowUp clears it.
    rvWatched = true;
    FadeOutTapToClose();
}

void MenuGamover_Win_New::OnCloseBtnPressed() {
    parts.Ensure();
    FadeOutTapToClose();
    // These are the extras alone, without the base reward; a missing view counts as none added.
    const MG_Win_EarningsView* view = earningsView.Get();
    GSt_lvlComplete::inst->OnButtonNextPressed(view ? view->goldaAddedOverDefault : 0,
                                               view ? view->coresAdded : 0);
    if (!rvWatched && AdsController::inst) AdsController::inst->Interstitial_LevelFinished(true);
}

void MenuGamover_Win_New::Deact() {
    // Also covers a call before the first show: Awake left the root off, so the parts are not
    // touched.
    if (!GetGameObject().ActiveSelf()) return;
    if (earningsView) earningsView->Deact();
    if (adsEnhancer) adsEnhancer->Deact(true);
    GetGameObject().SetActive(false);
}

}  // namespace game
