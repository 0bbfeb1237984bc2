/*
 * Keeps medal tournament and PVP league progress in PlayerPrefs. Single values have a fixed key,
 * while rows that belong to a place, placeholder or milestone get their own key from Key and that
 * number. Reads go straight to the store and fall back to a fixed default when nothing is stored;
 * enums travel as plain ints and are cast back. Tournament setters save at once, apart from the
 * leaderboard rows, which like the PVP setters take a flag so that a caller can change several
 * values and save with the last one. The first-tournament and new-tournament notices also have a
 * static field that changes together with the stored value.
 */
#include "game/core/save/PrefsLeague.h"

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"

namespace game {
using engine::PlayerPrefs;

// ---------------------------------------------------------------- medal tournament

MedalTournamentState PrefsLeague::GetTournamentCurrState() {
    // With nothing stored this gives the enumerator whose value is 0, so that one acts as the
    // starting state.
    return static_cast<MedalTournamentState>(PlayerPrefs::GetInt(TOURNAMENT_STATE_KEY, 0));
}
void PrefsLeague::SetTournamentCurrState(MedalTournamentState currState) {
    // The enumerator's number is what ends up in the save, so renumbering MedalTournamentState
    // would change what existing saves mean.
    WriteInt(TOURNAMENT_STATE_KEY, I(currState), true);
}
int PrefsLeague::GetTournamentEarnedPP() {
    return PlayerPrefs::GetInt(TOURNAMENT_EARNED_PP_KEY, 0);
}
void PrefsLeague::SetTournamentEarnedPP(int amount) {
    WriteInt(TOURNAMENT_EARNED_PP_KEY, amount, true);
}
int PrefsLeague::GetQuantFakeOpponentsReachedHiscore() {
    return PlayerPrefs::GetInt(TOURNAMENT_QUANT_FAKE_OPPONENTS_REACHED_HISCORE, 0);
}
void PrefsLeague::SetQuantFakeOpponentsReachedHiscore(int quanity) {
    WriteInt(TOURNAMENT_QUANT_FAKE_OPPONENTS_REACHED_HISCORE, quanity, true);
}
std::string PrefsLeague::GetFakeOpponentNameForLbrd(int place) {
    return PlayerPrefs::GetString(Key(FAKE_OPPONENT_NAME_FOR_LBRD_KEY, place), "");
}
int PrefsLeague::GetFakeOpponentPPointsForLbrd(int place) {
    return PlayerPrefs::GetInt(Key(FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY, place), -1);
}
void PrefsLeague::SetFakeOpponentDataForLbrd(int place, const std::optional<std::string>& name, int ppAmount,
                                             bool save) {
    // Without a name the stored one stays, so a row's points can change while the name on it is
    // kept. The name goes in first so that the save asked of WriteInt below covers both values.
    if (name) PlayerPrefs::SetString(Key(FAKE_OPPONENT_NAME_FOR_LBRD_KEY, place), *name);
    WriteInt(Key(FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY, place), ppAmount, save);
}
bool PrefsLeague::HasFakeOpponentPPointsForLbrd(int place) {
    return PlayerPrefs::HasKey(Key(FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY, place));
}
int PrefsLeague::GetTournamentPrevPlaceForLbrd_player() {
    return PlayerPrefs::GetInt(TOURNAMENT_PREVIOUS_PLACE_FOR_LBRD_PLAYER_KEY, -1);
}
void PrefsLeague::SetTournamentPrevPlaceForLbrd_player(int place) {
    WriteInt(TOURNAMENT_PREVIOUS_PLACE_FOR_LBRD_PLAYER_KEY, place, true);
}

// ---------------------------------------------------------------- league

int PrefsLeague::GetPVPpoints() {
    return PlayerPrefs::GetInt(PVP_POINTS_KEY, 0);
}
void PrefsLeague::SetPVPpoints(int pvpPoints, bool write) {
    WriteInt(PVP_POINTS_KEY, pvpPoints, write);
}
int PrefsLeague::GetPVPplace() {
    // A place falls back to -1 where points fall back to 0, so a missing place can be told from a
    // stored 0.
    return PlayerPrefs::GetInt(PVP_REAL_PLAYER_PLACE_KEY, -1);
}
void PrefsLeague::SetPVPplace(int pvpPlace, bool write) {
    WriteInt(PVP_REAL_PLAYER_PLACE_KEY, pvpPlace, write);
}
int PrefsLeague::RenewPVPprevPlace(int pvpCurrPlace, bool write) {
    // The old place has to be read before the write below overwrites it. With 120 stored, a call
    // with 95 returns 120 and leaves 95 for the next call; the very first call returns -1.
    const int previous = PlayerPrefs::GetInt(PVP_REAL_PLAYER_PREV_PLACE_KEY, -1);
    WriteInt(PVP_REAL_PLAYER_PREV_PLACE_KEY, pvpCurrPlace, write);
    return previous;
}
int PrefsLeague::GetPVPleagueID() {
    return PlayerPrefs::GetInt(PVP_REAL_PLAYER_LEAGUE_ID, -1);
}
void PrefsLeague::SetPVPleagueID(int pvpLeagueID, bool write) {
    WriteInt(PVP_REAL_PLAYER_LEAGUE_ID, pvpLeagueID, write);
}
bool PrefsLeague::GetPVPnotificationActive() {
    return ReadFlag(PVP_NOTIFICATION_KEY);
}
void PrefsLeague::SetPVPnotificationActive(bool active, bool write) {
    WriteFlag(PVP_NOTIFICATION_KEY, active, write);
}
PVPscreenMenuState PrefsLeague::GetPVPcurrState() {
    return static_cast<PVPscreenMenuState>(PlayerPrefs::GetInt(PVP_CURR_STATE_KEY, 0));
}
void PrefsLeague::SetPVPcurrState(PVPscreenMenuState state, bool write) {
    WriteInt(PVP_CURR_STATE_KEY, I(state), write);
}
std::string PrefsLeague::GetPVPopponentName(int placeholderID) {
    return PlayerPrefs::GetString(Key(PVP_NAME_OPPONENT_PLACEHOLDER_ID, placeholderID), "");
}
void PrefsLeague::SetPVPopponentName(int placeholderID, const std::string& name, bool write) {
    PlayerPrefs::SetString(Key(PVP_NAME_OPPONENT_PLACEHOLDER_ID, placeholderID), name);
    if (write) PlayerPrefs::Save();
}
std::pair<int, int> PrefsLeague::GetPVPopponentPlaceAndPoints(int placeholderID) {
    // Callers that must tell a missing record from a stored pair of -1 should use
    // ReadPVPopponentPlaceAndPoints, since this one folds both into the same answer.
    return ReadPVPopponentPlaceAndPoints(placeholderID).value_or(std::pair<int, int>{-1, -1});
}
std::optional<std::pair<int, int>> PrefsLeague::ReadPVPopponentPlaceAndPoints(int placeholderID) {
    // Exactly two numbers are expected, place first: the record 120.3400 gives place 120 and 3400
    // points.
    const auto r = ParseRecord<2>(
        PlayerPrefs::GetString(Key(PVP_PLACE_POINTS_OPPONENT_PLACEHOLDER_ID, placeholderID), ""));
    if (!r) return std::nullopt;
    return std::pair<int, int>{(*r)[0], (*r)[1]};
}
void PrefsLeague::SetPVPopponentPlaceAndPoints(int placeholderID, int place, int points, bool write) {
    // Place and points share one string, so one can't be stored without the other. Their order
    // must match the indexes used in ReadPVPopponentPlaceAndPoints.
    PlayerPrefs::SetString(Key(PVP_PLACE_POINTS_OPPONENT_PLACEHOLDER_ID, placeholderID),
                           fmt::format("{}.{}", place, points));
    if (write) PlayerPrefs::Save();
}
int PrefsLeague::GetPVPlastPlaceCurrMax() {
    // 50000 applies until a maximum has been stored.
    return PlayerPrefs::GetInt(PVP_LAST_PLACE_MAX_CURR_KEY, 50000);
}
void PrefsLeague::SetPVPlastPlaceCurrMax(int maxPlace, bool write) {
    WriteInt(PVP_LAST_PLACE_MAX_CURR_KEY, maxPlace, write);
}
int PrefsLeague::GetPVPminPointsToWin_curr() {
    return PlayerPrefs::GetInt(PVP_MIN_POINTS_To_WIN_CURR_KEY, 1600000);
}
void PrefsLeague::SetPVPminPointsToWin_curr(int minPointsToWin, bool write) {
    WriteInt(PVP_MIN_POINTS_To_WIN_CURR_KEY, minPointsToWin, write);
}
PvpMilestoneRewardState PrefsLeague::GetPVPmilestoneRewardState(int milestoneID) {
    // Each milestone has its own entry, and one never written reads as the state with value 0.
    return static_cast<PvpMilestoneRewardState>(
        PlayerPrefs::GetInt(Key(PVP_MILESTONE_REWARD_STATE_ID_KEY, milestoneID), 0));
}
void PrefsLeague::SetPVPmilestoneRewardState(int milestoneID, PvpMilestoneRewardState state, bool write) {
    WriteInt(Key(PVP_MILESTONE_REWARD_STATE_ID_KEY, milestoneID), I(state), write);
}

void PrefsLeague::WriteFirstTournsmentShown() {
    // Once the notice has been marked as shown, further calls leave without writing or saving
    // again. The field starts as false, so a call made before it is raised does nothing either.
    if (!needToShowFirstTournament) return;
    needToShowFirstTournament = false;
    WriteInt(NEED_TO_SHOW_FIRST_TOURNAMENT, -1, true);
}

void PrefsLeague::WriteNewTournamentNotification(bool notificationOn) {
    // The field is set along with the stored flag so that code reading the field sees the change
    // at once.
    newTournamentNotification = notificationOn;
    WriteFlag(NEW_TOURNAMENT_NOTIFICATION, notificationOn, true);
}

}  // namespace game
