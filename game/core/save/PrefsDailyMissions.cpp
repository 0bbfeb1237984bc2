/*
 * Reads and writes the daily-mission values straight through to the store, with no copy in memory.
 * Day and week counters sit under a fixed key, while a value of one mission or reward gets a key
 * built from a prefix and its id. Setters go through WriteInt or WriteFlag, so with write false
 * the value is set but not saved, and a caller changing several passes true on the last one.
 */
#include "game/core/save/PrefsDailyMissions.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {
using engine::PlayerPrefs;

int PrefsDailyMissions::DailyMissins_timesPrepared_get() {
    return PlayerPrefs::GetInt(DM_TIMES_PREPARED, 0);
}

void PrefsDailyMissions::DailyMissins_timesPrepared_set(int quantity, bool write) {
    WriteInt(DM_TIMES_PREPARED, quantity, write);
}

int PrefsDailyMissions::DM_refreshTimesUsedToday_get() {
    return PlayerPrefs::GetInt(DM_REFRESH_TIMES_USED_TODAY, 0);
}

void PrefsDailyMissions::DM_refreshTimesUsedToday_set(int quantity, bool write) {
    WriteInt(DM_REFRESH_TIMES_USED_TODAY, quantity, write);
}

int PrefsDailyMissions::DM_addTimesUsedToday_get() {
    return PlayerPrefs::GetInt(DM_ADD_TIMES_USED_TODAY, 0);
}

void PrefsDailyMissions::DM_addTimesUsedToday_set(int quantity, bool write) {
    WriteInt(DM_ADD_TIMES_USED_TODAY, quantity, write);
}

// Mission 7 has its sibling id under dm1x_7. An id with nothing stored reads as 0, the same as a
// stored 0.
int PrefsDailyMissions::DailyMission_siblingID_get(int missionID) {
    return PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_SIBLING_ID, missionID), 0);
}

void PrefsDailyMissions::DailyMission_siblingID_set(int missionID, int siblingID, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_SIBLING_ID, missionID), siblingID, write);
}

// The enumerator's number is what is stored, so the numbers of DailyMissionState must stay as they
// are once progress exists. A mission with no stored state reads as number 0.
DailyMissionState PrefsDailyMissions::DailyMissinID_state_get(int dailyMissionID) {
    return static_cast<DailyMissionState>(
        PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_STATE, dailyMissionID), 0));
}

void PrefsDailyMissions::DailyMissinID_state_set(int dailyMissionID, DailyMissionState state, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_STATE, dailyMissionID), I(state), write);
}

int PrefsDailyMissions::DailyMissinID_amountHas_get(int dailyMissionID) {
    return PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_AMOUNT_HAS, dailyMissionID), 0);
}

// The amounts had and needed lie under separate keys and neither setter compares them, so
// completion is not noticed here.
void PrefsDailyMissions::DailyMissinID_amountHas_set(int dailyMissionID, int amount, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_AMOUNT_HAS, dailyMissionID), amount, write);
}

int PrefsDailyMissions::DailyMissinID_amountNeed_get(int dailyMissionID) {
    return PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_AMOUNT_NEED, dailyMissionID), 0);
}

void PrefsDailyMissions::DailyMissinID_amountNeed_set(int dailyMissionID, int amount, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_AMOUNT_NEED, dailyMissionID), amount, write);
}

int PrefsDailyMissions::DailyMissinID_timesUsed_get(int dailyMissionID) {
    return PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_TIMES_USED, dailyMissionID), 0);
}

void PrefsDailyMissions::DailyMissinID_timesUsed_set(int dailyMissionID, int timesUsed, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_TIMES_USED, dailyMissionID), timesUsed, write);
}

// Rewards have a prefix of their own, so reward 3 (dm26_3) and mission 3 (dm22_3) do not share a
// state.
DM_MsRewardState PrefsDailyMissions::DmMsRewardID_state_get(int rewardID) {
    return static_cast<DM_MsRewardState>(PlayerPrefs::GetInt(Key(DM_MILESTONE_REWARD_ID_STATE, rewardID), 0));
}

void PrefsDailyMissions::DmMsRewardID_state_set(int rewardID, DM_MsRewardState state, bool write) {
    WriteInt(Key(DM_MILESTONE_REWARD_ID_STATE, rewardID), I(state), write);
}

int PrefsDailyMissions::DM_WeeklyMissionsComplete_get() {
    return PlayerPrefs::GetInt(DM_WEEKLY_MISSIONS_COMPLETE, 0);
}

void PrefsDailyMissions::DM_WeeklyMissionsComplete_set(int count, bool write) {
    WriteInt(DM_WEEKLY_MISSIONS_COMPLETE, count, write);
}

// With nothing stored, ReadFlag falls back to -1, which is not above 0, so the answer is false.
bool PrefsDailyMissions::DM_hasNewUnseenPack_get() {
    return ReadFlag(DM_HAS_NEW_UNSEEN_PACK);
}

void PrefsDailyMissions::DM_hasNewUnseenPack_set(bool newPack, bool write) {
    WriteFlag(DM_HAS_NEW_UNSEEN_PACK, newPack, write);
}

}  // namespace game
