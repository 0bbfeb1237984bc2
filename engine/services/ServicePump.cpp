#include "engine/services/ServicePump.h"

#include "engine/services/MainThreadQueue.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace engine {

void ServicePump::Update() {
    const double now = Time::RealtimeSinceStartupPrecise();
    // The remote settings' poll waits for their worker first, so what that thread handed over
    // runs in this frame however fast the thread was: runs stay the same frame for frame.
    Services::GetRemoteConfig().Poll(now);
    MainThreadQueue::RunPosted();
    Services::GetAdverts().Poll(now);
    Services::GetNotifications().Poll(DateTime::Now());
    Services::GetStore().Poll(now);
    Services::GetWebRequests().Poll(now);
    Services::GetCloudMessaging().Poll();
}

}  // namespace engine
