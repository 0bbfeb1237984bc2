/*
 * Offers the daily-mission values as pairs of static get and set calls over fixed keys and key
 * prefixes. There is no cached field, so nothing here has to be loaded at start-up or reset, and
 * each get costs a look in the store.
 */
#pragma once
// The save store's daily missions: the day's pack, each mission's progress and the weekly
// milestone rewards.
#include "game/core/save/DM_MsRewardState.h"
#include "game/core/save/DailyMissionState.h"
#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsDailyMissions : PrefsFamily {
    static int DailyMissins_timesPrepared_get();
    // The write flag has no default in this struct, so every caller has to say whether its change
    // is saved at once.
    static void DailyMissins_timesPrepared_set(int quantity, bool write);
    // Only the number is stored, with no date beside it, so whoever starts a new day has to set
    // the count back.
    static int DM_refreshTimesUsedToday_get();
    static void DM_refreshTimesUsedToday_set(int quantity, bool write);
    static int DM_addTimesUsedToday_get();
    static void DM_addTimesUsedToday_set(int quantity, bool write);
    static int DailyMission_siblingID_get(int missionID);
    static void DailyMission_siblingID_set(int missionID, int siblingID, bool write);
    static DailyMissionState DailyMissinID_state_get(int dailyMissionID);
    static void DailyMissinID_state_set(int dailyMissionID, DailyMissionState state, bool write);
    static int DailyMissinID_amountHas_get(int dailyMissionID);
    static void DailyMissinID_amountHas_set(int dailyMissionID, int amount, bool write);
    static int DailyMissinID_amountNeed_get(int dailyMissionID);
    static void DailyMissinID_amountNeed_set(int dailyMissionID, int amount, bool write);
    static int DailyMissinID_timesUsed_get(int dailyMissionID);
    static void DailyMissinID_timesUsed_set(int dailyMissionID, int timesUsed, bool write);
    static DM_MsRewardState DmMsRewardID_state_get(int rewardID);
    static void DmMsRewardID_state_set(int rewardID, DM_MsRewardState state, bool write);
    static int DM_WeeklyMissionsComplete_get();
    static void DM_WeeklyMissionsComplete_set(int count, bool write);
    static bool DM_hasNewUnseenPack_get();
    static void DM_hasNewUnseenPack_set(bool newPack, bool write);

    static constexpr const char* DM_TIMES_PREPARED = "dm_0i";
    static constexpr const char* DM_REFRESH_TIMES_USED_TODAY = "dm_r";
    static constexpr const char* DM_ADD_TIMES_USED_TODAY = "dm_a";
    // Prefixes that take an id end in an underscore because Key appends the digits directly: dm1x_
    // with id 12 gives dm1x_12. Keys without the underscore are used whole.
    static constexpr const char* DAILY_MISSION_ID_SIBLING_ID = "dm1x_";
    static constexpr const char* DAILY_MISSION_ID_STATE = "dm22_";
    static constexpr const char* DAILY_MISSION_ID_AMOUNT_HAS = "dm23_";
    static constexpr const char* DAILY_MISSION_ID_AMOUNT_NEED = "dm24_";
    static constexpr const char* DAILY_MISSION_ID_TIMES_USED = "dm25_";
    static constexpr const char* DM_MILESTONE_REWARD_ID_STATE = "dm26_";
    static constexpr const char* DM_WEEKLY_MISSIONS_COMPLETE = "dm27a";
    static constexpr const char* DM_HAS_NEW_UNSEEN_PACK = "dm28n";
};

}  // namespace game
