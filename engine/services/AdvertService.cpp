/*
 * Simulates adverts against a clock instead of a network. Both full-screen kinds go through one
 * routine that refuses, fails or answers inside the call, or else stores the advert as the single
 * one playing. That one ends later, from Poll once its closing time has come or from Close, and
 * both hand over to Finish, which runs the callback. Load and initialisation callbacks are parked
 * until Poll, so the owner must keep calling it.
 */
#include "engine/services/AdvertService.h"

#include <utility>

#include "engine/time/Time.h"

namespace engine {

void LocalAdvertService::ShowInterstitial(const std::string& placement, std::function<void(AdvertResult)> done) {
    Show(AdvertKind::Interstitial, placement, interstitialAvailable, interstitialSeconds, std::move(done));
}

void LocalAdvertService::ShowRewarded(const std::string& placement, std::function<void(AdvertResult)> done) {
    Show(AdvertKind::Rewarded, placement, rewardedAvailable, rewardedSeconds, std::move(done));
}

void LocalAdvertService::Show(AdvertKind kind, const std::string& placement, bool available, double length,
                              std::function<void(AdvertResult)> done) {
    // Availability does not drop after a show, so only the flag or an advert already playing
    // refuses a request.
    if (!available || showing) {
        Record(kind, placement, AdvertResult::NotAvailable);
        if (done) done(AdvertResult::NotAvailable);
        return;
    }
    if (answer == Answer::Failed) {
        Record(kind, placement, AdvertResult::Failed);
        if (done) done(AdvertResult::Failed);
        return;
    }
    // Closed early only matters for a reward; an interstitial that closes is done.
    const bool early = answer == Answer::Closed;
    const AdvertResult result =
        early && kind == AdvertKind::Rewarded ? AdvertResult::Skipped : AdvertResult::Completed;
    Record(kind, placement, result);
    // Reported at display, so a rewarded advert that ends Skipped still pays; the refused and
    // failed ones returned above and pay nothing.
    Paid(kind, placement);
    // Under Ask even a zero length goes on to be stored, since only Close can answer it.
    if (length <= 0.0 && answer != Answer::Ask) {
        if (done) done(result);
        return;
    }
    const double now = Time::RealtimeSinceStartupPrecise();
    // With Closed, a 30 second rewarded advert shown at 100 closes at 115 as Skipped, and a 5
    // second interstitial at 102.5 as Completed.
    current = Showing{kind, placement, now, length, early ? now + length * 0.5 : now + length, result, std::move(done)};
    showing = true;
}

double LocalAdvertService::SecondsLeft(double now) const {
    if (!showing) return 0.0;
    // Counts to the full length even when the advert will close at half: started at 100 with
    // length 30, it gives 18 at 112.
    const double left = current.startedAt + current.length - now;
    return left > 0.0 ? left : 0.0;
}

void LocalAdvertService::Load(AdvertKind kind, LoadDone done) {
    loads.emplace_back(kind, std::move(done));
}

void LocalAdvertService::Paid(AdvertKind kind, const std::string& placement) {
    if (!revenueListener) return;
    const double revenue = kind == AdvertKind::Rewarded       ? rewardedRevenue
                           : kind == AdvertKind::Interstitial ? interstitialRevenue
                                                              : bannerRevenue;
    revenueListener({kind, revenue, "local test network", placement});
}

void LocalAdvertService::Poll(double now) {
    if (initDone) {
        // Moved out and cleared before the call, so that an Initialize made from the callback is
        // kept for a later poll.
        std::function<void()> done = std::move(initDone);
        initDone = nullptr;
        done();
    }
    if (!loads.empty()) {
        // An answer may ask for the next load; that one waits for a later poll.
        std::vector<std::pair<AdvertKind, LoadDone>> due;
        due.swap(loads);
        for (auto& [kind, done] : due) {
            // Availability is read when the load is answered, not when it was asked for.
            const bool ok = kind == AdvertKind::Rewarded       ? rewardedAvailable
                            : kind == AdvertKind::Interstitial ? interstitialAvailable
                                                               : bannerAvailable;
            if (done) done(ok, ok ? 0 : kNoFillError);
        }
    }
    if (showing && answer != Answer::Ask && now >= current.closesAt) Finish(current.result);
}

void LocalAdvertService::Close(double now) {
    if (!showing) return;
    const bool toEnd = now >= current.startedAt + current.length;
    const AdvertResult result =
        toEnd || current.kind != AdvertKind::Rewarded ? AdvertResult::Completed : AdvertResult::Skipped;
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if (it->kind == current.kind && it->placement == current.placement) {
            it->result = result;
            break;
        }
    Finish(result);
}

void LocalAdvertService::Finish(AdvertResult result) {
    // Taken out first: the answer may ask for the next advert.
    std::function<void(AdvertResult)> done = std::move(current.done);
    current = Showing{};
    // Must be cleared before the callback runs, because Show refuses while it is set.
    showing = false;
    if (done) done(result);
}

void LocalAdvertService::ShowBanner() {
    Record(AdvertKind::Banner, "show", bannerAvailable ? AdvertResult::Completed : AdvertResult::NotAvailable);
    // Repeated calls while the banner is up are recorded but not paid again.
    if (!bannerAvailable || bannerShown) return;
    bannerShown = true;
    Paid(AdvertKind::Banner, "banner");
}

void LocalAdvertService::HideBanner() {
    if (!bannerShown) return;
    bannerShown = false;
    Record(AdvertKind::Banner, "hide", AdvertResult::Completed);
}

void LocalAdvertService::Record(AdvertKind kind, const std::string& placement, AdvertResult result) {
    // At 256 records the oldest 128 go at once, so the shift is paid once in 128 requests rather
    // than at each one.
    if (requests.size() >= kKeptRequests) requests.erase(requests.begin(), requests.begin() + kKeptRequests / 2);
    requests.push_back({kind, placement, result});
}

}  // namespace engine
