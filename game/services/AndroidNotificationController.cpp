/*
 * Turns game events into scheduled local notifications, one table entry per kind. An entry holds
 * the texts and icons along with two function pointers, one reading and one storing the id of that
 * kind's last notification. The public methods drop fire times already past and hand the rest to
 * Send, which cancels the old notification, schedules the new one and stores its id. Create has to
 * succeed first, because it registers the channel Send posts to.
 */
#include "game/services/AndroidNotificationController.h"

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/core/save/PrefsNotifications.h"

namespace game {

namespace {
using P = PrefsNotifications;
}  // namespace

// The getter is a captureless lambda, so the stored id is read at each send and not when this
// table is initialised.
const AndroidNotificationController::Kind AndroidNotificationController::kPatrol{
    "patrol_complete", "Patrol Complete!", "Get your reward!", "app_icon_small",
    [] { return P::notificationPatrolID; }, &P::SetNotificationPatrolID};
const AndroidNotificationController::Kind AndroidNotificationController::kPvpLastDay{
    "pvp_last_day", "Hurry Up!", "PvP Clash ends soon!", "pvp_icon",
    [] { return P::notificationPvpLastDayID; }, &P::SetNotificationPvpLastDayID};
const AndroidNotificationController::Kind AndroidNotificationController::kPvpRestart{
    "pvp_restart", "新的PvP冲突开始了！", "Claim your Prize for the previous one!", "pvp_icon",
    [] { return P::notificationPvpRestartID; }, &P::SetNotificationPvpRestartID};
const AndroidNotificationController::Kind AndroidNotificationController::kVipWeekly{
    "vip_weekly_reward", "Your weekly VIP Reward is ready!", "Claim your weekly VIP Pack reward!", "vip_icon",
    [] { return P::notificationVipPackWeeklyID; }, &P::SetNotificationVipPackWeeklyID};
const AndroidNotificationController::Kind AndroidNotificationController::kNewDailyMissions{
    "new_daily_missions", "新的每日任务可用！", "来吧新的任务等着你！", "checkmark_icon",
    [] { return P::notificationNewDailyMissionsID; }, &P::SetNotificationNewDailyMissionID};

// The channel is registered only after the displayed notifications are cleared. A refusal at
// either step gives a null pointer, so the caller must check the result.
std::unique_ptr<AndroidNotificationController> AndroidNotificationController::Create() {
    engine::NotificationService& service = engine::Services::GetNotifications();
    if (!service.CancelAllDisplayed()) return nullptr;
    engine::NotificationChannel channel;
    channel.id = ChannelIdentifier;
    channel.name = "Velkaron Notification Channel";
    channel.description = "Velkaron notifications";
    channel.importance = 4;
    if (!service.RegisterChannel(channel)) return nullptr;
    return std::make_unique<AndroidNotificationController>();
}

void AndroidNotificationController::Send(const Kind& kind, engine::DateTime fireTime) {
    engine::NotificationService& service = engine::Services::GetNotifications();
    const int previous = kind.savedID();
    const engine::NotificationStatus status = service.GetStatus(previous);
    // An id in any other state needs no cancel. When the cancel is refused, the warning is logged
    // and the new notification is still sent.
    if ((status == engine::NotificationStatus::Scheduled || status == engine::NotificationStatus::Delivered) &&
        !service.Cancel(previous))
        engine::Log::Warning(std::string("Notifications: the previous '") + kind.title + "' could not be cancelled");
    engine::LocalNotification n;
    n.kind = kind.name;
    n.title = kind.title;
    n.text = kind.text;
    n.smallIcon = kind.smallIcon;
    n.largeIcon = "app_icon_large";
    n.showTimestamp = true;
    n.fireTime = fireTime;
    const int id = service.Send(n, ChannelIdentifier);
    // A negative id means the service refused. The stored id is left as it was, so the next send
    // of this kind looks up the same previous notification again.
    if (id < 0) {
        engine::Log::Warning(std::string("Notifications: '") + kind.title + "' could not be scheduled");
        return;
    }
    kind.saveID(id);
}

void AndroidNotificationController::SendNotificationPatrolComplete(int hours) {
    Send(kPatrol, engine::DateTime::Now().AddHours(hours));
}

void AndroidNotificationController::SendNotificationPvP_LastDay(engine::DateTime fireTime) {
    // A time already past is dropped before Send, so a notification of this kind that is still
    // pending stays in place. A time equal to now goes through.
    if (fireTime < engine::DateTime::Now()) return;
    Send(kPvpLastDay, fireTime);
}

void AndroidNotificationController::SendNotificationPvP_Restart(engine::DateTime fireTime) {
    if (fireTime < engine::DateTime::Now()) return;
    Send(kPvpRestart, fireTime);
}

void AndroidNotificationController::SendNotificationVipPack_WeeklyReward(engine::DateTime fireTime) {
    if (fireTime < engine::DateTime::Now()) return;
    Send(kVipWeekly, fireTime);
}

void AndroidNotificationController::SendNotificationNewDailyMissionsAvailable(engine::DateTime fireTime) {
    if (fireTime < engine::DateTime::Now()) return;
    Send(kNewDailyMissions, fireTime);
}

}  // namespace game
