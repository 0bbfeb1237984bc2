#pragma once
// The notifications back end over the device's local-notification service: one channel,
// registered when it is made, and one notification per kind, whose id the save store keeps so
// that the next send of that kind cancels it first. A refusal of the service is logged in one
// line; a failed cancel does not stop the send that follows it.
#include <memory>
#include <string>

#include "game/services/NotifiactionControllerAbstract.h"

namespace game {

class AndroidNotificationController : public NotifiactionControllerAbstract {
public:
    static constexpr const char* ChannelIdentifier = "channel_velkaron";

    // Clears the notifications already shown and registers the channel; none when the service
    // refuses either.
    static std::unique_ptr<AndroidNotificationController> Create();

    void SendNotificationPatrolComplete(int hours) override;
    void SendNotificationPvP_LastDay(engine::DateTime fireTime) override;
    void SendNotificationPvP_Restart(engine::DateTime fireTime) override;
    void SendNotificationVipPack_WeeklyReward(engine::DateTime fireTime) override;
    void SendNotificationNewDailyMissionsAvailable(engine::DateTime fireTime) override;

private:
    struct Kind {
        const char* name;  // the service's record of what it is
        const char* title;
        const char* text;
        const char* smallIcon;
        int (*savedID)();
        void (*saveID)(int id);
    };
    static const Kind kPatrol, kPvpLastDay, kPvpRestart, kVipWeekly, kNewDailyMissions;

    // Replaces the notification of `kind` by one at `fireTime`.
    static void Send(const Kind& kind, engine::DateTime fireTime);
};

}  // namespace game
