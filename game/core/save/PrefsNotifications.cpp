/*
 * Records the ids of scheduled notifications. Each setter updates its static field first and then
 * writes the same id to the store and saves at once, so the field and the saved value agree after
 * every call.
 */
#include "game/core/save/PrefsNotifications.h"

namespace game {

// No PlayerPrefs read is needed afterwards, as the field already holds the id just stored.
void PrefsNotifications::SetNotificationPatrolID(int id) {
    notificationPatrolID = id;
    WriteInt(NOTIFICATION_PATROL_ID_KEY, id, true);
}

void PrefsNotifications::SetNotificationTournamentID(int id) {
    notificationTournamentID = id;
    WriteInt(NOTIFICATION_TOURNAMENT_ID_KEY, id, true);
}

void PrefsNotifications::SetNotificationPvpLastDayID(int id) {
    notificationPvpLastDayID = id;
    WriteInt(NOTIFICATION_PVP_LAST_DAY_ID_KEY, id, true);
}

void PrefsNotifications::SetNotificationPvpRestartID(int id) {
    notificationPvpRestartID = id;
    WriteInt(NOTIFICATION_PVP_RESTART_ID_KEY, id, true);
}

void PrefsNotifications::SetNotificationVipPackWeeklyID(int id) {
    notificationVipPackWeeklyID = id;
    WriteInt(NOTIFICATION_VIP_PACK_WEEKLY_ID_KEY, id, true);
}

void PrefsNotifications::SetNotificationNewDailyMissionID(int id) {
    notificationNewDailyMissionsID = id;
    WriteInt(NOTIFICATION_NEW_DAILY_MISSIONS_ID_KEY, id, true);
}

}  // namespace game
