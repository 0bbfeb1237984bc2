// The medal tournament at start-up: set up, hidden, and a saved table ranked and written back.
#include "game/meta/MedalTournament.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/TournamentPlayerWindow.h"
#include "game/meta/Tournament_MainButton.h"
#include "support/GameSceneFixture.h"

namespace {

using game::MedalTournament;
using game::PlayerPrefsController;

std::string MedalsKey(int place) {
    return "mn4492a_" + std::to_string(place);
}

// A store holding a running tournament: each place's medals (-1 for the player's mark, absent
// when never stored) and a name per opponent, and the player's own medals.
void SaveTable(const std::function<int(int)>& medalsOfPlace, int playerMedals) {
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::SetInt("mn4491", static_cast<int>(game::MedalTournamentState::ACTIVE));
    engine::PlayerPrefs::SetInt("mn4488p", playerMedals);
    for (int place = 1; place <= MedalTournament::ROWS; ++place) {
        const int medals = medalsOfPlace(place);
        if (medals == -2) continue;
        engine::PlayerPrefs::SetInt(MedalsKey(place), medals);
        if (medals >= 0) engine::PlayerPrefs::SetString("mn4492n_" + std::to_string(place), "rival" + std::to_string(medals));
    }
}

int PlayerRows(const MedalTournament& table) {
    int players = 0;
    for (int i = 0; i < table.playerWindows.Count(); ++i) players += table.playerWindows[i]->isPlayer;
    return players;
}

}  // namespace

TEST(MedalTournament, AFreshInstallationBuildsNoTableAndShowsNothing) {
    GameSceneFixture game;
    const MedalTournament& table = *MedalTournament::inst;
    EXPECT_EQ(table.currState, game::MedalTournamentState::COOLDOWN);
    EXPECT_TRUE(table.screen.Pending()) << "no row is built";
    EXPECT_FALSE(table.GetGameObject().ActiveSelf());
    EXPECT_FALSE(game::Tournament_MainButton::inst->GetGameObject().ActiveSelf());
    game.scene.StepFrames(120);
    EXPECT_FALSE(table.GetGameObject().ActiveSelf());
    for (int place = 1; place <= MedalTournament::ROWS; ++place)
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(MedalsKey(place))) << place;
}

// Opponents hold 10 medals per place from the foot (place 50 holds 10); the player, on place 40
// with 200 medals, ties the opponent of place 31 and ranks above it.
TEST(MedalTournament, ASavedTableIsRankedWithThePlayerAboveEqualMedalsAndWrittenBack) {
    SaveTable([](int place) { return place == 40 ? -1 : (51 - place) * 10; }, 200);
    GameSceneFixture game(0, false, "", false);
    const MedalTournament& table = *MedalTournament::inst;
    ASSERT_EQ(table.playerWindows.Count(), MedalTournament::ROWS);
    EXPECT_FALSE(table.GetGameObject().ActiveSelf());
    ASSERT_EQ(PlayerRows(table), 1);
    const game::TournamentPlayerWindow& player = *table.currRealRlayerWindow_inScroll;
    EXPECT_EQ(player.position, 31);
    EXPECT_EQ(player.ppAmount, 200);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MedalsKey(31), 0), -1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MedalsKey(32), 0), 200) << "the tied opponent below";
    for (int place = 2; place <= MedalTournament::ROWS; ++place) {
        if (place == 31 || place == 32) continue;
        EXPECT_LE(engine::PlayerPrefs::GetInt(MedalsKey(place), 0), engine::PlayerPrefs::GetInt(MedalsKey(place - 1), 0))
            << place;
    }
    EXPECT_EQ(table.playerWindows[31]->Name(), "rival200") << "names move with their medals";
    EXPECT_EQ(player.img_playerBG->color, game::TournamentPlayerWindow::playerColor);
    EXPECT_EQ(table.playerWindows[0]->img_playerBG->color, engine::Color::White());
    EXPECT_EQ(table.currRealRlayerWindow.Get(), table.realRlayerWindow_fromPos4.Get());
    EXPECT_EQ(table.currRealRlayerWindow->position, 31);
}

// -1 marked the player's row and was also what a place never stored read as, so such a table
// held several player rows; one without any mark held none and start-up read a missing row.
TEST(MedalTournament, ATableKeepsExactlyOnePlayerRowWhateverTheStoreHeld) {
    // The player's 495 medals tie the opponent of place 5, so the player ranks fifth each time.
    struct Case {
        std::function<int(int)> medals;
        const char* why;
    };
    const Case cases[] = {
        {[](int place) { return place > 45 ? -2 : place == 10 ? -1 : 500 - place; },
         "places never stored next to the player's mark"},
        {[](int place) { return place % 10 == 0 ? -1 : 500 - place; }, "several marks"},
        {[](int place) { return 500 - place; }, "no mark at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SaveTable(c.medals, 495);
        GameSceneFixture game(0, false, "", false);
        const MedalTournament& table = *MedalTournament::inst;
        ASSERT_EQ(PlayerRows(table), 1);
        ASSERT_NE(table.currRealRlayerWindow_inScroll.Get(), nullptr);
        EXPECT_EQ(table.currRealRlayerWindow_inScroll->position, 5);
        int marks = 0;
        for (int place = 1; place <= MedalTournament::ROWS; ++place) marks += engine::PlayerPrefs::GetInt(MedalsKey(place), 0) < 0;
        EXPECT_EQ(marks, 1);
    }
}
