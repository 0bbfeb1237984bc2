/*
 * Forwards advert requests to the handlers registered at that moment and runs the waiting time
 * between interstitials. Handlers, timer and flags are static, so all managers share them and a
 * later registration replaces an earlier one. Awake arranges for the remote grace time to set the
 * timer, and Update runs it down and then opens the gate.
 */
#include "game/services/kit/AdvertisementManager.h"

#include <utility>

#include "engine/time/Time.h"
#include "game/services/kit/CloudServicesManager.h"
#include "game/services/kit/QirvoSDKSettings.h"
#include "game/services/kit/RemoteConfigValues.h"

namespace game {

void AdvertisementManager::Awake() {
    settings = &QirvoSDKSettings::Load();
    // Captures nothing, so it stays valid after this manager is gone. The list is emptied when
    // raised, so each Awake sets the timer at most once.
    CloudServicesManager::OnRemoteConfigValuesReceived.emplace_back(
        [] { InterstitialTimer = RemoteConfigValues::int_grace_time; });
}

void AdvertisementManager::Update() {
    // Every live manager runs this; the gate moves once a frame.
    const int frame = engine::Time::FrameCount();
    // Without this, two live managers would use up a 30-second wait in 15.
    if (frame == countedFrame) return;
    countedFrame = frame;
    // The gate opens one frame after the timer runs out: the frame that takes it to zero or below
    // still sets the flag to false.
    if (InterstitialTimer > 0.0) {
        InterstitialTimer -= engine::Time::DeltaTime();
        IsCanShowInterstital = false;
    } else {
        IsCanShowInterstital = true;
    }
}

void AdvertisementManager::ShowInterstitial(Action OnStartAdEvent, Action OnFinishAdEvent, Action OnFailedAdEvent) {
    if (!OnShowInterstitialEventHandler) {
        if (OnFailedAdEvent) OnFailedAdEvent();
        return;
    }
    OnShowInterstitialEventHandler(std::move(OnStartAdEvent), std::move(OnFinishAdEvent), std::move(OnFailedAdEvent));
}

void AdvertisementManager::ShowRewardedAd(Action OnStartAdEvent, Action OnFinishAdEvent, Action OnFailedAdEvent,
                                          Action OnFinishRewardedVideoWithSuccessEvent) {
    if (!OnShowRewardedVideoEventHandler) {
        if (OnFailedAdEvent) OnFailedAdEvent();
        return;
    }
    OnShowRewardedVideoEventHandler(std::move(OnStartAdEvent), std::move(OnFinishAdEvent), std::move(OnFailedAdEvent),
                                    std::move(OnFinishRewardedVideoWithSuccessEvent));
}

void AdvertisementManager::ShowBanner() {
    if (OnShowBannerEventHandler) OnShowBannerEventHandler();
}

void AdvertisementManager::HideBanner() {
    if (OnHideBannerEventHandler) OnHideBannerEventHandler();
}

bool AdvertisementManager::IsRewardedAdReady() {
    // The mediation setting overrules a handler that is still registered.
    if (!QirvoSDKSettings::Load().Mediation) return false;
    return IsRewardedLoadedHandler && IsRewardedLoadedHandler();
}

void AdvertisementManager::RunAndClear(std::vector<Action>& handlers) {
    // Moved out first: a callback may show the next advert and add to the list.
    std::vector<Action> due = std::move(handlers);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before callbacks
    // can add to it.
    handlers.clear();
    for (Action& a : due)
        if (a) a();
}

void AdvertisementManager::ResetStatics() {
    OnShowInterstitialEventHandler = nullptr;
    OnShowRewardedVideoEventHandler = nullptr;
    OnPlayAudioRewardedAd = nullptr;
    OnPlayAudioInterstitialdAd = nullptr;
    OnShowBannerEventHandler = nullptr;
    OnHideBannerEventHandler = nullptr;
    IsRewardedLoadedHandler = nullptr;
    InterstitialTimer = 0.0;
    IsBannerActive = false;
    IsCanShowInterstital = false;
    settings = nullptr;
    // No frame has been counted yet, so the next Update is not mistaken for a second call.
    countedFrame = -1;
}

}  // namespace game
