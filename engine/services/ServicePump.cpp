#include "engine/services/ServicePump.h"

#include "engine/services/MainThreadQueue.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace engine {

void ServicePump::Update() {
    const double now = Time::RealtimeSinceStartupPrecise();
    MainThreadQueue::RunPosted();
    Services::GetRemoteConfig().Poll(now);
    Services::GetAdverts().Poll(now);
    Services::GetNotifications().Poll(DateTime::Now());
    Services::GetStore().Poll(now);
    Services::GetWebRequests().Poll(now);
    Services::GetCloudMessaging().Poll();
}

}  // namespace engine
