#pragma once
// The advert controller. So far the banner rule, a record of the interstitials asked for, and
// rewarded videos through the advert service, paid with a skip-it ticket when the player owns
// one; the rewarded-video log feeds the economy report.
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "engine/scene/Behaviour.h"

namespace game {

class AdsController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    void ShowBanner();
    // relayout: re-lay out the open screens.
    void HideBanner(bool relayout);
    bool IsBannerActive() const;
    // The banner came or went: the screens at the bottom edge re-lay themselves out.
    void UpdateSpecifiedPositions();
    void Interstitial_LevelFinished(bool win);
    // A video is loaded, or a skip-it ticket can pay instead.
    bool IsRVready() const;
    // With a ticket owned, spends one and succeeds at once; otherwise shows a video and calls
    // onSuccess when it rewards, onFailed when it was skipped or none could be shown. Either
    // way onFinish follows; onStart runs when a video starts.
    void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed = nullptr,
                        std::function<void()> onFinish = nullptr, std::function<void()> onStart = nullptr);
    // From a success action: false (with the toast) when a video ran shorter than
    // RV_MIN_SECONDS; otherwise the placement is logged and counted and it returns true.
    bool CheckRvReallyWatched(const std::string& placement);
    // A rewarded video was watched for this placement.
    void LogRV(const std::string& placement);
    // The placements watched since the last call, as one text; empties the log.
    std::string LoggedRVsToString();

    static inline engine::Ref<AdsController> inst;
    static constexpr double RV_MIN_SECONDS = 3.0;
    bool inited = false;
    bool bannerShown = false;
    std::vector<bool> interstitialsAsked;                // the win flag of each request
    std::vector<std::pair<std::string, int>> loggedRVs;  // placement and count, in first-watch order
    double rvStartTime = 0.0;                            // real time the last video was asked for
    bool rvPaidBySkipit = false;
};

}  // namespace game
