// The matchmaking roulette on the league screen of the whole game scene.
#include "game/meta/MatchmakingScreen.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "game/battle/BackgroundController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/ModuleEquipper.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/FakeOpponentVar.h"
#include "game/planets/PlanetsSceneController.h"
#include "support/LeagueFixture.h"

namespace {

using game::MatchmakingScreen;
using game::PVPscreenMenu;

// The daily mission of league matches, counting.
game::DailyMission& PlayPvpMission() {
    game::DailyMission& mission = game::DailyMissionsController::inst->dm_playPVP;
    // The state and the count are forced rather than read from the store, so a count of 0 or 1 at
    // the end of a test comes from that test alone.
    mission.currState = game::DailyMission::State::ACTIVE;
    mission.amountHas = 0;
    // With five needed, the single match a test starts cannot complete the mission, and amountHas
    // stays readable as a plain count.
    mission.amountNeeded = 5;
    return mission;
}

}  // namespace

// With 12 cards the roulette stops on card 10 after 2 s or on card 11 after 3.5 s (counted from
// its start 0.56 s after the press), and the card it stops on shows the robot the director
// prepared for the match.
TEST(MatchmakingScreen, TheRouletteStopsOnCardTenAfterTwoSecondsOrCardElevenAfterThreeAndAHalf) {
    // Collects the distinct stops over at most 12 seeds and ends early once two have been seen.
    // Which seed gives which card does not matter, only that both turn up.
    std::set<int> stops;
    for (uint32_t seed = 1; seed <= 12 && stops.size() < 2; ++seed) {
        LeagueFixture league;
        ASSERT_TRUE(league.Open());
        // Seeded after the screen is open, so draws made while the scene is built do not shift the
        // sequence the press uses. It has to come before the press, because the card is already
        // chosen when OnPlayClicked returns.
        engine::Random::InitState(seed);
        MatchmakingScreen& mm = *LeagueFixture::screen().matchmakingScreen;
        ASSERT_EQ(mm.fakeOpponentVars.size(), 12u);
        LeagueFixture::screen().OnPlayClicked();
        ASSERT_TRUE(mm.isActive);
        // Stays -1 if the chosen opponent is none of the cards; the assertion below then fails and
        // prints it.
        int chosen = -1;
        for (size_t i = 0; i < mm.fakeOpponentVars.size(); ++i)
            if (mm.fakeOpponentVars[i].Get() == mm.chosenOpponent.Get()) chosen = static_cast<int>(i);
        ASSERT_TRUE(chosen == 10 || chosen == 11) << chosen;
        stops.insert(chosen);
        EXPECT_FLOAT_EQ(mm.rouletteTime, chosen == 10 ? 2.0f : 3.5f);
        const game::FakeOpponentVar& card = *mm.chosenOpponent;
        // A card filled with random looks keeps -1 here, as card 0 shows on the next line, so a
        // value of 0 or more marks the card that was given the prepared robot.
        EXPECT_GE(card.shownAttachID, 0) << "the director's looks, not random ones";
        EXPECT_EQ(mm.fakeOpponentVars[0]->shownAttachID, -1);
        EXPECT_NE(dynamic_cast<game::PlayerEnemy*>(game::EnemyController::inst->enemyCurr.Get()), nullptr);

        // StepUntil returns the seconds that passed, or a negative number at the limit. The
        // longest run is 0.56 + 3.5 = 4.06 s, so 6 s leaves room; card 10 should take 2.56 s.
        const double took = league.game.StepUntil([] { return PVPscreenMenu::pvpBattleStarted; }, 6.0);
        EXPECT_NEAR(took, 0.56 + mm.rouletteTime, 0.05) << "card " << chosen;
    }
    EXPECT_EQ(stops, (std::set<int>{10, 11}));
}

TEST(MatchmakingScreen, ACancelDuringTheRouletteStopsItDropsTheOpponentAndCountsNoMatch) {
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    game::DailyMission& mission = PlayPvpMission();
    PVPscreenMenu& screen = LeagueFixture::screen();
    MatchmakingScreen& mm = *screen.matchmakingScreen;
    screen.OnPlayClicked();
    // 1.2 s after the press is 0.64 s into the roulette, well before its earliest stop at 2.56 s.
    league.Seconds(1.2f);
    ASSERT_TRUE(mm.isActive);
    screen.OnCancelClicked();
    EXPECT_FALSE(mm.isActive);
    // The cancelled robot remains the current enemy and is only deactivated, so the pointer is
    // expected to be set.
    const game::Enemy* opponent = game::EnemyController::inst->enemyCurr.Get();
    ASSERT_NE(opponent, nullptr);
    EXPECT_FALSE(opponent->GetGameObject().ActiveSelf()) << "the prepared robot is dropped";
    // This reaches 5.2 s after the press, past the latest possible start at 4.06 s, so a roulette
    // that was still running would have started the match by now.
    league.Seconds(4.0f);
    EXPECT_FALSE(PVPscreenMenu::pvpBattleStarted);
    EXPECT_EQ(mission.amountHas, 0);
    EXPECT_FALSE(mm.GetGameObject().ActiveSelf()) << "scaled out and hidden";
    EXPECT_TRUE(screen.go_btnPlay->ActiveSelf());
    EXPECT_FALSE(screen.go_btnCancel->ActiveSelf());
}

TEST(MatchmakingScreen, TheChosenMatchSavesItsArenaCountsOnceAndStartsTheLeagueFight) {
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    game::DailyMission& mission = PlayPvpMission();
    PVPscreenMenu& screen = LeagueFixture::screen();
    screen.OnPlayClicked();
    ASSERT_GE(league.game.StepUntil([] { return PVPscreenMenu::pvpBattleStarted; }, 6.0), 0.0);
    // The match counts as soon as it starts, not when the fight ends.
    EXPECT_EQ(mission.amountHas, 1);
    screen.OnCancelClicked();  // too late: the match has started
    EXPECT_TRUE(PVPscreenMenu::pvpBattleStarted);
    ASSERT_GE(league.game.StepUntilState(game::GameStateType::ACTIVE, 10.0), 0.0);
    EXPECT_EQ(screen.flowChecker.currState, game::FlowChecker::FlowState::OFF);
    EXPECT_NE(dynamic_cast<game::PlayerEnemy*>(game::EnemyController::inst->enemyCurr.Get()), nullptr);
    const auto saved = game::PlayerPrefsController::GetPlanetBGselected();
    const game::Background* arena = game::BackgroundController::inst->currBackground.Get();
    ASSERT_NE(arena, nullptr);
    // Three sources have to agree on the arena: the background in use, the planet scene's current
    // one and the saved pair of ids.
    EXPECT_EQ(arena, game::PlanetsSceneController::inst->GetCurrentBG());
    EXPECT_EQ(arena->tupleID, saved);
    // Checked again once the fight is active: neither the late cancel nor the start of the game
    // may count the match a second time.
    EXPECT_EQ(mission.amountHas, 1);
}

// The shell attachments replace the whole body: the card shows neither colour nor face then. A
// robot that wears no attachment shows none, not the menu's "none" sign.
TEST(MatchmakingScreen, ACardWhoseAttachmentReplacesTheBodyShowsNoColourOrFace) {
    LeagueFixture league;
    game::FakeOpponentVar& card = *LeagueFixture::screen().matchmakingScreen->fakeOpponentVars[0];
    struct Case {
        int attach;
        bool layers;
        bool attachment;
    };
    // 12 and 11 replace the body, 3 is worn over it and 0 means no attachment, so 0 shows the
    // layers alone.
    for (const Case c : {Case{12, false, true}, Case{3, true, true}, Case{11, false, true}, Case{0, true, false}}) {
        SCOPED_TRACE("attachment " + std::to_string(c.attach));
        card.Prepare(c.attach, 1, 1);
        ASSERT_TRUE(game::CustomizationMenu::inst->GetCell(game::CustomizationType::ATTACH, c.attach));
        // The sprite is expected for attachment 0 as well. What hides the "none" sign is the
        // disabled image, not an empty sprite.
        EXPECT_EQ(card.img_attach->sprite,
                  game::CustomizationMenu::inst->GetCell(game::CustomizationType::ATTACH, c.attach)->sprite);
        EXPECT_EQ(card.img_shadowL->sprite, card.img_attach->sprite);
        EXPECT_EQ(card.img_attach->Enabled(), c.attachment);
        EXPECT_EQ(card.img_shadowL->Enabled(), c.attachment);
        EXPECT_EQ(card.img_shadowR->Enabled(), c.attachment);
        EXPECT_EQ(card.img_color->Enabled(), c.layers);
        EXPECT_EQ(card.img_face->Enabled(), c.layers);
        if (c.layers) {
            EXPECT_FALSE(card.img_face->sprite.empty());
        }
    }
    // The card asks the table: it builds none of the player's own attachments.
    const game::ModuleEquipper& equipper = *game::PlayerCustomizer::inst->_equipper;
    for (int id : {12, 3, 11}) {
        // The outfit the player wears may have been built for the player, so it proves nothing
        // about the card and is skipped.
        if (id != equipper.selectedOutfitID) {
            EXPECT_FALSE(equipper._modules[static_cast<size_t>(id)]) << id;
        }
    }
}
