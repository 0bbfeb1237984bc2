/*
 * Passes advert requests to the engine's advert service and turns its results into the caller's
 * callbacks. A full-screen request first asks whether an advert is ready; if not, only the failure
 * callback runs. Otherwise the start callback runs before the show call, and the remaining
 * callbacks move into the handler given to the service, so they outlive this call. Empty callbacks
 * are skipped.
 */
#include "game/services/kit/AdvertisementManager.h"

#include <utility>

#include "engine/services/Services.h"

namespace game {

void AdvertisementManager::ShowInterstitial(Action OnStartAdEvent, Action OnFinishAdEvent, Action OnFailedAdEvent) {
    engine::AdvertService& ads = engine::Services::GetAdverts();
    if (!ads.IsInterstitialReady()) {
        if (OnFailedAdEvent) OnFailedAdEvent();
        return;
    }
    if (OnStartAdEvent) OnStartAdEvent();
    ads.ShowInterstitial("interstitial", [finish = std::move(OnFinishAdEvent),
                                          failed = std::move(OnFailedAdEvent)](engine::AdvertResult r) {
        // A skipped interstitial still counts as shown, so it finishes and does not fail.
        const bool shown = r == engine::AdvertResult::Completed || r == engine::AdvertResult::Skipped;
        if (shown && finish) finish();
        if (!shown && failed) failed();
    });
}

void AdvertisementManager::ShowRewardedAd(Action OnStartAdEvent, Action OnFinishAdEvent, Action OnFailedAdEvent,
                                          Action OnFinishRewardedVideoWithSuccessEvent) {
    engine::AdvertService& ads = engine::Services::GetAdverts();
    if (!ads.IsRewardedReady()) {
        if (OnFailedAdEvent) OnFailedAdEvent();
        return;
    }
    if (OnStartAdEvent) OnStartAdEvent();
    ads.ShowRewarded("rewarded video", [finish = std::move(OnFinishAdEvent), failed = std::move(OnFailedAdEvent),
                                        success = std::move(OnFinishRewardedVideoWithSuccessEvent)](
                                           engine::AdvertResult r) {
        switch (r) {
            case engine::AdvertResult::Completed:
                // The reward comes before the finish callback, so code run at closing can already
                // see it. A skipped video finishes without a reward.
                if (success) success();
                if (finish) finish();
                break;
            case engine::AdvertResult::Skipped:
                if (finish) finish();
                break;
            case engine::AdvertResult::Failed:
            case engine::AdvertResult::NotAvailable:
                // The start callback has already run here, so whatever it paused must be resumed
                // by the failure callback.
                if (failed) failed();
                break;
        }
    });
}

void AdvertisementManager::ShowBanner() {
    engine::AdvertService& ads = engine::Services::GetAdverts();
    if (!ads.IsBannerShown()) ads.ShowBanner();
    // Read back from the service, since a requested banner may not be up yet.
    IsBannerActive = ads.IsBannerShown();
}

void AdvertisementManager::HideBanner() {
    engine::AdvertService& ads = engine::Services::GetAdverts();
    if (ads.IsBannerShown()) ads.HideBanner();
    IsBannerActive = ads.IsBannerShown();
}

bool AdvertisementManager::IsRewardedAdReady() {
    return engine::Services::GetAdverts().IsRewardedReady();
}

}  // namespace game
