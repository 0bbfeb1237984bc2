#include "engine/services/ServicePump.h"

#include "engine/services/Services.h"
#include "engine/time/Time.h"

namespace engine {

void ServicePump::Update() {
    Services::GetRemoteConfig().Poll(Time::RealtimeSinceStartupPrecise());
}

}  // namespace engine
