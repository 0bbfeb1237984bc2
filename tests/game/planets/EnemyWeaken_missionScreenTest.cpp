// The weaken offer on the mission card at level 5: which face it shows, a confirmed video
// weakening the shown mission before its projectile lands, no video or an unconfirmed one
// spending nothing, and the ticket icon standing in for the video's.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/planets/EnemyWeaken_missionScreen.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/ui/OopsMsg.h"
#include "support/PlanetMapFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;
using game::EnemyWeaken_missionScreen;
using game::PlayerPrefsController;

// Drives the mission card's weaken offer through a whole planet map, with simulated seconds and a
// scripted rewarded advert. Each test opens the card for pointer a through OpenCard, then presses
// the offer's button or changes what the card depends on, and reads back the faces, the saved
// state and the counters. The constructor lets the map settle for a second before it picks the
// pointer, and sets its mission to level 5, high enough for the offer to show. Mission, pointer
// and card are shared state, so a test that opens the card twice has to close it in between.
struct OfferFixture : PlanetMapFixture {
    OfferFixture() : PlanetMapFixture(5) {
        Seconds(1.0f);
        a = OpenPointer();
        Mission(a).missionLevel = 5;
    }
    // An ASSERT returns only from this helper, not from the test that called it, so after a failed
    // open the test still runs on and its later failures follow from the first.
    void OpenCard() {
        ASSERT_TRUE(game::PlanetMissionScreen::inst->PrepareAndShow(&Mission(a), Pointer(a).targetPoint.Get()));
        Seconds(0.65f);
    }
    EnemyWeaken_missionScreen& Offer() { return *EnemyWeaken_missionScreen::inst; }
    int a = -1;
};

TEST(EnemyWeaken_missionScreen, ShowsTheOfferTheWeakenedFaceOrNothingByTheMission) {
    struct Case {
        int level;
        bool weak;
        bool boosted;
        bool offer;
        bool weakFace;
        const char* why;
    };
    const Case cases[] = {{1, false, false, false, false, "level 1: nothing to halve"},
                          {1, true, false, true, true, "weakened: its face whatever the level"},
                          {5, false, true, false, false, "the core-boosted mission never"},
                          {5, false, false, true, false, "the offer"}};
    // One fixture serves all four cases, so each round writes all three mission fields; a flag
    // left over from the round before would pick the wrong face.
    OfferFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        game::MissionDescription& m = f.Mission(f.a);
        m.missionLevel = c.level;
        m.isWeaken = c.weak;
        m.isCoreBoosted = c.boosted;
        f.OpenCard();
        EXPECT_EQ(f.Offer().GetGameObject().ActiveSelf(), c.offer);
        // The two faces are compared only while the offer itself is on, since ActiveSelf reads an
        // object's own switch and says nothing of a hidden parent.
        if (c.offer) {
            EXPECT_EQ(f.Offer().go_enemyWeakenOk->ActiveSelf(), c.weakFace);
            EXPECT_EQ(f.Offer().go_enemyNotWeaken->ActiveSelf(), !c.weakFace);
        }
        game::PlanetMissionScreen::inst->HideDown();
        // The card lets go of its mission and gets time to finish hiding, and the OFF check proves
        // that the next round opens from rest.
        game::PlanetMissionScreen::inst->currMission = nullptr;
        f.Seconds(0.3f);
        EXPECT_EQ(f.Offer().flowChecker.currState, FS::OFF);
    }
}

TEST(EnemyWeaken_missionScreen, AConfirmedVideoWeakensTheShownMissionBeforeItsProjectileLands) {
    OfferFixture f;
    f.Adverts().rewardedSeconds = 4.0;
    f.OpenCard();
    f.Offer().OnButtonPressed();
    // 0.05 s past the 4 s video: late enough for the reward, too early for the projectile to land,
    // so the checks below see the state between the two.
    f.Seconds(4.05f);
    game::MissionDescription& m = f.Mission(f.a);
    EXPECT_TRUE(m.isWeaken) << "applied and saved as the video ends";
    // The key joins the planet's number and the pointer's index, so planet 1 with pointer 3 ends
    // in 1_3. The default of 0 makes a key that was never written fail the test.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("m_793f_") + std::to_string(static_cast<int>(m.missionPlanet)) +
                                              "_" + std::to_string(f.a),
                                          0),
              1);
    EXPECT_EQ(PlayerPrefsController::GetWeakenTimesUsedCurr(), 1);
    // One use of three is spent, which leaves 2. The counter changes with the purchase and does
    // not wait for the impact.
    EXPECT_EQ(game::EnemyWeaken_main::inst->text_times->text, "2/3");
    EXPECT_TRUE(f.Offer().rt_projectileFX->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.Offer().button->Enabled()) << "no second purchase";
    // The mission is already weakened here, but its face waits for the impact; only the picture
    // lags behind the data.
    EXPECT_FALSE(f.Offer().go_enemyWeakenOk->ActiveSelf());
    f.Seconds(0.5f);
    EXPECT_TRUE(f.Offer().go_enemyWeakenOk->ActiveSelf());
    EXPECT_FALSE(f.Offer().rt_projectileFX->GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.Pointer(f.a).go_weakenOk->ActiveSelf());
    // Level 5 is halved in whole numbers, 5 / 2 = 2, and the open card shows the new level without
    // being opened again.
    EXPECT_EQ(game::PlanetMissionScreen::inst->enemyImg_curr[0]->text_lvl->text, "等级 2");
}

TEST(EnemyWeaken_missionScreen, NoVideoOrAnUnconfirmedOneSpendsNothing) {
    OfferFixture f;
    f.OpenCard();
    // The video goes away after the card is open, so the offer is still there to press and the
    // press itself has to answer with the toast.
    f.Adverts().rewardedAvailable = false;
    f.Offer().OnButtonPressed();
    EXPECT_EQ(game::OopsMsg::inst->txt->text, "广告未完成");
    f.Adverts().rewardedAvailable = true;
    f.Adverts().rewardedSeconds = 1.0;  // closed before the front counts it watched
    f.Offer().OnButtonPressed();
    // Twice the length of the 1 s video, so its early close has been handled before the checks.
    f.Seconds(2.0f);
    EXPECT_FALSE(f.Mission(f.a).isWeaken);
    EXPECT_EQ(PlayerPrefsController::GetWeakenTimesUsedCurr(), 0);
    // The same button took both failed presses and stays enabled, so the player can try again.
    EXPECT_TRUE(f.Offer().button->Enabled());
}

TEST(EnemyWeaken_missionScreen, ATicketBoughtWhileShownSwapsTheVideoIconForTheTicket) {
    OfferFixture f;
    f.OpenCard();
    EXPECT_TRUE(f.Offer().go_adsIcon->ActiveSelf());
    EXPECT_FALSE(f.Offer().go_skipitsIcon->ActiveSelf());
    // No time passes between this call and the checks, so the icons have to change within the call
    // and not on a later frame.
    PlayerPrefsController::AddSkipits(1, true);
    EXPECT_FALSE(f.Offer().go_adsIcon->ActiveSelf());
    EXPECT_TRUE(f.Offer().go_skipitsIcon->ActiveSelf());
}

}  // namespace
