#include "engine/services/AdvertService.h"

namespace engine {

void LocalAdvertService::ShowInterstitial(const std::string& placement,
                                          std::function<void(AdvertResult)> done) {
    const AdvertResult r = interstitialAvailable ? AdvertResult::Completed : AdvertResult::NotAvailable;
    requests.push_back({AdvertKind::Interstitial, placement, r});
    if (done) done(r);
}

void LocalAdvertService::ShowRewarded(const std::string& placement, std::function<void(AdvertResult)> done) {
    AdvertResult r = AdvertResult::NotAvailable;
    if (rewardedAvailable) r = skipRewarded ? AdvertResult::Skipped : AdvertResult::Completed;
    requests.push_back({AdvertKind::Rewarded, placement, r});
    if (done) done(r);
}

void LocalAdvertService::ShowBanner() {
    if (!bannerAvailable) {
        requests.push_back({AdvertKind::Banner, "show", AdvertResult::NotAvailable});
        return;
    }
    bannerShown = true;
    requests.push_back({AdvertKind::Banner, "show", AdvertResult::Completed});
}

void LocalAdvertService::HideBanner() {
    if (!bannerShown) return;
    bannerShown = false;
    requests.push_back({AdvertKind::Banner, "hide", AdvertResult::Completed});
}

}  // namespace engine
