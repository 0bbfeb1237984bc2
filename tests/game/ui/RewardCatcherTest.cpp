// The reward catcher's place above or without the banner, and its slot's slide on the real clock.
#include "game/ui/RewardCatcher.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/AdsController.h"
#include "game/services/kit/AdvertisementManager.h"
#include "game/ui/EarnedBlueprintsEffect.h"
#include "game/ui/RewardCatcherModule.h"
#include "support/GameSceneFixture.h"

TEST(RewardCatcher, SitsAboveTheBannerOnlyForAPlayerWhoSeesAdverts) {
    struct Case {
        bool banner;
        bool noAds;
        float y;
    };
    // The banner lifts the catcher by 10, from -400 to -390, but not for a player with no adverts.
    const Case cases[] = {{false, false, -400.0f}, {true, false, -390.0f}, {true, true, -400.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner ? (c.noAds ? "banner, no ads" : "banner") : "no banner");
        GameSceneFixture game(3);
        game::PlayerPrefsController::noAds_permanent_ = c.noAds;
        game::AdvertisementManager::IsBannerActive = c.banner;
        // The two settings above are written straight into their fields, so the positions have to
        // be worked out again by this call.
        game::AdsController::inst->UpdateSpecifiedPositions();
        EXPECT_EQ(game::RewardCatcher::inst->rt->anchoredPosition.y, c.y);
    }
}

TEST(RewardCatcherModule, SlidesInAndOutOnTheRealClockAndResetsWhenHidden) {
    GameSceneFixture game(3);
    game::RewardCatcherModule& slot = *game::EarnedBlueprintsEffect::inst->rewardCatcher;
    // At a tenth of the speed, 0.27 s would count as only 0.027 s of scaled time and the slide
    // would be nowhere near its end. Arriving at 0 shows that it runs on real time.
    engine::Time::SetTimeScale(0.1f);
    slot.ShowUp(0.0f);
    EXPECT_TRUE(slot.GetGameObject().ActiveSelf());
    game.scene.StepSeconds(0.27f);
    EXPECT_NEAR(slot.rt_locker->anchoredPosition.x, 0.0f, 1e-3f);
    slot.PlayGlowPE();
    game.scene.StepSeconds(0.1f);
    EXPECT_NE(slot.rt_img->GetTransform().localScale.x, 1.0f) << "the icon squashes on receipt";
    // The hide begins with the glow started and the icon out of shape, so the checks below show
    // that hiding resets both.
    slot.HideDown(0.0f);
    game.scene.StepSeconds(0.18f);
    EXPECT_FALSE(slot.GetGameObject().ActiveSelf());
    EXPECT_NEAR(slot.rt_locker->anchoredPosition.x, slot.hiddenX, 1e-3f);
    EXPECT_EQ(slot.rt_img->GetTransform().localScale.x, 1.0f);
    EXPECT_FALSE(slot.pe_glow->IsPlaying());
}
