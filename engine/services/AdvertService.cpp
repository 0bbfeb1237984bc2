#include "engine/services/AdvertService.h"

#include <utility>

#include "engine/time/Time.h"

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
    if (r == AdvertResult::NotAvailable || rewardedSeconds <= 0.0) {
        if (done) done(r);
        return;
    }
    pendingVideos.push_back({Time::RealtimeSinceStartupPrecise() + rewardedSeconds, r, std::move(done)});
}

void LocalAdvertService::Poll(double now) {
    // Taken out first: a completion may ask for the next video.
    std::vector<PendingVideo> due;
    for (auto it = pendingVideos.begin(); it != pendingVideos.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pendingVideos.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingVideo& v : due)
        if (v.done) v.done(v.result);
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
