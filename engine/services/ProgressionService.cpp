/*
 * Appends each tracked progression to an in-memory list, stamped with the real time since startup.
 */
#include "engine/services/ProgressionService.h"

#include "engine/time/Time.h"

namespace engine {

void LocalProgressionService::TrackProgression(ProgressionStatus status, const std::string& progression) {
    events.push_back({status, progression, Time::RealtimeSinceStartup()});
}

}  // namespace engine
