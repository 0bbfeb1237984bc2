/*
 * Holds one id for each kind of notification, both as a static field for quick reading and under
 * its own key in the save. Changes should go through the setters, because assigning a field
 * directly would leave the old id in the store.
 */
#pragma once
// The save store's local notifications: the id of each kind's scheduled notification, so a
// new one replaces it instead of piling up.
#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsNotifications : PrefsFamily {
    static void SetNotificationPatrolID(int id);
    static void SetNotificationTournamentID(int id);
    static void SetNotificationPvpLastDayID(int id);
    static void SetNotificationPvpRestartID(int id);
    static void SetNotificationVipPackWeeklyID(int id);
    static void SetNotificationNewDailyMissionID(int id);

    // These start at 0 in every run, whatever the save contains, until a setter or other code
    // assigns them.
    static inline int notificationPatrolID = 0;
    static inline int notificationTournamentID = 0;
    static inline int notificationPvpLastDayID = 0;
    static inline int notificationPvpRestartID = 0;
    static inline int notificationVipPackWeeklyID = 0;
    static inline int notificationNewDailyMissionsID = 0;

    // Ids already saved are found by these strings, so changing one would lose track of the id
    // stored under it.
    static constexpr const char* NOTIFICATION_PATROL_ID_KEY = "n_id6735";
    static constexpr const char* NOTIFICATION_TOURNAMENT_ID_KEY = "n_id6737";
    static constexpr const char* NOTIFICATION_PVP_LAST_DAY_ID_KEY = "n_id6749";
    static constexpr const char* NOTIFICATION_PVP_RESTART_ID_KEY = "n_id6755";
    static constexpr const char* NOTIFICATION_VIP_PACK_WEEKLY_ID_KEY = "n_id6729";
    static constexpr const char* NOTIFICATION_NEW_DAILY_MISSIONS_ID_KEY = "n_id6783";
};

}  // namespace game
