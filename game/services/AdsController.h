#pragma once
// The advert controller. So far the banner rule and a record of the interstitials asked
// for; the rewarded-video log feeds the economy report.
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
    void Interstitial_LevelFinished(bool win);
    // A rewarded video was watched for this placement.
    void LogRV(const std::string& placement);
    // The placements watched since the last call, as one text; empties the log.
    std::string LoggedRVsToString();

    static inline engine::Ref<AdsController> inst;
    bool inited = false;
    bool bannerShown = false;
    std::vector<bool> interstitialsAsked;                // the win flag of each request
    std::vector<std::pair<std::string, int>> loggedRVs;  // placement and count, in first-watch order
};

}  // namespace game
