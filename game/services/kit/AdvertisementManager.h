#pragma once
// The services kit's advert facade: the game's advert front reaches the device's advert
// service through it alone. So far each call goes straight to that service; the mediation
// managers that will register on it, and its interstitial gate, belong to the kit.
// IsBannerActive follows the service after every banner call.
#include <functional>

namespace game {

class AdvertisementManager {
public:
    using Action = std::function<void()>;

    static void ShowInterstitial(Action OnStartAdEvent, Action OnFinishAdEvent, Action OnFailedAdEvent);
    // Not loaded (or failing to show): OnFailedAdEvent at once. Otherwise OnStartAdEvent at
    // once, the reward callback once the advert has run to its end, OnFinishAdEvent when it
    // closes.
    static void ShowRewardedAd(Action OnStartAdEvent, Action OnFinishAdEvent, Action OnFailedAdEvent,
                               Action OnFinishRewardedVideoWithSuccessEvent);
    static void ShowBanner();
    static void HideBanner();
    static bool IsRewardedAdReady();

    static inline bool IsBannerActive = false;
    static void ResetStatics() { IsBannerActive = false; }
};

}  // namespace game
