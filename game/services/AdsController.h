#pragma once
// The advert controller. So far the banner rule and a record of the interstitials asked
// for; the rewarded-video log feeds the economy report.
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"

namespace game {

class AdsController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    void ShowBanner();
    // relayout: re-lay out the open screens.
    void HideBanner(bool relayout);
    bool IsBannerActive() const;
    void Interstitial_LevelFinished(bool win);
    // Moves every screen that sits above the banner to its height with or without it.
    void UpdateSpecifiedPositions();
    // A loaded video, an owned skip-it ticket, or the editor.
    bool IsRVready() const;
    // A skip-it ticket pays instead of the video when the player owns one.
    void ShowRewardedAd(std::function<void()> onSuccessAdEvent,
                        std::function<void()> onFailedAdEvent = nullptr,
                        std::function<void()> onFinishAdEvent = nullptr,
                        std::function<void()> onStartAdEvent = nullptr);
    // The first step of every success action: false (with the toast) for a video shorter than
    // 3 s; otherwise logs and counts the placement and returns true.
    bool CheckRvReallyWatched(const std::string& logRvEvent);
    // A rewarded video was watched for this placement.
    void LogRV(const std::string& placement);
    // The placements watched since the last call, as one text; empties the log.
    std::string LoggedRVsToString();

    static inline engine::Ref<AdsController> inst;
    static constexpr double RV_MIN_SECONDS = 3.0;
    bool inited = false;
    bool bannerShown = false;
    bool skipitUsed = false;
    std::vector<bool> interstitialsAsked;                // the win flag of each request
    std::vector<std::pair<std::string, int>> loggedRVs;  // placement and count, in first-watch order
    double rvStartTime = 0.0;                            // real time the last video was asked for
};

}  // namespace game
