#pragma once
// The services kit's advert facade. The game's advert front calls only its static operations;
// a manager component under the kit's root (MediationManager, AudioAdManager) registers on
// its events and drives the advert service. Without a registered manager every call does
// nothing (a show asked for then fails at once, so no caller waits for ever).
//
// The facade owns the interstitial gate: a timer set by the remote values and by the last
// advert, counted down in game time once a frame however many managers are alive.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class QirvoSDKSettings;

class AdvertisementManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    void Awake() override;
    void Update() override;

    static void ShowInterstitial(Action OnStartAdEvent, Action OnFinishAdEvent, Action OnFailedAdEvent);
    static void ShowRewardedAd(Action OnStartAdEvent, Action OnFinishAdEvent, Action OnFailedAdEvent,
                               Action OnFinishRewardedVideoWithSuccessEvent);
    static void ShowBanner();
    static void HideBanner();
    static bool IsRewardedAdReady();

    static inline std::function<void(Action, Action, Action)> OnShowInterstitialEventHandler;
    static inline std::function<void(Action, Action, Action, Action)> OnShowRewardedVideoEventHandler;
    static inline Action OnPlayAudioRewardedAd;
    static inline Action OnPlayAudioInterstitialdAd;
    static inline Action OnShowBannerEventHandler;
    static inline Action OnHideBannerEventHandler;
    // Whether a rewarded advert is loaded and ready, as the registered mediation reports it.
    static inline std::function<bool()> IsRewardedLoadedHandler;
    static inline double InterstitialTimer = 0.0;  // seconds
    static inline bool IsBannerActive = false;
    static inline bool IsCanShowInterstital = false;
    static inline QirvoSDKSettings* settings = nullptr;
    static void ResetStatics();

protected:
    // The reward callback of the advert on screen and the finish callbacks of every show
    // since the last close.
    std::vector<Action> OnFinishAdEventHandler;
    Action OnFinishRewardedVideoWithSuccessEvent;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    static void RunAndClear(std::vector<Action>& handlers);

private:
    static inline int countedFrame = -1;
};

}  // namespace game
