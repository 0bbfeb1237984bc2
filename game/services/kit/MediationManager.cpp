/*
 * Runs the advert life cycle: Start copies the identifiers, passes on the consent, initialises the
 * service and installs the facade's handlers; the service's answer then starts the first loads.
 * From there each full-screen kind cycles through load, show, close and reload, with a growing
 * wait after failed loads. The loaded flags are set by a successful load and cleared just before a
 * show, so one load serves one show. Callbacks given to the service hold a reference to this
 * component and look it up again when they run, since it may be gone by then.
 */
#include "game/services/kit/MediationManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "game/services/kit/GDPR.h"
#include "game/services/kit/QirvoSDKSettings.h"
#include "game/services/kit/RemoteConfigValues.h"

namespace game {

namespace {
constexpr const char* kMediationName = "LocalMediation";
constexpr const char* kAttributionSource = "local_mediation";
}  // namespace

// The exponent is held between 1 and 6: one failure gives 2 s, three give 8 s, six give 64 s and
// nine still 64 s. A count of 0 is treated as 1.
double MediationManager::RetryDelay(int failures) {
    return std::pow(2.0, std::min(6, std::max(1, failures)));
}

void MediationManager::Start() {
    const QirvoSDKSettings& s = QirvoSDKSettings::Load();
    if (!s.Mediation) {
        // Leaves before any identifier is copied or handler installed, so with mediation off the
        // service is not initialised from here.
        engine::Destroy(this);
        return;
    }
    mediationSdkKey = s.mediationSdkKey;
    if (s.Prebid) {
        prebidAppId = s.prebidAndroidAppId;
        prebidInterstitialSlotID = s.PrebidAndroidInterstitialSlotID;
        prebidRewardedVideoSlotID = s.PrebidAndroidRewardedVideoSlotID;
        prebidBannerSlotID = s.PrebidAndroidBannerSlotID;
        engine::Log::Info("Pre-bid network initialised for " + prebidAppId + "; mediation is its ad server");
    }
    interstitialAdUnitId = s.interstitialAndroidAdUnit;
    rewardedAdUnitId = s.rewardedVideoAndroidAdUnit;
    bannerAdUnitId = s.bannerAndroidAdUnit;
    engine::AdvertService& ads = engine::Services::GetAdverts();
    // Must precede Initialize, so that the service starts with the consent already known. The
    // value is read once here; it is true when consent is stored or the player's country doesn't
    // require it.
    ads.SetPrivacy(GDPR::HasUserConsent(), false, true);
    // Drawn apart from the game's generator, whose sequence the fights depend on: 16 digits
    // from each of four 64-bit draws (a draw's last 16 digits are uniform to within 1/1844).
    // The device is read eight times, not once per digit: each read may be a call into the
    // system.
    std::random_device device;
    std::string userId;
    userId.reserve(64);
    for (int part = 0; part < 4; ++part) {
        // Two 32-bit reads fill one 64-bit draw. Its digits are taken from the low end, so a draw
        // ending in 4821 contributes "1284" first; four draws of 16 digits make the 64 characters
        // reserved.
        uint64_t bits = (uint64_t{device()} << 32) | device();
        for (int d = 0; d < 16; ++d, bits /= 10)
            userId.push_back(static_cast<char>('0' + bits % 10));
    }
    engine::Ref<MediationManager> self = this;
    ads.Initialize(mediationSdkKey, userId, [self] {
        if (MediationManager* m = self.Get()) m->OnInitialized();
    });
    // The four actions are start, finish, failed and success, in that order. If the component is
    // gone, the failed action still runs, so the caller isn't left waiting for an answer.
    OnShowRewardedVideoEventHandler = [self](Action a, Action b, Action c, Action d) {
        if (MediationManager* m = self.Get()) {
            m->OnShowRewarded(std::move(a), std::move(b), std::move(c), std::move(d));
        } else if (c) {
            c();
        }
    };
    OnShowInterstitialEventHandler = [self](Action a, Action b, Action c) {
        if (MediationManager* m = self.Get()) {
            m->OnShowInterstitial(std::move(a), std::move(b), std::move(c));
        } else if (c) {
            c();
        }
    };
    OnShowBannerEventHandler = [self] {
        if (MediationManager* m = self.Get()) m->OnShowBanner();
    };
    OnHideBannerEventHandler = [self] {
        if (MediationManager* m = self.Get()) m->OnHideBanner();
    };
    // Both sides must agree: the flag says that a load succeeded and hasn't been used by a show,
    // and the service says that the advert can be shown now.
    IsRewardedLoadedHandler = [self] {
        const MediationManager* m = self.Get();
        return m && m->rewardedLoaded && engine::Services::GetAdverts().IsRewardedReady();
    };
}

// Takes back what Start installed, so the facade doesn't keep handlers of a component that no
// longer exists.
void MediationManager::OnDestroy() {
    OnShowInterstitialEventHandler = nullptr;
    OnShowRewardedVideoEventHandler = nullptr;
    OnShowBannerEventHandler = nullptr;
    OnHideBannerEventHandler = nullptr;
    IsRewardedLoadedHandler = nullptr;
}

void MediationManager::OnInitialized() {
    // Set before the first loads, so the listener is in place by the time an advert can earn
    // anything. The service reports only the kind, and the matching unit identifier is picked
    // here.
    engine::Services::GetAdverts().SetRevenueListener([self = engine::Ref<MediationManager>(this)](
                                                          const engine::AdvertRevenue& r) {
        const MediationManager* m = self.Get();
        if (!m) return;
        const std::string& unit = r.kind == engine::AdvertKind::Rewarded       ? m->rewardedAdUnitId
                                  : r.kind == engine::AdvertKind::Interstitial ? m->interstitialAdUnitId
                                                                               : m->bannerAdUnitId;
        TrackAdRevenue(r, unit);
    });
    LoadInterstitial();
    LoadRewarded();
    CreateBanner();
}

void MediationManager::LoadInterstitial() {
    // The pre-bid answer, when asked for, only adds a parameter; the load goes ahead either way.
    if (IsInterstitialsFirstLoad && QirvoSDKSettings::Load().Prebid)
        engine::Log::Info("Pre-bid request for interstitial slot " + prebidInterstitialSlotID);
    // Cleared whether or not pre-bid is on, so reloads and retries skip the pre-bid step.
    IsInterstitialsFirstLoad = false;
    engine::Services::GetAdverts().Load(engine::AdvertKind::Interstitial,
                                        [self = engine::Ref<MediationManager>(this)](bool ok, int code) {
                                            MediationManager* m = self.Get();
                                            if (!m) return;
                                            if (!ok) return m->OnLoadFailed(false, code);
                                            // A success ends the run of failures, so the next
                                            // failed load waits 2 s again.
                                            m->interstitialRetryAttempt = 0;
                                            m->interstitialLoaded = true;
                                        });
}

void MediationManager::LoadRewarded() {
    if (IsRewardedFirstLoad && QirvoSDKSettings::Load().Prebid)
        engine::Log::Info("Pre-bid request for rewarded video slot " + prebidRewardedVideoSlotID + " (320 x 480)");
    IsRewardedFirstLoad = false;
    engine::Services::GetAdverts().Load(engine::AdvertKind::Rewarded,
                                        [self = engine::Ref<MediationManager>(this)](bool ok, int code) {
                                            MediationManager* m = self.Get();
                                            if (!m) return;
                                            if (!ok) return m->OnLoadFailed(true, code);
                                            m->rewardedRetryAttempt = 0;
                                            m->rewardedLoaded = true;
                                        });
}

void MediationManager::OnLoadFailed(bool rewarded, int errorCode) {
    // Each kind counts its own failures, so trouble with rewarded adverts doesn't lengthen the
    // interstitial waits. The count rises before the delay is worked out: a third failure in a row
    // makes it 3 and waits 8 s.
    int& attempts = rewarded ? rewardedRetryAttempt : interstitialRetryAttempt;
    ++attempts;
    const double delay = RetryDelay(attempts);
    engine::Log::Info(fmt::format("Load failed: {}\nRetrying in {}s...", errorCode, delay));
    engine::Log::Info(fmt::format("{} failed to load with error code {}", rewarded ? "Rewarded ad" : "Interstitial",
                                  errorCode));
    StartRoutine(LoadAfter(rewarded, delay));
}

// Waits and then loads once; if that load fails too, OnLoadFailed starts a new routine with the
// next delay.
engine::Routine MediationManager::LoadAfter(bool rewarded, double seconds) {
    co_await engine::WaitSeconds{static_cast<float>(seconds)};
    if (rewarded)
        LoadRewarded();
    else
        LoadInterstitial();
}

void MediationManager::CreateBanner() {
    // Without a unit identifier bannerCreated stays false, which turns later OnShowBanner calls
    // into no-ops.
    if (bannerAdUnitId.empty()) return;
    if (QirvoSDKSettings::Load().Prebid)
        engine::Log::Info("Pre-bid request for banner slot " + prebidBannerSlotID + " (320 x 50)");
    bannerCreated = true;
    engine::Log::Info("Banner " + bannerAdUnitId + " created at the bottom centre, hidden");
}

void MediationManager::OnShowInterstitial(Action onStart, Action onFinish, Action onFailed) {
    const bool ready = interstitialLoaded && engine::Services::GetAdverts().IsInterstitialReady();
    engine::Log::Info(fmt::format("Interstitial asked for: {}, the gate {} ({:.1f} s left)",
                                  ready ? "loaded" : "none loaded", IsCanShowInterstital ? "open" : "closed",
                                  std::max(0.0, InterstitialTimer)));
    // A loaded advert isn't enough: the facade's gate must be open as well. On refusal only the
    // failed action runs, and the loaded advert is kept for a later request.
    if (!ready || !IsCanShowInterstital) {
        if (onFailed) onFailed();
        return;
    }
    if (onStart) onStart();
    OnFinishAdEventHandler.push_back(std::move(onFinish));
    // Cleared before the show, so a second request made before the reload succeeds is refused.
    interstitialLoaded = false;
    engine::Services::GetAdverts().ShowInterstitial(
        interstitialAdUnitId, [self = engine::Ref<MediationManager>(this)](engine::AdvertResult r) {
            MediationManager* m = self.Get();
            if (!m) return;
            if (r == engine::AdvertResult::Completed || r == engine::AdvertResult::Skipped)
                m->OnInterstitialHidden();
            else
                m->LoadInterstitial();  // a failed display only reloads
        });
}

// Reached for both a completed and a skipped interstitial. The cooldown is written after the
// finish handlers, so it overrides whatever they left in the timer.
void MediationManager::OnInterstitialHidden() {
    RunAndClear(OnFinishAdEventHandler);
    InterstitialTimer = RemoteConfigValues::cooldown_between_INTs;
    LoadInterstitial();
}

void MediationManager::OnShowRewarded(Action onStart, Action onFinish, Action onFailed, Action onSuccess) {
    // The interstitial gate isn't consulted here: a rewarded advert can be shown while the
    // cooldown is still running.
    if (!rewardedLoaded || !engine::Services::GetAdverts().IsRewardedReady()) {
        if (onFailed) onFailed();
        return;
    }
    if (onStart) onStart();
    OnFinishAdEventHandler.push_back(std::move(onFinish));
    // Kept apart from the finish action because the two have different conditions: the reward
    // needs a completed view, while finish also runs after a skipped one.
    OnFinishRewardedVideoWithSuccessEvent = std::move(onSuccess);
    rewardedLoaded = false;
    engine::Services::GetAdverts().ShowRewarded(
        rewardedAdUnitId, [self = engine::Ref<MediationManager>(this)](engine::AdvertResult r) {
            MediationManager* m = self.Get();
            if (!m) return;
            switch (r) {
                case engine::AdvertResult::Completed:
                    // The reward is moved out and the member emptied before the call, so one view
                    // pays once and the handler may safely store a new action there.
                    if (Action reward = std::move(m->OnFinishRewardedVideoWithSuccessEvent)) {
                        m->OnFinishRewardedVideoWithSuccessEvent = nullptr;
                        reward();
                    }
                    // Looked up again because the reward handler may have destroyed this
                    // component.
                    if ((m = self.Get())) m->OnRewardedHidden();
                    break;
                case engine::AdvertResult::Skipped:
                    // The reward is dropped unpaid by OnRewardedHidden, which clears it first.
                    m->OnRewardedHidden();
                    break;
                case engine::AdvertResult::Failed:
                case engine::AdvertResult::NotAvailable:
                    // Nothing was watched: no later close may pay this reward.
                    m->OnFinishRewardedVideoWithSuccessEvent = nullptr;
                    m->LoadRewarded();
                    break;
            }
        });
}

void MediationManager::OnRewardedHidden() {
    // Cleared before the finish handlers run: should one of them open another rewarded advert, the
    // action stored for that one must not be wiped.
    OnFinishRewardedVideoWithSuccessEvent = nullptr;
    LoadRewarded();
    RunAndClear(OnFinishAdEventHandler);
    // Pushes the next interstitial back after a rewarded advert as well, with a cooldown of its
    // own.
    InterstitialTimer = RemoteConfigValues::cooldown_after_RVs;
}

void MediationManager::OnShowBanner() {
    if (IsBannerActive || !bannerCreated) return;
    engine::AdvertService& ads = engine::Services::GetAdverts();
    ads.ShowBanner();
    // Takes the service's word rather than assuming success; if the banner didn't appear, the flag
    // stays false and the next call tries again.
    IsBannerActive = ads.IsBannerShown();
}

void MediationManager::OnHideBanner() {
    if (!IsBannerActive) return;
    engine::Services::GetAdverts().HideBanner();
    IsBannerActive = false;
}

// Reports one payment to up to two services, each behind its own switch. An interstitial that
// earned 0.012 is logged with format INTER, value 0.012 and currency USD, and the attribution
// service gets the same amount with the placement added.
void MediationManager::TrackAdRevenue(const engine::AdvertRevenue& r, const std::string& adUnit) {
    const QirvoSDKSettings& s = QirvoSDKSettings::Load();
    const char* format = r.kind == engine::AdvertKind::Rewarded       ? "REWARDED"
                         : r.kind == engine::AdvertKind::Interstitial ? "INTER"
                                                                      : "BANNER";
    if (s.CloudServices)
        engine::Services::GetAnalytics().LogEvent(
            "ad_impression", {{"ad_platform", std::string(kMediationName)},
                              {"ad_unit_name", adUnit},
                              {"ad_format", std::string(format)},
                              {"ad_source", r.network},
                              {"currency", std::string("USD")},
                              {"value", r.revenue}});
    if (s.Attribution)
        engine::Services::GetAttribution().TrackAdRevenue(
            {kAttributionSource, r.revenue, "USD", r.network, adUnit, r.placement});
}

}  // namespace game
