#pragma once
// Advert mediation: interstitials, rewarded videos and a banner. The local one behaves like
// a test mode: an advert shows when it is set to be available, and a rewarded video is
// watched to the end or skipped as configured. Interstitials answer inside the call; a
// rewarded video runs for rewardedSeconds of real time and answers from Poll, as a real one
// answers when the player returns (0 s answers inside the call).
// The local one records what it was asked, for tests and diagnostics.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class AdvertKind { Interstitial, Rewarded, Banner };
enum class AdvertResult { Completed, Skipped, NotAvailable };

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void(AdvertResult)> done) = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void(AdvertResult)> done) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;
    // Delivers completions that are due; called once a frame with the real time.
    virtual void Poll(double now) { (void)now; }
};

class LocalAdvertService : public AdvertService {
public:
    struct Request {
        AdvertKind kind = AdvertKind::Interstitial;
        std::string placement;
        AdvertResult result = AdvertResult::Completed;
    };

    bool IsInterstitialReady() const override { return interstitialAvailable; }
    bool IsRewardedReady() const override { return rewardedAvailable; }
    void ShowInterstitial(const std::string& placement, std::function<void(AdvertResult)> done) override;
    void ShowRewarded(const std::string& placement, std::function<void(AdvertResult)> done) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown; }
    void Poll(double now) override;

    const std::vector<Request>& Requests() const { return requests; }

    bool interstitialAvailable = true;
    bool rewardedAvailable = true;
    bool bannerAvailable = true;
    bool skipRewarded = false;      // the viewer closes rewarded videos early
    double rewardedSeconds = 30.0;  // how long a rewarded video runs before it answers

private:
    struct PendingVideo {
        double due = 0.0;
        AdvertResult result = AdvertResult::Completed;
        std::function<void(AdvertResult)> done;
    };
    std::vector<Request> requests;
    std::vector<PendingVideo> pendingVideos;
    bool bannerShown = false;
};

}  // namespace engine
