#include "engine/services/ServicePump.h"

#include "engine/services/RemoteConfig.h"
#include "engine/time/Time.h"

namespace engine {

void ServicePump::Update() {
    RemoteConfig::Poll(Time::RealtimeSinceStartupPrecise());
}

}  // namespace engine
