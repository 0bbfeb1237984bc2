// The enemy weaken on the planet map: the weaken's effect on a mission (saved at once), the
// level threshold, three uses per cycle and then the 30-minute cooldown, one that ended while
// the game was closed, the sight mode's refusal and the button's height by the banner.
#include <gtest/gtest.h>

#include <string>

#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/planets/EnemyWeaken_missionScreen.h"
#include "game/planets/MissionBtnsWrapper.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/services/AdsController.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/ui/OopsMsg.h"
#include "support/PlanetMapFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;
using game::EnemyWeaken_main;
using game::MissionHardType;
using game::PlayerPrefsController;

// Checks weakening from both sides: first what it does to a single mission and its saved record,
// then the button that rations it. The button shows uses left out of three, and the third use
// swaps it for a countdown of 30 minutes, after which the count starts again. The cooldown is held
// as a stored count of -1 together with a start time, which lets a test stage one that ended
// before the map was built. Where the cooldown matters, the tests move the clock by hand.
EnemyWeaken_main& Weaken() { return *EnemyWeaken_main::inst; }

std::string Times() { return Weaken().text_times->text; }

// The card's offer, built with the card's panel on its first need.
game::EnemyWeaken_missionScreen& Offer() {
    game::PlanetMissionScreen::inst->panel.Ensure();
    return *game::EnemyWeaken_missionScreen::inst;
}

TEST(MissionPointer, AWeakenDropsOneHardnessStepHalvesTheLevelToEvenAndIsSavedAtOnce) {
    struct Case {
        MissionHardType hard;
        int level;
        MissionHardType hardAfter;
        int levelAfter;
    };
    using H = MissionHardType;
    // Halves are rounded to the even number: 3 gives 1.5 and then 2, 5 gives 2.5 and also 2, 7
    // gives 4 and 9 gives 4. The hardness falls by one step and stays at EASY once there.
    const Case cases[] = {{H::MEDIUM, 3, H::EASY, 2}, {H::HARD, 2, H::MEDIUM, 1}, {H::EASY, 5, H::EASY, 2},
                          {H::HARD, 7, H::MEDIUM, 4}, {H::MEDIUM, 9, H::EASY, 4}, {H::EASY, 10, H::EASY, 5}};
    PlanetMapFixture f(5);  // below the level from which the enemy caps itself at the player
    const int a = f.OpenPointer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game::MissionDescription& m = f.Mission(a);
        // The cases reuse one mission, so the mark left by the previous case is cleared first.
        m.isWeaken = false;
        m.missionHardType = c.hard;
        m.missionLevel = c.level;
        f.Pointer(a).OnEnemyWeaken_write();
        EXPECT_TRUE(m.isWeaken);
        EXPECT_EQ(m.missionHardType, c.hardAfter);
        EXPECT_EQ(m.missionLevel, c.levelAfter);
        // The record a restart reads: weakened, with the new type and level.
        game::MissionDescription saved(m.missionPlanet, &f.Pointer(a));
        // A fresh description of the same planet and pointer is filled from storage, so the checks
        // below cannot pass on values that exist only in memory.
        ASSERT_TRUE(saved.LoadSavedData());
        EXPECT_TRUE(saved.isWeaken);
        EXPECT_EQ(saved.missionHardType, c.hardAfter);
        EXPECT_EQ(saved.missionLevel, c.levelAfter);
    }
}

TEST(EnemyWeaken_main, AtLevel3NeitherTheButtonNorTheOfferIsShown) {
    PlanetMapFixture f(3);
    f.Seconds(1.0f);
    EXPECT_EQ(Weaken().flowChecker.currState, FS::OFF);
    Offer().TryToShowUp(false);
    EXPECT_EQ(Offer().flowChecker.currState, FS::OFF);
}

TEST(EnemyWeaken_main, AtLevel4TheButtonSlidesInWithThreeUsesAtItsHeightForTheBanner) {
    PlanetMapFixture f(4);
    f.Seconds(1.0f);
    EXPECT_EQ(Weaken().flowChecker.currState, FS::ON);
    EXPECT_EQ(Times(), "3/3");
    EXPECT_FLOAT_EQ(Weaken().rt_btnWrapper->anchoredPosition.y, -350.0f);
    // The advert front re-lays out the button when the banner comes.
    PlayerPrefsController::bannerActivated = true;
    game::AdsController::inst->ShowBanner();
    // The banner lifts the button by 45.
    EXPECT_FLOAT_EQ(Weaken().rt_btnWrapper->anchoredPosition.y, -305.0f);
    PlayerPrefsController::noAds_permanent_ = true;
    // Setting the flag moves nothing by itself, so the layout is run by hand. It returns to -350
    // although the banner is still marked as activated: the purchase outweighs it.
    Weaken().SwitchPos_main();
    EXPECT_FLOAT_EQ(Weaken().rt_btnWrapper->anchoredPosition.y, -350.0f);
}

TEST(EnemyWeaken_main, ThreeUsesThenTheCooldownAndANewCycleOnceItIsOver) {
    engine::DateTime::SetNow(engine::DateTime(2026, 3, 2, 12, 0, 0));
    PlanetMapFixture f(8);
    f.Seconds(1.0f);
    const char* expected[] = {"2/3", "1/3"};
    for (int i = 0; i < 2; ++i) {
        Weaken().OnWeakenUsed();
        EXPECT_EQ(Times(), expected[i]);
        EXPECT_EQ(PlayerPrefsController::GetWeakenTimesUsedCurr(), i + 1);
    }
    Weaken().OnWeakenUsed();
    EXPECT_EQ(PlayerPrefsController::GetWeakenTimesUsedCurr(), -1);
    EXPECT_FALSE(Weaken().CanUseWeaken());
    EXPECT_TRUE(Weaken().cooldownTimer->GetGameObject().ActiveSelf()) << "the countdown in the button's place";
    EXPECT_FALSE(Weaken().tapToSelect_toggledOn);
    // The card offers nothing for a mission that is not weakened, the weakened face still.
    game::EnemyWeaken_missionScreen& offer = Offer();
    offer.TryToShowUp(false);
    EXPECT_EQ(offer.flowChecker.currState, FS::OFF);
    offer.TryToShowUp(true);
    EXPECT_EQ(offer.flowChecker.currState, FS::ON);
    EXPECT_TRUE(offer.go_enemyWeakenOk->ActiveSelf());
    offer.Deact();

    engine::DateTime::SetNow(engine::DateTime(2026, 3, 2, 12, 29, 0));
    Weaken().HideDown();
    f.Seconds(0.3f);
    Weaken().ShowUp(0.0f);
    EXPECT_FALSE(Weaken().CanUseWeaken()) << "29 minutes are not enough";
    engine::DateTime::SetNow(engine::DateTime(2026, 3, 2, 12, 31, 0));
    f.Seconds(1.0f);  // the shown countdown finds its end by itself
    EXPECT_EQ(PlayerPrefsController::GetWeakenTimesUsedCurr(), 0);
    EXPECT_EQ(Times(), "3/3");
    EXPECT_FALSE(Weaken().cooldownTimer->GetGameObject().ActiveSelf());
    engine::DateTime::SetNow(std::nullopt);
}

TEST(EnemyWeaken_main, ACooldownThatEndedWhileTheGameWasClosedShowsThreeOfThree) {
    const engine::DateTime now(2026, 3, 2, 12, 0, 0);
    engine::DateTime::SetNow(now);
    // The callback writes the record before the map is built, as if an earlier run had left it. At
    // 31 minutes old, the cooldown is over by one minute.
    PlanetMapFixture f(8, [&] {
        PlayerPrefsController::SetWeakenTimesUsedCurr(-1, false);
        PlayerPrefsController::SetTimeTicks_byID("enemy_weaken", std::to_string(now.AddMinutes(-31).Ticks()));
    });
    f.Seconds(1.0f);
    EXPECT_EQ(Times(), "3/3");
    EXPECT_TRUE(Weaken().CanUseWeaken());
    // Showing the button also rewrites the stored -1 as 0, so the new cycle is saved and not
    // merely displayed.
    EXPECT_EQ(PlayerPrefsController::GetWeakenTimesUsedCurr(), 0);
    engine::DateTime::SetNow(std::nullopt);
}

TEST(EnemyWeaken_main, SightModeWithoutAPointerToWeakenSaysSoAndStaysOff) {
    PlanetMapFixture f(8);
    f.Seconds(1.0f);
    // All five missions are marked as weakened, so the sight mode has nothing left to aim at.
    for (int i = 0; i < 5; ++i)
        f.Mission(i).isWeaken = true;
    Weaken().ToggleTapToSelectMode(true, true);
    EXPECT_FALSE(Weaken().tapToSelect_toggledOn);
    EXPECT_EQ(game::OopsMsg::inst->txt->text, "没有削弱的任务");
    // Starts as true, so the check below proves that the call itself writes false.
    bool startWeakenFX = true;
    EXPECT_FALSE(Weaken().OnMissionClicked(0, startWeakenFX));
    EXPECT_FALSE(startWeakenFX);
}

}  // namespace
