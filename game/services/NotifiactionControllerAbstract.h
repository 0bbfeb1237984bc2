#pragma once
// The platform side of the local notifications that NotificationController forwards to: one
// operation per kind of notification. Each kind exists at most once on the device: sending it
// again replaces the one sent before. An implementation never stops the game: what the
// platform refuses it logs and drops.
#include "engine/time/DateTime.h"

namespace game {

class NotifiactionControllerAbstract {
public:
    virtual ~NotifiactionControllerAbstract() = default;

    // Fires `hours` from now.
    virtual void SendNotificationPatrolComplete(int hours) = 0;
    // The four below do nothing for a fire time already past.
    virtual void SendNotificationPvP_LastDay(engine::DateTime fireTime) = 0;
    virtual void SendNotificationPvP_Restart(engine::DateTime fireTime) = 0;
    virtual void SendNotificationVipPack_WeeklyReward(engine::DateTime fireTime) = 0;
    virtual void SendNotificationNewDailyMissionsAvailable(engine::DateTime fireTime) = 0;
};

}  // namespace game
