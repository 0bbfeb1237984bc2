#pragma once
// The local notifications' front that the patrol, the league, the daily missions and the VIP
// subscription call to bring the player back. It forwards each request to the platform back
// end made at Init; without one (the service refused to set up) every send does nothing, so
// notifications can never break the game.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"
#include "game/services/NotifiactionControllerAbstract.h"

namespace game {

class NotificationController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up: makes the back end.
    void Init();

    // When a patrol starts, with its length.
    void SendNotificationPatrol(int hours);
    void SendNotificationPvP_LastDay(engine::DateTime fireTime);
    void SendNotificationPvP_Restart(engine::DateTime fireTime);
    void SendNotificationVipPack_WeeklyReward(engine::DateTime fireTime);
    void SendNotificationNewDailyMissionsAvailable(engine::DateTime fireTime);

    static inline engine::Ref<NotificationController> inst;
    // None when making it failed.
    std::unique_ptr<NotifiactionControllerAbstract> controller;
};

}  // namespace game
