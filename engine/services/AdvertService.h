#pragma once
// Advert mediation: interstitials, rewarded videos and a banner. A full-screen advert answers
// once, when it closes: watched to the end (Completed), closed early (Skipped), failed to
// display (Failed) or, when none was loaded, at once (NotAvailable).
//
// The local one behaves like a test mode. An advert plays for its length of real time (the
// headless runner's stepped clock) and answers from Poll as `answer` says: watched, closed at
// half its length, or failed at once; a length of 0 answers inside the call. Ask leaves the
// close to the player: the advert panel (ServicePanels) shows Current with its countdown and
// calls Close. One full-screen advert plays at a time; another asked for meanwhile is not
// available. It records what it was asked (the latest kKeptRequests), for tests and diagnostics.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AdvertKind { Interstitial, Rewarded, Banner };
enum class AdvertResult { Completed, Skipped, Failed, NotAvailable };

// What one displayed advert paid, in US dollars.
struct AdvertRevenue {
    AdvertKind kind = AdvertKind::Interstitial;
    double revenue = 0.0;
    std::string network;
    std::string placement;
};

class AdvertService {
public:
    using LoadDone = std::function<void(bool loaded, int errorCode)>;
    virtual ~AdvertService() = default;
    // Asks for an advert of the kind to be loaded; answers once, from Poll.
    virtual void Load(AdvertKind kind, LoadDone done) = 0;
    // Told of every advert that is displayed.
    virtual void SetRevenueListener(std::function<void(const AdvertRevenue&)> listener) = 0;
    // What the player agreed to, told before initialising.
    virtual void SetPrivacy(bool hasUserConsent, bool isAgeRestricted, bool doNotSell) = 0;
    // `onInitialized` runs once, from Poll.
    virtual void Initialize(const std::string& sdkKey, const std::string& userId, std::function<void()> onInitialized) = 0;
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
    enum class Answer { Watched, Closed, Failed, Ask };
    struct Request {
        AdvertKind kind = AdvertKind::Interstitial;
        std::string placement;
        AdvertResult result = AdvertResult::Completed;
    };
    // The full-screen advert on screen.
    struct Showing {
        AdvertKind kind = AdvertKind::Rewarded;
        std::string placement;
        double startedAt = 0.0;
        double length = 0.0;
        double closesAt = 0.0;  // when it answers by itself; never under Ask
        AdvertResult result = AdvertResult::Completed;
        std::function<void(AdvertResult)> done;
    };
    static constexpr size_t kKeptRequests = 256;

    // A load answers at the next poll: loaded while the kind is available, else error
    // kNoFillError.
    void Load(AdvertKind kind, LoadDone done) override;
    void SetRevenueListener(std::function<void(const AdvertRevenue&)> listener) override {
        revenueListener = std::move(listener);
    }
    static constexpr int kNoFillError = 204;
    void SetPrivacy(bool hasUserConsent, bool isAgeRestricted, bool doNotSell) override {
        privacy = {true, hasUserConsent, isAgeRestricted, doNotSell};
    }
    void Initialize(const std::string& key, const std::string& user, std::function<void()> onInitialized) override {
        sdkKey = key;
        userId = user;
        initDone = std::move(onInitialized);
    }
    struct Privacy {
        bool told = false;
        bool hasUserConsent = false;
        bool isAgeRestricted = false;
        bool doNotSell = false;
    };
    Privacy privacy;
    std::string sdkKey;
    std::string userId;
    bool IsInterstitialReady() const override { return interstitialAvailable && !showing; }
    bool IsRewardedReady() const override { return rewardedAvailable && !showing; }
    void ShowInterstitial(const std::string& placement, std::function<void(AdvertResult)> done) override;
    void ShowRewarded(const std::string& placement, std::function<void(AdvertResult)> done) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown; }
    void Poll(double now) override;

    // None while no full-screen advert plays.
    const Showing* Current() const { return showing ? &current : nullptr; }
    double SecondsLeft(double now) const;
    // The player closes the advert on screen: a rewarded one counts as watched only once its
    // length has run.
    void Close(double now);

    const std::vector<Request>& Requests() const { return requests; }

    bool interstitialAvailable = true;  // loaded and ready
    bool rewardedAvailable = true;
    bool bannerAvailable = true;
    Answer answer = Answer::Watched;
    double rewardedSeconds = 30.0;
    double interstitialSeconds = 5.0;
    double interstitialRevenue = 0.012;
    double rewardedRevenue = 0.025;
    double bannerRevenue = 0.0008;

private:
    void Show(AdvertKind kind, const std::string& placement, bool available, double length,
              std::function<void(AdvertResult)> done);
    void Finish(AdvertResult result);
    void Record(AdvertKind kind, const std::string& placement, AdvertResult result);
    void Paid(AdvertKind kind, const std::string& placement);

    std::vector<Request> requests;
    Showing current;
    bool showing = false;
    bool bannerShown = false;
    std::vector<std::pair<AdvertKind, LoadDone>> loads;
    std::function<void(const AdvertRevenue&)> revenueListener;
    std::function<void()> initDone;
};

}  // namespace engine
