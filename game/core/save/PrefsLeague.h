#pragma once
// The save store's competitions: the medal tournament with its leaderboard of made-up rivals,
// and the league (PVP) with its placeholders, places and milestone rewards.
#include <optional>
#include <string>
#include <utility>

#include "game/core/save/MedalTournamentState.h"
#include "game/core/save/PVPscreenMenuState.h"
#include "game/core/save/PrefsFamily.h"
#include "game/core/save/PvpMilestoneRewardState.h"

namespace game {

struct PrefsLeague : PrefsFamily {
    static void WriteFirstTournsmentShown();
    static void WriteNewTournamentNotification(bool notificationOn);

    static MedalTournamentState GetTournamentCurrState();
    static void SetTournamentCurrState(MedalTournamentState currState);
    static int GetTournamentEarnedPP();
    static void SetTournamentEarnedPP(int amount);
    static int GetQuantFakeOpponentsReachedHiscore();
    static void SetQuantFakeOpponentsReachedHiscore(int quanity);
    static std::string GetFakeOpponentNameForLbrd(int place);
    static int GetFakeOpponentPPointsForLbrd(int place);
    // Whether medals were ever stored for the place: the player's row is stored as -1, which is
    // also what a place never stored reads as.
    static bool HasFakeOpponentPPointsForLbrd(int place);
    // The name is written only when one is given.
    static void SetFakeOpponentDataForLbrd(int place, const std::optional<std::string>& name, int ppAmount,
                                           bool save);
    static int GetTournamentPrevPlaceForLbrd_player();
    static void SetTournamentPrevPlaceForLbrd_player(int place);

    static int GetPVPpoints();
    static void SetPVPpoints(int pvpPoints, bool write);
    static int GetPVPplace();
    static void SetPVPplace(int pvpPlace, bool write);
    // Returns the stored place and stores pvpCurrPlace in its stead.
    static int RenewPVPprevPlace(int pvpCurrPlace, bool write);
    static int GetPVPleagueID();
    static void SetPVPleagueID(int pvpLeagueID, bool write);
    static bool GetPVPnotificationActive();
    static void SetPVPnotificationActive(bool active, bool write);
    static PVPscreenMenuState GetPVPcurrState();
    static void SetPVPcurrState(PVPscreenMenuState state, bool write);
    static std::string GetPVPopponentName(int placeholderID);
    static void SetPVPopponentName(int placeholderID, const std::string& name, bool write);
    static std::pair<int, int> GetPVPopponentPlaceAndPoints(int placeholderID);
    // The same row, none when the record is missing or unreadable: the player's row is stored
    // as -1 and -1, which is also what the getter gives for a damaged record.
    static std::optional<std::pair<int, int>> ReadPVPopponentPlaceAndPoints(int placeholderID);
    static void SetPVPopponentPlaceAndPoints(int placeholderID, int place, int points, bool write);
    static int GetPVPlastPlaceCurrMax();
    static void SetPVPlastPlaceCurrMax(int maxPlace, bool write);
    static int GetPVPminPointsToWin_curr();
    static void SetPVPminPointsToWin_curr(int minPointsToWin, bool write);
    static PvpMilestoneRewardState GetPVPmilestoneRewardState(int milestoneID);
    static void SetPVPmilestoneRewardState(int milestoneID, PvpMilestoneRewardState state, bool write);

    static inline bool needToShowFirstTournament = false;
    static inline bool newTournamentNotification = false;

    static constexpr const char* NEED_TO_SHOW_FIRST_TOURNAMENT = "mn4489";
    static constexpr const char* NEW_TOURNAMENT_NOTIFICATION = "mn4490";
    static constexpr const char* TOURNAMENT_STATE_KEY = "mn4491";
    static constexpr const char* TOURNAMENT_EARNED_PP_KEY = "mn4488p";
    static constexpr const char* TOURNAMENT_QUANT_FAKE_OPPONENTS_REACHED_HISCORE = "mn4383";
    static constexpr const char* FAKE_OPPONENT_NAME_FOR_LBRD_KEY = "mn4492n_";
    static constexpr const char* FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY = "mn4492a_";
    static constexpr const char* TOURNAMENT_PREVIOUS_PLACE_FOR_LBRD_PLAYER_KEY = "mn4493a";
    static constexpr const char* PVP_POINTS_KEY = "km11910";
    static constexpr const char* PVP_REAL_PLAYER_PLACE_KEY = "km11920";
    static constexpr const char* PVP_REAL_PLAYER_PREV_PLACE_KEY = "km11820";
    static constexpr const char* PVP_REAL_PLAYER_LEAGUE_ID = "km1192p";
    static constexpr const char* PVP_NOTIFICATION_KEY = "km11911";
    static constexpr const char* PVP_CURR_STATE_KEY = "km1191j";
    static constexpr const char* PVP_NAME_OPPONENT_PLACEHOLDER_ID = "km1192n_";
    static constexpr const char* PVP_PLACE_POINTS_OPPONENT_PLACEHOLDER_ID = "km1193n_";
    static constexpr const char* PVP_LAST_PLACE_MAX_CURR_KEY = "km11914";
    static constexpr const char* PVP_MIN_POINTS_To_WIN_CURR_KEY = "km119g";
    static constexpr const char* PVP_MILESTONE_REWARD_STATE_ID_KEY = "km118u_";
};

}  // namespace game
