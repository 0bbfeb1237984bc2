// The simulated weekly table on the league screen's own board, as the scene builds it.
#include "game/meta/PvpLeaderboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/LeagueFixture.h"

namespace {

using game::PlayerPrefsController;
using game::PvpLeaderboard;
using game::PvpOpponentWindow;

// Compares by identity, not by place or points. A row outside the ordinary grid, such as one of
// the top three, gives -1.
int GridIndexOf(const PvpOpponentWindow* row) {
    const auto& grid = LeagueFixture::board().pvpOpponentWindows_ordinary;
    for (size_t i = 0; i < grid.size(); ++i)
        if (grid[i].Get() == row) return static_cast<int>(i);
    return -1;
}

// Points that the interpolation puts on `place` in the league `id`.
int PointsForPlace(const PvpLeaderboard& board, int id, int place) {
    const game::PvpLeague& league = board.leagues[static_cast<size_t>(id)];
    // The lower bound is the next league's maximum, or 0 for the last league, just as the leagues
    // border one another in the table.
    const int lower = id + 1 == static_cast<int>(board.leagues.size())
                          ? 0
                          : board.leagues[static_cast<size_t>(id) + 1].pointsInLeague_curr_max;
    // This runs the board's interpolation backwards: 1 at the first place and 0 at the last, so a
    // place halfway down the league gets points halfway between its two bounds.
    const double t = static_cast<double>(league.lastPlace - place) / (league.lastPlace - league.firstPlace);
    return lower + static_cast<int>(std::lround(t * (league.pointsInLeague_curr_max - lower)));
}

}  // namespace

TEST(PvpLeaderboard, AMatchBringsPointsByTheHealthLeft) {
    LeagueFixture league;
    PvpLeaderboard& board = LeagueFixture::board();
    struct Case {
        float hpPercent_vector;
        int pointsToAdd;
        int points;
        const char* why;
    };
    // The sign tells a win from a loss and the size is the health left. A win brings 10000 times
    // the health but at least 2500, so 10 % gives 2500 instead of 1000. The losses fit 500 less
    // 1000 times the enemy's health, never below 0: at 20 % that is 500 - 200 = 300. With -0.0 the
    // sign bit alone marks the loss, since a test for less than zero would miss it.
    const Case cases[] = {
        {1.0f, -1, 10000, "a win at full health"},
        {0.1f, -1, 2500, "a win at 10 %: the least a win brings"},
        {0.55f, -1, 5500, "a win at 55 %"},
        {-0.2f, -1, 300, "a loss with the enemy at 20 %"},
        {-0.5f, -1, 0, "a loss with the enemy at half its health"},
        {-0.9f, -1, 0, "a loss with the enemy nearly whole"},
        {-0.0f, -1, 500, "a loss with the enemy at nothing left"},
        {-1.0f, 1234, 1234, "points given are added as given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The total grows from case to case, so it is read again before each match.
        const int before = board.pvpPoints;
        // The third argument gives the points directly. With -1 they are worked out from the
        // health.
        EXPECT_EQ(board.RecalculatePositions(true, c.hpPercent_vector, c.pointsToAdd), c.points);
        EXPECT_EQ(board.pvpPoints, before + c.points);
        EXPECT_EQ(PlayerPrefsController::GetPVPpoints(), board.pvpPoints);
    }
}

TEST(PvpLeaderboard, ANewWeekPutsThePlayerAtTheFootWithZeroPointsBelowAndNoPlacePastTheEnd) {
    LeagueFixture league;
    PvpLeaderboard& board = LeagueFixture::board();
    const auto& grid = board.pvpOpponentWindows_ordinary;
    const auto& top = board.pvpOpponentWindows_123;
    // The week is drawn at random. Twelve fixed seeds try different draws and still repeat the
    // same way on each run.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        board.PrepareNewTournament();
        const int e = board.leagues.back().lastPlace;
        // Each drawn value lies in a half-open range: the minimum can occur and the maximum can't.
        EXPECT_GE(e, PvpLeaderboard::LAST_PLACE_MIN);
        EXPECT_LT(e, PvpLeaderboard::LAST_PLACE_MAX);
        EXPECT_GE(board.minPointsToWin_curr, PvpLeaderboard::MIN_POINTS_TO_WIN_MIN);
        EXPECT_LT(board.minPointsToWin_curr, PvpLeaderboard::MIN_POINTS_TO_WIN_MAX);
        EXPECT_EQ(board.pvpPoints, 0);
        // With no points the player starts somewhere in the last 150 places, not always on the
        // very last.
        EXPECT_GT(board.pvpPlace, e - 150);
        EXPECT_LE(board.pvpPlace, e);
        EXPECT_EQ(board.leagueWithPlayer_id, static_cast<int>(board.leagues.size()) - 1);
        // Row 6 is the player's usual row, with six opponents above it and the rest of the grid
        // below.
        EXPECT_EQ(board.window_realPlayer_inGrid.Get(), grid[6].Get());
        EXPECT_TRUE(grid[6]->isRealPlayer);
        // Nobody can have fewer points than the player's zero, so the rows below show zero too.
        // Their places may not pass the end of the table.
        for (size_t i = 7; i < grid.size(); ++i) {
            EXPECT_EQ(grid[i]->points, 0) << "row " << i;
            EXPECT_LE(grid[i]->place, e) << "row " << i;
        }
        for (size_t i = 0; i < 6; ++i) {
            // Places count down towards the player: row 0 is six places better and row 5 is one
            // better.
            EXPECT_EQ(grid[i]->place, board.pvpPlace - static_cast<int>(6 - i)) << "row " << i;
            // Points must fall strictly from row to row. Row 5 is compared with 0, the player's
            // own points, because the row after it is the player's.
            EXPECT_GT(grid[i]->points, i == 5 ? 0 : grid[i + 1]->points) << "row " << i;
        }
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(top[i]->place, static_cast<int>(i) + 1);
            // The third top row is followed by the first grid row, so the points must keep falling
            // across the gap between the two lists.
            EXPECT_GT(top[i]->points, i == 2 ? grid[0]->points : top[i + 1]->points);
        }
        // A set drops duplicates, so equal sizes mean that no name was given twice.
        const std::vector<std::string> names = LeagueFixture::Names();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name on two rows";
        // Saved as the table shows it: the player's row by its mark only.
        EXPECT_EQ(PlayerPrefsController::ReadPVPopponentPlaceAndPoints(grid[6]->placeholderID),
                  std::make_pair(-1, -1));
        EXPECT_EQ(PlayerPrefsController::GetPVPopponentPlaceAndPoints(top[0]->placeholderID),
                  std::make_pair(1, top[0]->points));
    }
}

TEST(PvpLeaderboard, PointsOfExactlyTheTargetArePlaceOneWhateverTheWeek) {
    LeagueFixture league;
    PvpLeaderboard& board = LeagueFixture::board();
    // The target is drawn anew with each week, so several seeds show that place one does not
    // depend on one particular number.
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        board.PrepareNewTournament();
        // A loss, so only the points can lift the player, not a win.
        board.RecalculatePositions(true, -0.9f, board.minPointsToWin_curr - board.pvpPoints);
        // Place one is in league 0, and the player's row then moves from the grid to the first of
        // the three top rows.
        EXPECT_EQ(board.pvpPlace, 1);
        EXPECT_EQ(board.leagueWithPlayer_id, 0);
        EXPECT_EQ(board.window_realPlayer_inGrid.Get(), board.pvpOpponentWindows_123[0].Get());
        // The top three have their own rows, so the grid begins at place 4.
        EXPECT_EQ(board.pvpOpponentWindows_ordinary.front()->place, 4);
        // Difficulty is at its full value of 1 when the player leads the table.
        EXPECT_FLOAT_EQ(board.CalculateHardnessPercent(), 1.0f);
    }
}

// A check 29 minutes 29 seconds after the last redistribution rounds to 29 minutes and changes
// nothing; at 29:30 it rounds to 30 and every made-up row moves and is renamed.
TEST(PvpLeaderboard, RowsMoveOnlyOnceHalfAnHourHasPassedWithoutAMatch) {
    LeagueFixture league;
    PvpLeaderboard& board = LeagueFixture::board();
    const engine::DateTime last = engine::DateTime::Now();
    // The time of the last redistribution is written by hand so that the half hour is measured
    // from a known moment.
    PlayerPrefsController::SetTimeTicks_byID("p179", std::to_string(last.Ticks()));
    const std::vector<std::string> before = LeagueFixture::Names();

    engine::DateTime::SetNow(last.AddSeconds(29 * 60 + 29));
    // A result of -1 means that no redistribution took place, so the saved time and all the names
    // must stay as they were.
    EXPECT_EQ(board.RecalculatePositions(false, -1.0f, -1), -1);
    EXPECT_EQ(PlayerPrefsController::GetTimeTicks_byID("p179"), std::to_string(last.Ticks()));
    EXPECT_EQ(LeagueFixture::Names(), before);

    // This is 1770 seconds, or 29.5 minutes, which rounds to 30. One second earlier, 1769 seconds
    // is below the half and still rounds to 29.
    engine::DateTime::SetNow(last.AddSeconds(29 * 60 + 30));
    board.RecalculatePositions(false, -1.0f, -1);
    EXPECT_NE(PlayerPrefsController::GetTimeTicks_byID("p179"), std::to_string(last.Ticks()));
    const std::vector<std::string> after = LeagueFixture::Names();
    ASSERT_EQ(after.size(), before.size());
    int renamed = 0;
    // The comparison counts as 1 or 0, so the sum is the number of rows whose name changed.
    for (size_t i = 0; i < after.size(); ++i) renamed += after[i] != before[i];
    // More than half is asked for instead of all, because the player's own row is not renamed and
    // a random draw could repeat a name.
    EXPECT_GT(renamed, static_cast<int>(after.size()) / 2);
}

TEST(PvpLeaderboard, WithoutAWinTheBottomLeagueNeverPutsThePlayerAboveTheInterpolatedPlace) {
    LeagueFixture league;
    PvpLeaderboard& board = LeagueFixture::board();
    const int bottom = static_cast<int>(board.leagues.size()) - 1;
    const game::PvpLeague& league0 = board.leagues[static_cast<size_t>(bottom)];
    // A third of the bottom league's points puts the interpolated place well inside the league,
    // which leaves room for worse places to be drawn.
    board.pvpPoints = league0.pointsInLeague_curr_max / 3;
    const float t = static_cast<float>(board.pvpPoints) / static_cast<float>(league0.pointsInLeague_curr_max);
    // The place moves from the last towards the first as points grow, and is rounded to a whole
    // number in the same way the board is expected to do it.
    const int interpolated = static_cast<int>(
        std::nearbyint(league0.lastPlace + (league0.firstPlace - league0.lastPlace) * t));
    // Without a win the place is drawn at random, so many draws are needed to trust the bounds.
    for (int i = 0; i < 300; ++i) {
        board.DistributePointsAndPlaces(false);
        // A larger number is a worse place, so at least the interpolated value means never better
        // than the points deserve.
        ASSERT_GE(board.pvpPlace, interpolated) << "draw " << i;
        ASSERT_LE(board.pvpPlace, league0.lastPlace) << "draw " << i;
        ASSERT_EQ(board.leagueWithPlayer_id, bottom);
    }
    board.DistributePointsAndPlaces(true);
    EXPECT_EQ(board.pvpPlace, interpolated) << "a win puts the player on the place itself";
}

TEST(PvpLeaderboard, ThePlayersRowFollowsThePlace) {
    LeagueFixture league;
    PvpLeaderboard& board = LeagueFixture::board();
    const int n = static_cast<int>(board.pvpOpponentWindows_ordinary.size());
    const int bottom = static_cast<int>(board.leagues.size()) - 1;
    const int e = board.leagues.back().lastPlace;
    struct Case {
        int league, place;
        bool topRow;
        int row;
        const char* why;
    };
    // The player normally sits in row 6 but has to move where the table is too short on one side.
    // Row 0 is place 4, so place 9 falls in row 9 - 4 = 5. At the foot too few places are left
    // below, so the player slides down towards the last row.
    const Case cases[] = {
        {0, 2, true, 1, "second place: the second top row"},
        {1, 9, false, 5, "place 9: grid row 5, places 4 to 8 above it"},
        {2, 30, false, 6, "inside the table: the player's usual row"},
        {bottom, e - 1, false, n - 2, "one before the end: the row above the last"},
        {bottom, e, false, n - 1, "the last place: the last grid row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        board.leagueWithPlayer_id = c.league;
        // Points are chosen to match the league and place, and the win in the next call makes the
        // board use exactly that place.
        board.pvpPoints = PointsForPlace(board, c.league, c.place);
        board.DistributePointsAndPlaces(true);
        ASSERT_EQ(board.pvpPlace, c.place);
        const PvpOpponentWindow* row = board.window_realPlayer_inGrid.Get();
        ASSERT_NE(row, nullptr);
        if (c.topRow) {
            EXPECT_EQ(row, board.pvpOpponentWindows_123[static_cast<size_t>(c.row)].Get());
            // A player in the top three has no row in the grid, so the checks of the neighbours
            // below don't apply.
            continue;
        }
        ASSERT_EQ(GridIndexOf(row), c.row);
        // Going up from the player's row, each row must be exactly one place better, with no gap
        // and no repeat.
        int place = c.place;
        for (int i = c.row - 1; i >= 0; --i)
            EXPECT_EQ(board.pvpOpponentWindows_ordinary[static_cast<size_t>(i)]->place, --place) << "row " << i;
        if (c.row == n - 1) continue;
        // Below the player the places rise by one a row but stop at the end of the table. For the
        // row above the last this gives min(e, e - 1 + 1) = e.
        EXPECT_EQ(board.pvpOpponentWindows_ordinary.back()->place, std::min(e, c.place + (n - 1 - c.row)));
    }
}

// A damaged row record once read as place -1 and points -1, the player's own mark, so the
// table showed two player rows; one missing also did.
TEST(PvpLeaderboard, ADamagedRowRecordIsShownAsAnOpponentNotAsASecondPlayerRow) {
    LeagueFixture league;
    PvpLeaderboard& board = LeagueFixture::board();
    // One record is damaged in the grid and the other emptied in the top three, so both lists are
    // covered.
    PvpOpponentWindow* damaged = board.pvpOpponentWindows_ordinary[2].Get();
    PvpOpponentWindow* missing = board.pvpOpponentWindows_123[0].Get();
    // The text under this key holds the row's place and points, and "12x.4" can't be read as
    // numbers. Both records are spoiled before the screen opens, because opening is what reads
    // them.
    engine::PlayerPrefs::SetString("km1193n_" + std::to_string(damaged->placeholderID), "12x.4");
    engine::PlayerPrefs::SetString("km1193n_" + std::to_string(missing->placeholderID), "");
    ASSERT_TRUE(league.Open());
    // Exactly one row may carry the player's mark, whatever the damaged records were read as.
    int players = 0;
    for (const PvpOpponentWindow* row : LeagueFixture::Rows()) players += row->isRealPlayer;
    EXPECT_EQ(players, 1);
    EXPECT_EQ(board.window_realPlayer_inGrid.Get(), board.pvpOpponentWindows_ordinary[6].Get());
    EXPECT_EQ(missing->place, 1);
    // A rebuilt row has to fit its neighbours, so its place follows the row above instead of being
    // made up freely.
    EXPECT_EQ(damaged->place, board.pvpOpponentWindows_ordinary[1]->place + 1);
    for (const PvpOpponentWindow* row : {damaged, missing}) {
        EXPECT_FALSE(row->isRealPlayer);
        EXPECT_FALSE(row->text_name->text.empty());
        EXPECT_TRUE(row->rt_innerWrapper->GetGameObject().ActiveSelf()) << "shown, not under the overlay";
        // Made up again and saved, so the next read finds a sound row.
        EXPECT_EQ(PlayerPrefsController::ReadPVPopponentPlaceAndPoints(row->placeholderID),
                  std::make_pair(row->place, row->points));
    }
}

// A store whose league index lies past the table, or whose place lies past every band, once
// left the redistribution without a league for the next step.
TEST(PvpLeaderboard, AStoredLeagueOrPlaceOutsideTheTableNeverStepsPastABand) {
    LeagueFixture league;
    PvpLeaderboard& board = LeagueFixture::board();
    // Both values are far outside the table, so using the index directly would read past the
    // leagues. The redistribution has to bring them back into range first.
    board.leagueWithPlayer_id = 42;
    board.pvpPlace = 999999;
    board.DistributePointsAndPlaces(false);
    EXPECT_NE(board.FindLeagueByPlace(board.pvpPlace), nullptr);
    for (const PvpOpponentWindow* row : LeagueFixture::Rows()) {
        // The player's row is skipped here because the player's place has already been checked
        // through the board.
        if (row->isRealPlayer) continue;
        EXPECT_NE(board.FindLeagueByPlace(row->place), nullptr) << row->place;
    }
}

TEST(PvpLeaderboard, ThePlayersOverlayStandsOverTheirRowAndScrollsWithIt) {
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    PvpLeaderboard& board = LeagueFixture::board();
    // Centres are taken in canvas coordinates, since the overlay and the row need not share a
    // parent and their local positions could not be compared.
    const auto centre = [](const PvpOpponentWindow* w) {
        return w->GetGameObject().GetComponent<engine::RectTransform>()->GetCanvasRect().Center();
    };
    const PvpOpponentWindow* row = board.window_realPlayer_inGrid.Get();
    const PvpOpponentWindow* overlay = board.window_realPlayer_overlay.Get();
    // Both must exist before they are used below, so a missing one ends the test instead of
    // crashing it.
    ASSERT_TRUE(row && overlay);
    EXPECT_TRUE(overlay->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(row->rt_innerWrapper->GetGameObject().ActiveSelf()) << "the row's own content is covered";
    EXPECT_NEAR(centre(overlay).x, centre(row).x, 0.5f);
    EXPECT_NEAR(centre(overlay).y, centre(row).y, 0.5f);
    // Scrolls the list content by 60 units. The row moves with its content, but the overlay has to
    // be brought along.
    board.rt_contentOrdinary->anchoredPosition = board.rt_contentOrdinary->anchoredPosition + engine::Vector2{0.0f, 60.0f};
    // A single frame is enough for the overlay to catch up. A longer delay would show as the
    // overlay trailing behind while the list scrolls.
    league.game.scene.Step(GameSceneFixture::kFrame);
    EXPECT_NEAR(centre(overlay).y, centre(row).y, 0.5f);
}
