#pragma once
// Drives the advert service for interstitials, rewarded adverts and the banner, registered on
// the kit's advert facade. Keeps at most one advert of each full-screen kind loaded, reloads
// after every close or display failure, and retries a failed load after 2, 4 ... 64 s (64 s
// for every further failure; a load that succeeds starts the count again). Tells the service
// only the consent the player actually gave.
#include <string>

#include "engine/routine/Routine.h"
#include "game/services/kit/AdvertisementManager.h"

namespace engine {
struct AdvertRevenue;
}

namespace game {

class MediationManager : public AdvertisementManager {
public:
    void Start() override;
    void OnDestroy() override;

    // The wait before the next load after n consecutive failures (n from 1).
    static double RetryDelay(int failures);

    std::string mediationSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string prebidAppId;
    std::string prebidInterstitialSlotID;
    std::string prebidRewardedVideoSlotID;
    std::string prebidBannerSlotID;
    bool IsInterstitialsFirstLoad = true;
    bool IsRewardedFirstLoad = true;

private:
    void OnInitialized();
    void LoadInterstitial();
    void LoadRewarded();
    void CreateBanner();
    void OnShowInterstitial(Action onStart, Action onFinish, Action onFailed);
    void OnShowRewarded(Action onStart, Action onFinish, Action onFailed, Action onSuccess);
    void OnShowBanner();
    void OnHideBanner();
    void OnInterstitialHidden();
    void OnRewardedHidden();
    void OnLoadFailed(bool rewarded, int errorCode);
    engine::Routine LoadAfter(bool rewarded, double seconds);
    static void TrackAdRevenue(const engine::AdvertRevenue& r, const std::string& adUnit);

    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    bool bannerCreated = false;
};

}  // namespace game
