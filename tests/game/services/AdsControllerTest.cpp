#include "game/services/AdsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Services.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/SkipitFX.h"
#include "game/services/kit/AdvertisementManager.h"
#include "game/services/kit/RemoteConfigValues.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"

using game::AdsController;
using game::PlayerPrefsController;

namespace {

// Rewarded videos that play side by side until the test ends each one.
struct HeldAdverts : engine::LocalAdvertService {
    void ShowRewarded(const std::string&, std::function<void(engine::AdvertResult)> done) override {
        // Nothing is called yet: the callback waits at the index of its request, so two videos can
        // overlap and a test can end them in any order.
        held.push_back(std::move(done));
    }
    void End(size_t i, engine::AdvertResult r = engine::AdvertResult::Completed) {
        // The copy matters as well: a callback that asked for another video would grow the vector
        // and could move the function being run. A wrong index throws.
        const auto done = held.at(i);  // kept: a faulty service may deliver it again
        if (done) done(r);
    }
    std::vector<std::function<void(engine::AdvertResult)>> held;
};

struct AdsFixture : GameSceneFixture {
    AdsFixture() : GameSceneFixture(5) {
        scene.StepSeconds(1.1f);  // the remote values are in: analytics events count from here
        // Longer than the three seconds a watched video needs, so a video left to run is confirmed
        // unless a test shortens it.
        Adverts().rewardedSeconds = 4.0;
    }
    static AdsController& Ads() { return *AdsController::inst; }
    static engine::LocalAdvertService& Adverts() { return *engine::Services::GetLocalAdverts(); }
    static int Logged(const std::string& event) {
        const auto& events = engine::Services::GetLocalAnalytics()->EventsInMemory();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // A request whose success callback checks `placement` `checks` times; the answers, in order.
    std::vector<bool>& Request(const std::string& placement, int checks = 1) {
        answers.emplace_back();
        std::vector<bool>* out = &answers.back();
        // The callback keeps a raw pointer into the fixture, so it must run while the fixture is
        // alive. An empty vector means it has not run.
        Ads().ShowRewardedAd([placement, checks, out] {
            for (int i = 0; i < checks; ++i)
                out->push_back(AdsController::inst->CheckRvReallyWatched(placement));
        });
        return *out;
    }
    // A deque leaves references to its elements valid when one is added at the end; with a vector,
    // a second request could break the reference the first one returned.
    std::deque<std::vector<bool>> answers;
};

}  // namespace

TEST(AdsController, EachRequestConfirmsItselfOnceAndACheckWithoutOneIsFalse) {
    AdsFixture f;
    LogCapture log;
    EXPECT_FALSE(f.Ads().CheckRvReallyWatched("RV_revive")) << "no request at all";
    const std::vector<bool>& watched = f.Request("RV_revive", 2);
    // The video lasts 4.0 s, so 4.1 s lets it end and fill `watched` through the reference taken
    // above.
    f.scene.StepSeconds(4.1f);
    EXPECT_EQ(watched, (std::vector<bool>{true, false})) << "one confirmation, once";
    EXPECT_EQ(AdsFixture::Logged("RV_revive"), 1);

    // A ticket pays the next one; a later check of another feature has no request of its own.
    PlayerPrefsController::AddSkipits(1, true);
    const std::vector<bool>& paid = f.Request("RV_upgrade");
    // No video plays for a ticket; the effect runs instead, and the answer is read only after it
    // has ended, more than 1 s later.
    ASSERT_GT(f.StepUntil([] { return !game::SkipitFX::IsActive(); }), 1.0);
    EXPECT_EQ(paid, std::vector<bool>{true});
    EXPECT_EQ(PlayerPrefsController::skipits, 0);
    EXPECT_EQ(AdsFixture::Logged("SkipRV_upgrade"), 1);
    EXPECT_FALSE(f.Ads().CheckRvReallyWatched("RV_enemy_weaken"));
    // A refused check logs neither form of the event, so the sum of both counts stays at zero.
    EXPECT_EQ(AdsFixture::Logged("SkipRV_enemy_weaken") + AdsFixture::Logged("RV_enemy_weaken"), 0);
    EXPECT_EQ(f.Ads().LoggedRVsToString(), "('RV_revive')") << "a ticket-paid placement is not listed";
    EXPECT_TRUE(log.Contains("Advert: RV_upgrade paid with a skip-it ticket"));
}

TEST(AdsController, ThreeSecondsAreMeasuredFromTheRequestsOwnStart) {
    AdsFixture f;
    auto held = std::make_shared<HeldAdverts>();
    engine::Services::SetAdverts(held);
    const std::vector<bool>& first = f.Request("RV_revive");
    f.scene.StepSeconds(3.5f);
    held->End(0);
    held->End(0);  // delivered twice: one reward, one confirmation
    EXPECT_EQ(first, std::vector<bool>{true});
    f.scene.Step();  // the next video loads a frame after the close
    const std::vector<bool>& second = f.Request("RV_multiply_coins");
    f.scene.StepSeconds(1.0f);
    held->End(1);  // 1 s after its own request, 4.5 s after the first's
    EXPECT_EQ(second, std::vector<bool>{false});
}

TEST(AdsController, WatchedPlacementsAreListedWithTheirCountsThenEmptied) {
    AdsFixture f;
    for (const char* placement : {"RV_revive", "RV_multiply_coins", "RV_multiply_coins"}) {
        f.Request(placement);
        f.scene.StepSeconds(4.1f);
    }
    f.Adverts().rewardedSeconds = 2.0;
    f.Request("RV_revive");  // closed before 3 s: the toast, not counted
    f.scene.StepSeconds(2.1f);
    EXPECT_EQ(f.answers.back(), std::vector<bool>{false});
    // Placements stand in the order they were first watched, and a count appears from two up. Had
    // the 2.0 s video been counted, RV_revive would read x2 as well.
    EXPECT_EQ(f.Ads().LoggedRVsToString(), "('RV_revive', 'RV_multiply_coins' x2)");
    // The read above emptied the list.
    EXPECT_EQ(f.Ads().LoggedRVsToString(), "(none)");
}

TEST(AdsController, InterstitialsFollowTheGraceLevelAfterWinsAndLosses) {
    struct Case {
        int level;
        bool win;
        bool ifFail;
        bool noAds;
        bool asked;
    };
    const Case cases[] = {
        {5, true, false, false, false},  // L = G after a win
        {6, true, false, false, true},
        {5, false, true, false, true},   // L = G after a loss, when asked to
        {5, false, false, false, false},
        {4, false, true, false, false},
        {6, true, false, true, false},   // no adverts bought
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.win ? " win" : " loss"));
        engine::Services::SetAdverts(nullptr);  // the last case's advert may still be on screen
        AdsFixture f;
        game::RemoteConfigValues::int_grace_level = 5;
        game::RemoteConfigValues::show_int_if_fail = c.ifFail;
        game::AdvertisementManager::InterstitialTimer = 0.0;  // past the grace time
        f.scene.Step();
        PlayerPrefsController::noAds_permanent_ = c.noAds;
        PlayerPrefsController::level = c.level;
        const size_t before = f.Adverts().Requests().size();
        f.Ads().Interstitial_LevelFinished(c.win);
        EXPECT_EQ(f.Adverts().Requests().size(), before + (c.asked ? 1 : 0));
    }
}

TEST(AdsController, TheBannerShowsOnlyWhenAllowedAndReLaysOutOnlyWhenItChanges) {
    AdsFixture f;
    AdsController& ads = f.Ads();
    PlayerPrefsController::bannerActivated = false;
    ads.ShowBanner();
    EXPECT_FALSE(ads.IsBannerActive()) << "not before banners are switched on";
    PlayerPrefsController::bannerActivated = true;
    engine::Services::SetNetworkReachable(false);
    ads.ShowBanner();
    EXPECT_FALSE(ads.IsBannerActive()) << "offline";
    engine::Services::SetNetworkReachable(true);
    ads.ShowBanner();
    EXPECT_TRUE(ads.IsBannerActive() && f.Adverts().IsBannerShown());
    // The tab bar follows a change only: moved by hand, it stays put while nothing changes.
    game::NewMainMenu::inst->posY_currOn = 12345.0f;
    ads.ShowBanner();
    EXPECT_EQ(game::NewMainMenu::inst->posY_currOn, 12345.0f);
    ads.HideBanner(false);
    EXPECT_FALSE(ads.IsBannerActive());
    EXPECT_EQ(game::NewMainMenu::inst->posY_currOn, 12345.0f);
    ads.ShowBanner();
    ads.HideBanner(true);
    // The marker is overwritten after a show that changes the state and a hide that asks for a new
    // layout; HideBanner(false) above left it alone.
    EXPECT_NE(game::NewMainMenu::inst->posY_currOn, 12345.0f);
}

TEST(AdsController, AVideoIsOfferedWithATicketEvenWhenNoneIsLoaded) {
    AdsFixture f;
    // The refusal comes first, so the later true can only be due to the ticket.
    f.Adverts().rewardedAvailable = false;
    EXPECT_FALSE(f.Ads().IsRVready());
    PlayerPrefsController::AddSkipits(1, true);
    EXPECT_TRUE(f.Ads().IsRVready());
}
