/*
 * Keeps a made-up league table around one real player. The player's points, place and league and
 * the week's target live in the saved preferences, while each row saves its own record.
 * PrepareLeagues cuts the target into point bands, PrepareNewTournament starts a week, and
 * RecalculatePositions, after a battle or half an hour, lets DistributePointsAndPlaces turn points
 * into a place and fill the other rows outward from the player's. ShowUp reads the rows back,
 * mends damaged ones and slides an overlay over the player's hidden row. Init comes first, as it
 * loads the state and builds the tweens.
 */
#include "game/meta/PvpLeaderboard.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"
#include "game/core/Tween.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/FakeNames.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpOpponentWindow.h"
#include "game/meta/PvpText.h"

namespace game {

namespace {

// Half to even, as the table's arithmetic rounds.
int RoundToInt(float x) {
    // nearbyint follows the current rounding mode, which by default sends ties to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}

// Adds in a wider type and clamps, so a sum past the range of int stays at its limit instead of
// overflowing: INT_MAX plus 5 is still INT_MAX.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Writes the ticks as decimal text, the form that ReadTime parses back.
void StoreNow(const std::string& timeID) {
    PlayerPrefsController::SetTimeTicks_byID(timeID, std::to_string(engine::DateTime::Now().Ticks()));
}

// Gives null both for an index outside the list and for an unset reference, so callers need a
// single check.
PvpOpponentWindow* Row(const std::vector<engine::Ref<PvpOpponentWindow>>& rows, int i) {
    return i >= 0 && i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)].Get() : nullptr;
}

}  // namespace

// Accepts only a complete decimal number within DateTime's range. Empty text, an overflow, a
// negative value or trailing characters give no time: "123x" parses as 123 but stops before the
// end, so it is refused.
std::optional<engine::DateTime> PvpLeaderboard::ReadTime(const std::string& timeID) {
    const std::string text = PlayerPrefsController::GetTimeTicks_byID(timeID);
    long long ticks = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    if (text.empty() || ec != std::errc() || ptr != end || ticks < 0 || ticks > engine::DateTime::MaxTicks)
        return std::nullopt;
    return engine::DateTime(ticks);
}

// ---------------------------------------------------------------- set-up

void PvpLeaderboard::Init() {
    // Points into the vector, so leagues must not be resized or replaced after this.
    league123 = leagues.empty() ? nullptr : &leagues.front();
    pvpPlace = PlayerPrefsController::GetPVPplace();
    pvpPoints = PlayerPrefsController::GetPVPpoints();
    minPointsToWin_curr = PlayerPrefsController::GetPVPminPointsToWin_curr();
    // A damaged target would divide the bands by nothing; the average week stands in.
    if (minPointsToWin_curr <= 0) minPointsToWin_curr = MIN_POINTS_TO_WIN_AVG;
    if (!leagues.empty()) {
        // A saved last place counts only when it lies beyond the bottom league's first place;
        // otherwise the league keeps the value it already has.
        const int lastPlace = PlayerPrefsController::GetPVPlastPlaceCurrMax();
        if (lastPlace > BottomLeague().firstPlace) BottomLeague().lastPlace = lastPlace;
    }
    leagueWithPlayer_id = PlayerPrefsController::GetPVPleagueID();
    // An id that is too large falls back to the last league. A negative one is kept, and the bands
    // then stay uncomputed until PrepareNewTournament sets both.
    if (leagueWithPlayer_id >= static_cast<int>(leagues.size())) leagueWithPlayer_id = LeagueIndex();
    if (leagueWithPlayer_id >= 0) PrepareLeagues();

    if (img_darkenClaim) darkenClaim_stdColor = img_darkenClaim->color;
    if (engine::RectTransform* content = rt_contentOrdinary.Get()) {
        contentScaleStd = content->GetTransform().localScale.x;
        // The distance from one grid row to the next, gap included; SetOrdinaryContentPos scrolls
        // in multiples of it.
        if (auto* grid = content->GetGameObject().GetComponent<engine::GridLayoutGroup>())
            gridCellHeight = grid->cellSize.y + grid->spacing.y;
    }

    tween_updateRealPlayerPos = TweenValue(0.7f, [this](float v) { PlaceOverlayContent(realPlayerOverlay_currOffsetY * v); },
                                           &Easing::InOutQuad::inst);
    // Running backward takes v from 1 to 0, so the overlay slides from the stored offset back onto
    // its row.
    tween_updateRealPlayerPos.direction = Tween::Direction::BACKWARD;
    // During a slide ShowUp may open the mask further at the top; once the overlay has arrived,
    // the padding for its present place is restored.
    tween_updateRealPlayerPos.onComplete = [this] {
        SetMaskPadding(0.0f, maskPaddingBottom, 0.0f, maskPaddingTop_curr);
    };
    tween_switchToClaim = TweenValue(0.6f, [this](float v) {
        if (engine::Image* darken = img_darkenClaim.Get())
            darken->color = Tween::GetColorWithAlphaMultiplied(darkenClaim_stdColor, curve_darkenClaimAlpha.Evaluate(v));
    });
    tween_switchToClaim.onComplete = [this] { OnSwitchToClaimComplete(); };
    GetGameObject().SetActive(false);
}

// Scales each league's average weight to this week's target and stacks the bands from the bottom
// league upward, because each one begins a point above the band below. With b = 1.5, weights of
// 100 and 200 for the two lowest leagues give shares of 150 and 300, hence the bands 0 to 150 and
// 151 to 450. The target and the bottom league's last place must be set before the call.
void PvpLeaderboard::PrepareLeagues() {
    if (leagues.empty()) return;
    const float b = static_cast<float>(minPointsToWin_curr) / static_cast<float>(MIN_POINTS_TO_WIN_AVG);
    for (int i = static_cast<int>(leagues.size()) - 1; i >= 0; --i) {
        PvpLeague& league = leagues[static_cast<size_t>(i)];
        const int share = RoundToInt(b * static_cast<float>(league.weightPoints_avg));
        if (i == static_cast<int>(leagues.size()) - 1) {
            league.pointsInLeague_curr_min = 0;
            league.pointsInLeague_curr_max = share;
        } else {
            const PvpLeague& lower = leagues[static_cast<size_t>(i) + 1];
            league.pointsInLeague_curr_min = lower.pointsInLeague_curr_max + 1;
            league.pointsInLeague_curr_max = lower.pointsInLeague_curr_max + share;
        }
        // At least 1, so a league of a single place does not divide by zero.
        const int places = std::max(1, league.lastPlace - league.firstPlace);
        // The band's width spread over its places, in whole numbers: 151 to 450 over 20 places
        // gives 299 / 20 + 1 = 15. The floor of 6 leaves the random steps some spread in a narrow
        // band.
        league.pointsPerPlaceForOpponents_avg =
            std::max(6, (league.pointsInLeague_curr_max - league.pointsInLeague_curr_min) / places + 1);
    }
    // The rounded shares need not add up to the target, so the top band is made to end exactly on
    // it. Its points per place are worked out again from the new maximum, this time without the
    // floor of 6.
    PvpLeague& top = leagues.front();
    top.pointsInLeague_curr_max = minPointsToWin_curr;
    top.pointsPerPlaceForOpponents_avg =
        (minPointsToWin_curr - top.pointsInLeague_curr_min) / std::max(1, top.lastPlace - top.firstPlace) + 1;
}

// ---------------------------------------------------------------- the simulation

int PvpLeaderboard::Step(const PvpLeague& league) {
    // Draws the points gap between two neighbouring rows. The league's figure is the upper bound
    // of the draw and not its mean.
    return engine::Random::Range(1, league.pointsPerPlaceForOpponents_avg);
}

// Always a usable index while there are leagues: a saved -1 becomes 0 and a number past the end
// becomes the last league. Only an empty list gives -1.
int PvpLeaderboard::LeagueIndex() const {
    if (leagues.empty()) return -1;
    return std::clamp(leagueWithPlayer_id, 0, static_cast<int>(leagues.size()) - 1);
}

PvpLeague* PvpLeaderboard::FindLeagueByPlace(int place) {
    for (PvpLeague& league : leagues)
        if (league.HoldsPlace(place)) return &league;
    return nullptr;
}

// Needs at least one league, which DistributePointsAndPlaces checks before its loops. A place that
// no league holds gets the first league if it lies before it, otherwise the last.
const PvpLeague& PvpLeaderboard::LeagueAt(int place) {
    if (const PvpLeague* league = FindLeagueByPlace(place)) return *league;
    return place < leagues.front().firstPlace ? leagues.front() : leagues.back();
}

const std::string& PvpLeaderboard::NextName() {
    // Static, so that the returned reference stays valid when there are no names.
    static const std::string none;
    const MyList<std::string>& names = FakeNames::nicknames;
    if (names.Count() == 0) return none;
    // The table holds more names than there are rows (checked at load); the wrap only guards.
    const std::string& name = names[nextNameID % names.Count()];
    ++nextNameID;
    return name;
}

// Takes one name per call, so the rows filled after a shuffle get successive entries of the table.
// The save comes last because it has to cover the new place, points and name.
void PvpLeaderboard::FillRow(PvpOpponentWindow& row, int place, int points) {
    row.SetOpponentPlaceAndPoints(place, points);
    row.SetName(NextName());
    row.SaveData(false);
}

// The caller sets place, points and name beforehand, for the save below covers the whole row.
// ShowUp later finds the player by this mark.
void PvpLeaderboard::MarkPlayerRow(PvpOpponentWindow& row) {
    row.isRealPlayer = true;
    row.recordDamaged = false;
    row.SaveData(false);
    window_realPlayer_inGrid = &row;
}

// Places 1 to 3 have top rows of their own and places 4 to 9 take grid rows 0 to 5. Any later
// place stands in the default row with made-up neighbours around it, except near the end of the
// table.
PvpOpponentWindow* PvpLeaderboard::RowForPlace(int place) const {
    const int n = static_cast<int>(pvpOpponentWindows_ordinary.size());
    const int e = leagues.empty() ? place : leagues.back().lastPlace;
    if (place <= 3) return Row(pvpOpponentWindows_123, std::max(place, 1) - 1);
    if (place <= 9) return Row(pvpOpponentWindows_ordinary, place - 4);
    // With 20 grid rows and a last place of 1000, place 995 is 5 from the end, less than 13, so it
    // takes row 19 - 5 = 14 and leaves five rows for 996 to 1000.
    int row = REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID;
    // Near the table's end the player moves down the grid, so its last row shows the last place.
    if (e - place < n - 7) row = n - 1 - std::max(0, e - place);
    return Row(pvpOpponentWindows_ordinary, row);
}

// Starts the week with no points and a place near the bottom. The table's length and the target
// are drawn first, because the place and the bands depend on them.
void PvpLeaderboard::PrepareNewTournament() {
    if (leagues.empty() || !league123) return;
    PvpLeague& bottom = BottomLeague();
    bottom.lastPlace = engine::Random::Range(LAST_PLACE_MIN, LAST_PLACE_MAX);
    minPointsToWin_curr = engine::Random::Range(MIN_POINTS_TO_WIN_MIN, MIN_POINTS_TO_WIN_MAX);
    pvpPoints = 0;
    pvpPlace = bottom.lastPlace - engine::Random::Range(0, 150);
    leagueWithPlayer_id = static_cast<int>(leagues.size()) - 1;
    // Has to follow the new last place and target, or the bands would still be those of the old
    // week.
    PrepareLeagues();
    PlayerPrefsController::SetPVPplace(pvpPlace, false);
    // Making the new place the previous one as well keeps the next ShowUp from sliding the player
    // over from last week's place.
    PlayerPrefsController::RenewPVPprevPlace(pvpPlace, false);
    PlayerPrefsController::SetPVPpoints(pvpPoints, false);
    PlayerPrefsController::SetPVPleagueID(leagueWithPlayer_id, false);
    PlayerPrefsController::SetPVPlastPlaceCurrMax(bottom.lastPlace, false);
    PlayerPrefsController::SetPVPminPointsToWin_curr(minPointsToWin_curr, false);

    FakeNames::nicknames.Shuffle();
    nextNameID = 0;
    const int n = static_cast<int>(pvpOpponentWindows_ordinary.size());
    const int e = bottom.lastPlace;
    if (PvpOpponentWindow* player = Row(pvpOpponentWindows_ordinary, REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID)) {
        player->SetOpponentPlaceAndPoints(pvpPlace, pvpPoints);
        player->SetName(PlayerPrefsController::playerName);
        MarkPlayerRow(*player);
    }
    // The player has 0 points and the steps are floored there, so the rows below show 0 too; just
    // their places go on, up to the last one.
    int points = pvpPoints;
    for (int i = REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID + 1; i < n; ++i) {
        points = std::max(0, points - Step(bottom));
        if (PvpOpponentWindow* row = Row(pvpOpponentWindows_ordinary, i))
            FillRow(*row, std::min(pvpPlace + (i - REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID), e), points);
    }
    // Starts again from the player and climbs: the row directly above gets the next better place
    // and one step more points, and so on to the top of the grid.
    points = pvpPoints;
    for (int i = REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID - 1; i >= 0; --i) {
        points = SaturatingAdd(points, Step(bottom));
        if (PvpOpponentWindow* row = Row(pvpOpponentWindows_ordinary, i))
            FillRow(*row, pvpPlace + (i - REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID), points);
    }
    // Goes on from the points of the grid's first row, so the top rows stand above the whole grid,
    // now with the first league's steps.
    for (int i = static_cast<int>(pvpOpponentWindows_123.size()) - 1; i >= 0; --i) {
        points = SaturatingAdd(points, Step(*league123));
        if (PvpOpponentWindow* row = Row(pvpOpponentWindows_123, i)) FillRow(*row, i + 1, points);
    }
    // Starts the half hour that RecalculatePositions waits before it moves the made-up players.
    StoreNow(timeID_opponents);
}

// The sign of the argument tells the outcome. A positive value is a win and earns points in
// proportion, with POINTS_FOR_WIN_MIN as the floor; zero or below is a loss, and its size is the
// health the opponent had left.
int PvpLeaderboard::PointsForMatch(float hpPercent_vector) {
    int points = 0;
    if (hpPercent_vector > 0.0f) {
        points = std::max(POINTS_FOR_WIN_MIN, RoundToInt(hpPercent_vector * static_cast<float>(POINTS_FOR_WIN_MAX)));
    } else {
        const float enemyHealthLeft = -hpPercent_vector;
        // Runs from 1 when the opponent has no health left down to 0 at the limit, so half the
        // limit earns half of POINTS_FOR_FAIL_MAX. Beyond the limit it is negative and earns
        // nothing.
        const float v = (enemyHealthLeft - OPPONENT_MAX_HP_ON_FAIL_FOR_REWARD) / (0.0f - OPPONENT_MAX_HP_ON_FAIL_FOR_REWARD);
        if (v > 0.0f) points = RoundToInt(v * static_cast<float>(POINTS_FOR_FAIL_MAX));
    }
    return std::max(0, points);
}

// Returns -1 when nothing was recalculated. After a battle a negative pointsToAdd asks for the
// points to be worked out from the match, while zero or more is taken as given; the return value
// is then the points added. Without a battle the argument is just handed back.
int PvpLeaderboard::RecalculatePositions(bool afterBattle, float hpPercent_vector, int pointsToAdd) {
    if (leagues.empty() || !league123) return -1;
    int added = pointsToAdd;
    if (afterBattle) {
        added = pointsToAdd < 0 ? PointsForMatch(hpPercent_vector) : pointsToAdd;
        pvpPoints = std::max(0, SaturatingAdd(pvpPoints, added));
        PlayerPrefsController::SetPVPpoints(pvpPoints, false);
        // The first league is tested without an upper bound, so points beyond the week's target
        // still belong to it.
        if (pvpPoints >= league123->pointsInLeague_curr_min) {
            leagueWithPlayer_id = 0;
        } else {
            for (size_t i = 1; i < leagues.size(); ++i)
                if (pvpPoints >= leagues[i].pointsInLeague_curr_min && pvpPoints <= leagues[i].pointsInLeague_curr_max) {
                    leagueWithPlayer_id = static_cast<int>(i);
                    break;
                }
        }
        DistributePointsAndPlaces(hpPercent_vector > 0.0f);
    } else if (const auto last = ReadTime(timeID_opponents)) {
        minutesToAddFakePoints = 30;
        // Rounds to the nearest minute, so 29 minutes 30 seconds already count as 30. A clock that
        // was set back gives a negative number and leaves the table alone.
        const int minutes = static_cast<int>(engine::DateTime::Now().SecondsSince(*last) / 60.0 + 0.5);
        if (minutes < minutesToAddFakePoints) return -1;
        DistributePointsAndPlaces(false);
    }
    // Also reached when the saved time is absent or unreadable: the table is then left as it is,
    // and storing the time below starts a fresh interval.
    PlayerPrefsController::SetPVPplace(pvpPlace, false);
    PlayerPrefsController::SetPVPleagueID(leagueWithPlayer_id, false);
    StoreNow(timeID_opponents);
    return added;
}

// Turns the player's points into a place and rebuilds the table around it. The player's row is
// settled first, and the others are then filled outward from it, so points fall and places grow
// from top to bottom.
void PvpLeaderboard::DistributePointsAndPlaces(bool afterWin) {
    if (leagues.empty() || !league123) return;
    // The id is used as an index below, so it is brought into range first.
    leagueWithPlayer_id = LeagueIndex();
    const int bottomID = static_cast<int>(leagues.size()) - 1;
    const int e = BottomLeague().lastPlace;
    const int n = static_cast<int>(pvpOpponentWindows_ordinary.size());

    // 1. Where the player's points put them within their league.
    {
        const PvpLeague& league = leagues[static_cast<size_t>(leagueWithPlayer_id)];
        // Measures from the top of the band below so that consecutive bands join up. In a band of
        // 151 to 450 the lower end is 150 and the span 300, so 300 points give t = 0.5, which is
        // place 75 in a league of places 50 to 100.
        const int lower = leagueWithPlayer_id == bottomID
                              ? 0
                              : leagues[static_cast<size_t>(leagueWithPlayer_id) + 1].pointsInLeague_curr_max;
        const int span = league.pointsInLeague_curr_max - lower;
        // A band without width counts as fully climbed and gives the league's first place.
        const float t = span > 0 ? std::clamp(static_cast<float>(pvpPoints - lower) / static_cast<float>(span), 0.0f, 1.0f)
                                 : 1.0f;
        const int p = std::clamp(
            RoundToInt(static_cast<float>(league.lastPlace) + static_cast<float>(league.firstPlace - league.lastPlace) * t),
            league.firstPlace, league.lastPlace);
        // 2. Without a win the made-up players overtake the player within the league.
        if (afterWin || pvpPoints >= minPointsToWin_curr) {
            pvpPlace = p;
        } else if (leagueWithPlayer_id != 0) {
            // The draw starts at the place the points earn and goes toward the league's end, so
            // the player can lose places here but gain none.
            pvpPlace = engine::Random::Range(p, league.lastPlace);
        } else if (Tween::RandomBoolean()) {
            pvpPlace = engine::Random::Range(p, league123->lastPlace + 1);
        } else {
            // The other half of the draws may reach into the second league. Landing past the first
            // league's end moves the player down a league while the points stay the same.
            pvpPlace = engine::Random::Range(p, leagues[1].lastPlace);
            if (pvpPlace > league123->lastPlace) leagueWithPlayer_id = 1;
        }
    }

    // 3. All names change at every redistribution.
    FakeNames::nicknames.Shuffle();
    nextNameID = 0;
    // The old marks must go before the new one is set, as the player's row may change and ShowUp
    // treats a second mark as damage.
    for (const engine::Ref<PvpOpponentWindow>& row : pvpOpponentWindows_123)
        if (row) row->isRealPlayer = false;
    for (const engine::Ref<PvpOpponentWindow>& row : pvpOpponentWindows_ordinary)
        if (row) row->isRealPlayer = false;

    // 4. The player's row.
    PvpOpponentWindow* player = RowForPlace(pvpPlace);
    if (!player) return;
    player->SetOpponentPlaceAndPoints(pvpPlace, pvpPoints);
    player->SetName(PlayerPrefsController::playerName);
    MarkPlayerRow(*player);

    // RowForPlace returns the row itself, but the loops below need its position within its list.
    const auto indexOf = [](const std::vector<engine::Ref<PvpOpponentWindow>>& rows, const PvpOpponentWindow* row) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Get() == row) return static_cast<int>(i);
        return -1;
    };
    const int top = static_cast<int>(pvpOpponentWindows_123.size());
    if (leagueWithPlayer_id != 0) {
        // 5. Outside the first league the player stands in the grid.
        const int r = indexOf(pvpOpponentWindows_ordinary, player);
        int place = pvpPlace, points = pvpPoints;
        // Each row takes its step from the league of its own place, so the gaps change where the
        // table crosses a league border.
        for (int i = r + 1; i < n; ++i) {
            place = std::min(place + 1, e);
            points = std::max(0, points - Step(LeagueAt(place)));
            if (PvpOpponentWindow* row = Row(pvpOpponentWindows_ordinary, i)) FillRow(*row, place, points);
        }
        place = pvpPlace;
        points = pvpPoints;
        for (int i = r - 1; i >= 0; --i) {
            // Stops one place short of the first league, whose places belong to the top rows.
            place = std::max(place - 1, league123->lastPlace + 1);
            points = SaturatingAdd(points, Step(LeagueAt(place)));
            if (PvpOpponentWindow* row = Row(pvpOpponentWindows_ordinary, i)) FillRow(*row, place, points);
        }
        // The places between the top rows and the grid are there only in the points.
        points = SaturatingAdd(points, POINTS_PER_PLACE_VIRTUAL * (league123->lastPlace - 3));
        // Places count down together with the rows: with a last place of 3, three top rows get 3,
        // 2 and 1 from the lowest one up.
        place = league123->lastPlace;
        for (int i = top - 1; i >= 0; --i) {
            points = SaturatingAdd(points, Step(*league123));
            if (PvpOpponentWindow* row = Row(pvpOpponentWindows_123, i)) FillRow(*row, place, points);
            --place;
        }
        return;
    }
    // 6. In the first league the player stands in the top rows.
    const int r = indexOf(pvpOpponentWindows_123, player);
    int place = pvpPlace, points = pvpPoints;
    for (int i = r - 1; i >= 0; --i) {
        points = SaturatingAdd(points, Step(*league123));
        place = std::max(place - 1, league123->firstPlace);
        if (PvpOpponentWindow* row = Row(pvpOpponentWindows_123, i)) FillRow(*row, place, points);
    }
    // Back to the player's own values, since the loop above has moved both upward.
    place = pvpPlace;
    points = pvpPoints;
    for (int i = r + 1; i < top; ++i) {
        points -= Step(*league123);
        place = std::min(place + 1, league123->lastPlace);
        if (PvpOpponentWindow* row = Row(pvpOpponentWindows_123, i)) FillRow(*row, place, points);
    }
    // Place and points run on from the last top row without a reset: after place 3 the grid begins
    // at 4, with fewer points or none.
    for (int i = 0; i < n; ++i) {
        place = std::min(place + 1, e);
        points = std::max(0, points - Step(LeagueAt(place)));
        if (PvpOpponentWindow* row = Row(pvpOpponentWindows_ordinary, i)) FillRow(*row, place, points);
    }
}

// The share of the week's target already reached, from 0 to 1: 500 points of 2000 give 0.25. More
// points than the target stay at 1, and so does a target that is not positive.
float PvpLeaderboard::CalculateHardnessPercent() const {
    if (minPointsToWin_curr <= 0) return 1.0f;
    return std::clamp(static_cast<float>(pvpPoints) / static_cast<float>(minPointsToWin_curr), 0.0f, 1.0f);
}

// ---------------------------------------------------------------- the view

void PvpLeaderboard::SetMaskPadding(float left, float bottom, float right, float top) {
    engine::RectMask2D* mask = rectMask_darkenClaim.Get();
    auto* rect = mask ? mask->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // With the anchors on the parent's corners, the size delta is what the paddings take away and
    // the position is half their difference. A bottom of 100 and a top of 300 give a height delta
    // of -400 and a y of -100.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {-(left + right), -(bottom + top)};
    rect->anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

// Moves just the overlay's inner part. The outer object is held on the row by FollowPlayerRow, so
// a slide and a scroll can run together without disturbing each other.
void PvpLeaderboard::PlaceOverlayContent(float y) {
    PvpOpponentWindow* overlay = window_realPlayer_overlay.Get();
    if (engine::RectTransform* content = overlay ? overlay->rt_innerWrapper.Get() : nullptr)
        content->anchoredPosition = {innerWrapperPosX, y};
}

namespace {

// Puts `follower` (anchored at its parent's centre) over `target`, wherever each one's parents
// lay them out: the rectangles, not the transforms, say where an interface element stands.
void PlaceOver(engine::RectTransform& follower, const engine::RectTransform& target) {
    const engine::RectTransform* parent = engine::RectTransform::ParentRect(follower);
    if (!parent) return;
    const engine::Vector2 scale = parent->ComputeFrame().scale;
    // The offset is divided by this scale below; with a zero in it the follower stays where it is.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const engine::Vector2 to = target.GetCanvasRect().Center();
    const engine::Vector2 from = parent->GetCanvasRect().Center();
    follower.anchorMin = {0.5f, 0.5f};
    follower.anchorMax = {0.5f, 0.5f};
    // Canvas distances become the parent's units: 90 apart at a scale of 1.5 is 60. The second
    // term allows for a pivot off centre: with a pivot x of 0 and a width of 200 it shifts by
    // -100, so that the middle and not the left edge meets the target.
    follower.anchoredPosition = {(to.x - from.x) / scale.x + (follower.pivot.x - 0.5f) * follower.sizeDelta.x,
                                 (to.y - from.y) / scale.y + (follower.pivot.y - 0.5f) * follower.sizeDelta.y};
}

}  // namespace

void PvpLeaderboard::FollowPlayerRow() {
    PvpOpponentWindow* row = window_realPlayer_inGrid.Get();
    PvpOpponentWindow* overlay = window_realPlayer_overlay.Get();
    auto* target = row ? row->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* follower = overlay ? overlay->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (target && follower) PlaceOver(*follower, *target);
}

// Runs each frame while the league screen is not OFF, because the overlay lies outside the row and
// has to be moved along whenever the grid scrolls.
void PvpLeaderboard::Update() {
    if (PVPscreenMenu::currState == PVPscreenMenu::PvpCurrState::OFF) return;
    FollowPlayerRow();
}

// Gives each damaged row values that fit between its intact neighbours. ShowUp calls it after
// reading the rows and choosing the player's, since it relies on both marks.
void PvpLeaderboard::MakeUpDamagedRows() {
    const MyList<std::string>& names = FakeNames::nicknames;
    std::vector<PvpOpponentWindow*> rows;
    // Null entries are kept so that an index below top still means a top row and list order stays
    // table order.
    for (const engine::Ref<PvpOpponentWindow>& r : pvpOpponentWindows_123) rows.push_back(r.Get());
    for (const engine::Ref<PvpOpponentWindow>& r : pvpOpponentWindows_ordinary) rows.push_back(r.Get());
    const int top = static_cast<int>(pvpOpponentWindows_123.size());
    const int e = leagues.empty() ? pvpPlace : BottomLeague().lastPlace;
    // For the player's row the league's own figures count, not those in the row's record.
    const auto placeOf = [&](const PvpOpponentWindow* r) { return r->isRealPlayer ? pvpPlace : r->place; };
    const auto pointsOf = [&](const PvpOpponentWindow* r) { return r->isRealPlayer ? pvpPoints : r->points; };
    for (size_t i = 0; i < rows.size(); ++i) {
        PvpOpponentWindow* row = rows[i];
        if (!row || !row->recordDamaged) continue;
        const PvpOpponentWindow* above = nullptr;
        // Tests before it decrements, so the unsigned index stops at 0 and the first row simply
        // finds nothing above.
        for (size_t k = i; k-- > 0;)
            if (rows[k] && !rows[k]->recordDamaged) {
                above = rows[k];
                break;
            }
        const PvpOpponentWindow* below = nullptr;
        for (size_t k = i + 1; k < rows.size(); ++k)
            if (rows[k] && !rows[k]->recordDamaged) {
                below = rows[k];
                break;
            }
        // A top row's place follows from its position. A grid row continues from the nearest
        // intact row above, so after place 41 it becomes 42, but never past the last place.
        int place = static_cast<int>(i) < top ? static_cast<int>(i) + 1
                                               : std::min(e, (above ? placeOf(above) : pvpPlace) + 1);
        // With nothing intact above, it counts back from the row below instead, without entering
        // the top rows' places.
        if (static_cast<int>(i) >= top && !above && below) place = std::max(top + 1, placeOf(below) - 1);
        // Equal points with a neighbour keep the table in order, which a random step might not.
        const int points = above ? pointsOf(above) : below ? pointsOf(below) : pvpPoints;
        // A name no other row of the table shows.
        std::string name;
        // Takes the first free name in the table; if each one is already shown, the name stays
        // empty.
        for (int k = 0; k < names.Count() && name.empty(); ++k) {
            bool used = false;
            for (const PvpOpponentWindow* other : rows)
                if (other && other != row && !other->isRealPlayer && other->text_name &&
                    other->text_name->text == names[k]) {
                    used = true;
                    break;
                }
            if (!used) name = names[k];
        }
        row->SetOpponentPlaceAndPoints(place, points);
        row->SetName(name);
        row->SaveData(false);
    }
}

// Opens the table from the saved rows. The player's row is found or chosen first, then damaged
// rows are mended, then the overlay takes the place of the hidden row and, if the place has
// changed, slides in from the old one.
void PvpLeaderboard::ShowUp(bool afterClaim) {
    GetGameObject().SetActive(true);
    // A slide or darkening left from an earlier showing would otherwise go on moving what is laid
    // out here.
    tween_updateRealPlayerPos.Break();
    tween_switchToClaim.Break();
    if (img_darkenClaim) img_darkenClaim->GetGameObject().SetActive(false);
    leagueWithPlayer_id = PlayerPrefsController::GetPVPleagueID();
    if (leagueWithPlayer_id >= static_cast<int>(leagues.size())) leagueWithPlayer_id = LeagueIndex();

    // Both are cleared because the search below sets them anew, and its fallback tests the overlay
    // for null.
    window_realPlayer_inGrid = nullptr;
    window_realPlayer_overlay = nullptr;
    PvpOpponentWindow* playerRow = nullptr;
    for (size_t i = 0; i < pvpOpponentWindows_123.size(); ++i) {
        PvpOpponentWindow* row = pvpOpponentWindows_123[i].Get();
        if (!row) continue;
        row->ReadDataAndPrepare();
        if (!row->isRealPlayer) continue;
        // Only one row is the player's; a second mark is as good as damaged.
        if (playerRow) {
            row->isRealPlayer = false;
            row->recordDamaged = true;
            continue;
        }
        playerRow = row;
        // The top rows each have their own overlay at the same index, while the grid rows share a
        // single one.
        if (i < pvpWindows_123_realPlayer_overlay.size()) window_realPlayer_overlay = pvpWindows_123_realPlayer_overlay[i];
    }
    for (size_t i = 0; i < pvpWindows_123_realPlayer_overlay.size(); ++i)
        if (PvpOpponentWindow* overlay = pvpWindows_123_realPlayer_overlay[i].Get();
            overlay && overlay != window_realPlayer_overlay.Get())
            overlay->GetGameObject().SetActive(false);
    if (PvpOpponentWindow* overlay = pvpWindow_ordinary_realPlayer_overlay.Get()) overlay->GetGameObject().SetActive(false);
    for (const engine::Ref<PvpOpponentWindow>& ref : pvpOpponentWindows_ordinary) {
        PvpOpponentWindow* row = ref.Get();
        if (!row) continue;
        row->ReadDataAndPrepare();
        if (!row->isRealPlayer) continue;
        if (playerRow) {
            row->isRealPlayer = false;
            row->recordDamaged = true;
            continue;
        }
        playerRow = row;
        window_realPlayer_overlay = pvpWindow_ordinary_realPlayer_overlay;
    }
    if (!playerRow) {
        // No row was saved as the player's: the player stands where their place puts them.
        playerRow = RowForPlace(pvpPlace);
        if (playerRow) {
            playerRow->isRealPlayer = true;
            playerRow->recordDamaged = false;
            for (size_t i = 0; i < pvpOpponentWindows_123.size(); ++i)
                if (pvpOpponentWindows_123[i].Get() == playerRow && i < pvpWindows_123_realPlayer_overlay.size())
                    window_realPlayer_overlay = pvpWindows_123_realPlayer_overlay[i];
            if (!window_realPlayer_overlay) window_realPlayer_overlay = pvpWindow_ordinary_realPlayer_overlay;
        }
    }
    // Must wait until the player's row is settled, as the repair reads pvpPlace and pvpPoints for
    // that row in place of its record.
    MakeUpDamagedRows();
    if (playerRow) playerRow->SaveData(false);
    window_realPlayer_inGrid = playerRow;

    PvpOpponentWindow* overlay = window_realPlayer_overlay.Get();
    if (overlay && overlay == pvpWindow_ordinary_realPlayer_overlay.Get())
        if (engine::Text* label = overlay->text_place.Get()) PvpText::Place(pvpPlace, label->text);
    // Hides the row's contents but not the row, which keeps its space in the layout and serves as
    // the target for the overlay.
    if (playerRow && playerRow->rt_innerWrapper) playerRow->rt_innerWrapper->GetGameObject().SetActive(false);
    if (overlay) {
        overlay->GetGameObject().SetActive(true);
        overlay->SetName(PlayerPrefsController::playerName);
        if (engine::Text* label = overlay->text_points.Get()) PvpText::Grouped(pvpPoints, label->text);
        overlay->RealPlayer_SetBgColor(true);
    }
    FollowPlayerRow();

    // Takes the place last shown and stores the present one in the same call, so each change of
    // place slides once.
    const int prev = PlayerPrefsController::RenewPVPprevPlace(pvpPlace, true);
    maskPaddingTop_curr = pvpPlace < 4 ? maskPaddingTop_123 : maskPaddingTop_ordinary;
    // A previous place below 1 counts as none, so the overlay goes straight to its row.
    if (prev == pvpPlace || prev < 1) {
        SetMaskPadding(0.0f, maskPaddingBottom, 0.0f, maskPaddingTop_curr);
        PlaceOverlayContent(0.0f);
    } else {
        float padTop = maskPaddingTop_123;
        float d = 0.0f;
        const float place = static_cast<float>(pvpPlace);
        // The offset leads back to where the old place stood, and negative is lower: from 3 to 1
        // it is two top-row steps down. Arriving in third place from the fourth starts one such
        // step lower, from farther away two grid steps.
        if (pvpPlace <= 3) {
            if (prev <= 3)
                d = gridStepY_123 * (place - static_cast<float>(prev));
            else if (prev == 4)
                d = gridStepY_123 * (place - 3.0f) - gridStepY_123;
            else
                d = gridStepY_123 * (place - 3.0f) - 2.0f * gridStepY_ordinary;
        } else if (prev <= 3) {
            // After a fall out of the top three the overlay starts above its row and comes down:
            // one top-row step for place 4, two grid steps for a later one.
            d = pvpPlace == 4 ? gridStepY_123 : 2.0f * gridStepY_ordinary;
        } else {
            padTop = maskPaddingTop_ordinary;
            int firstShown = prev, lastShown = prev;
            if (!pvpOpponentWindows_ordinary.empty()) {
                const PvpOpponentWindow* first = pvpOpponentWindows_ordinary.front().Get();
                const PvpOpponentWindow* last = pvpOpponentWindows_ordinary.back().Get();
                if (first) firstShown = first == playerRow ? pvpPlace : first->place;
                if (last) lastShown = last == playerRow ? pvpPlace : last->place;
            }
            // The old place is held within the places the grid now shows, so the slide does not
            // start far outside it. With 494 to 506 shown, a climb from 900 to 500 starts at 506,
            // six rows below. Taking the smaller end first keeps the clamp's bounds in order.
            const int q = std::clamp(prev, std::min(firstShown, lastShown), std::max(firstShown, lastShown));
            d = gridStepY_ordinary * (place - static_cast<float>(q));
        }
        realPlayerOverlay_currOffsetY = d;
        SetMaskPadding(0.0f, maskPaddingBottom, 0.0f, padTop);
        // Puts the overlay at its old place at once, because the slide begins only after 0.2 s.
        PlaceOverlayContent(d);
        tween_updateRealPlayerPos.Start(0.2f);
    }
    if (!afterClaim) SetOrdinaryContentPos();
}

void PvpLeaderboard::SetOrdinaryContentPos() {
    engine::ScrollRect* scroll = scrollRect_viewport.Get();
    engine::RectTransform* content = rt_contentOrdinary.Get();
    if (!content) return;
    // Clamped while the position is set, so the content lands within its limits at once; elastic
    // movement is switched back on afterwards.
    if (scroll) scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    const PvpOpponentWindow* row = window_realPlayer_inGrid.Get();
    const bool inGrid = LeagueIndex() != 0 && row;
    // The number of rows between the player's row and the default one: two rows further down, with
    // a row height of 120 and a scale of 1, scrolls the content by 240. In the first league the
    // grid goes back to its start.
    const float cells = inGrid ? static_cast<float>(row->placeholderID - REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID) : 0.0f;
    content->anchoredPosition = {0.0f, contentScaleStd * gridCellHeight * cells};
    if (scroll) {
        scroll->ClampContent();
        scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    }
    FollowPlayerRow();
}

// Brings the player's row into view, dims the rest of the table and hands over to
// OnSwitchToClaimComplete when the darkening ends.
void PvpLeaderboard::SwitchToClaim() {
    if (LeagueIndex() != 0) SetOrdinaryContentPos();
    if (PvpOpponentWindow* overlay = window_realPlayer_overlay.Get()) overlay->RealPlayer_SetBgColor(false);
    if (engine::Image* darken = img_darkenClaim.Get()) {
        darken->GetGameObject().SetActive(true);
        // Sets the curve's first value by hand, so the image just switched on does not show an old
        // colour before the tween's first step.
        darken->color = Tween::GetColorWithAlphaMultiplied(darkenClaim_stdColor, curve_darkenClaimAlpha.Evaluate(0.0f));
    }
    tween_switchToClaim.Start();
}

void PvpLeaderboard::OnSwitchToClaimComplete() {
    // Only places 1 to 3 have an effect, and the list may be shorter than three, so both are
    // checked before it is indexed.
    if (pvpPlace < 1 || pvpPlace > 3 || pvpPlace > static_cast<int>(pes_pos123.size())) return;
    const PvpOpponentWindow* overlay = window_realPlayer_overlay.Get();
    engine::Transform* holder = trans_pes_pos123.Get();
    auto* holderRect = holder ? holder->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* overlayRect = overlay ? overlay->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    // The holder is moved over the player's overlay before the effect starts, so it plays where
    // the player stands.
    if (holderRect && overlayRect) PlaceOver(*holderRect, *overlayRect);
    if (engine::ParticleSystem* fx = pes_pos123[static_cast<size_t>(pvpPlace) - 1].Get()) fx->Play();
}

}  // namespace game
