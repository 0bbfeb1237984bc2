#pragma once
// The game's one front for adverts: the banner and the re-layout of the screens above it, the
// interstitial after a finished level by the grace level, and rewarded videos, paid with a
// skip-it ticket instead when the player owns one. It alone talks to the kit's advert facade.
//
// A reward is granted only inside the success callback of its own request, after
// CheckRvReallyWatched has confirmed that request: each ShowRewardedAd gives at most one
// confirmation, once, measured from that request's own start; a check outside a success
// callback finds no request and is false. The success callback runs inside one save batch, so
// a reward and what the check records of it land in the store together. One log line tells
// how each rewarded advert ended.
#include <functional>
#include <limits>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"

namespace engine {
class GameObject;
}

namespace game {

class AdsController : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    void Start() override;

    // Once, from the game manager's start-up.
    void Init();
    // When allowed: not without adverts, not before banners are switched on, not offline.
    void ShowBanner();
    // Only a shown banner is hidden; updateSpecPos re-lays out the screens above it.
    void HideBanner(bool updateSpecPos);
    bool IsBannerActive() const;
    // Moves every screen that sits above the banner to its height with or without it.
    void UpdateSpecifiedPositions();
    void Interstitial_LevelFinished(bool win);
    // A loaded video or an owned skip-it ticket.
    bool IsRVready() const;
    void ShowRewardedAd(Action onSuccessAdEvent, Action onFailedAdEvent = nullptr, Action onFinishAdEvent = nullptr,
                        Action onStartAdEvent = nullptr);
    // The first step of every success callback: true once for the request whose callback
    // runs, when it was paid with a ticket or its video ran 3 s or more; logs and counts it.
    // False, with the toast, otherwise.
    bool CheckRvReallyWatched(const std::string& logRvEvent);
    // The placements watched since the last call, as one text; empties the list.
    std::string LoggedRVsToString();

    static inline engine::Ref<AdsController> inst;
    static constexpr double RV_MIN_SECONDS = 3.0;
    engine::Ref<engine::GameObject> go_bannerAndroid_test;
    engine::Ref<engine::GameObject> bannerEditorTest;
    // When the most recent real video was asked for, in real seconds since start-up (the frame
    // clock, which a headless run steps); the greatest value before any.
    double dt_startRV = std::numeric_limits<double>::max();
    bool skipitUsed = false;  // the most recent request was paid with a ticket
    MyList<std::string> loggedRV_strs{10};
    MyList<int> loggedRV_quant{10};

private:
    // The request whose success callback runs.
    struct Confirmation {
        bool open = false;
        bool skipit = false;
        double startedAt = 0.0;
        std::string placement;  // set by the check that took it
        bool granted = false;
    };
    // Runs a request's success callback with its confirmation open, in one save batch.
    static void RunConfirmed(const Action& onSuccess, bool skipit, double startedAt);
    void LogRV(const std::string& placement);
    engine::Routine BannerAtStart();

    Confirmation confirming;
};

}  // namespace game
