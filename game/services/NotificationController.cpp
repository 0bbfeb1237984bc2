/*
 * Publishes the instance and creates the Android back end in Init, after which each send passes
 * its argument on unchanged. The null check in each send also covers calls made before Init, which
 * are dropped in the same way as those after a failed set-up.
 */
#include "game/services/NotificationController.h"

#include "engine/log/Log.h"
#include "game/services/AndroidNotificationController.h"

namespace game {

void NotificationController::Init() {
    inst = this;
    controller = AndroidNotificationController::Create();
    // This is the one trace of a failed set-up, since the sends themselves drop their requests
    // silently.
    if (!controller) engine::Log::Warning("Notifications: the service could not be set up; none will be scheduled");
}

void NotificationController::SendNotificationPatrol(int hours) {
    if (controller) controller->SendNotificationPatrolComplete(hours);
}

void NotificationController::SendNotificationPvP_LastDay(engine::DateTime fireTime) {
    if (controller) controller->SendNotificationPvP_LastDay(fireTime);
}

void NotificationController::SendNotificationPvP_Restart(engine::DateTime fireTime) {
    if (controller) controller->SendNotificationPvP_Restart(fireTime);
}

void NotificationController::SendNotificationVipPack_WeeklyReward(engine::DateTime fireTime) {
    if (controller) controller->SendNotificationVipPack_WeeklyReward(fireTime);
}

void NotificationController::SendNotificationNewDailyMissionsAvailable(engine::DateTime fireTime) {
    if (controller) controller->SendNotificationNewDailyMissionsAvailable(fireTime);
}

}  // namespace game
