/*
 * Appends progression events to a list in memory, stamped with the real time since startup,
 * whether or not Initialize has run.
 */
#include "engine/services/ProgressionService.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

void LocalProgressionService::Initialize(const std::string& gameKey, const std::string& secretKey) {
    initialized = true;
    // Only the presence of a secret is kept and logged.
    hasSecret = !secretKey.empty();
    Log::Info("Game analytics initialised for game key " + gameKey + (hasSecret ? ", signed" : ", unsigned"));
}

void LocalProgressionService::TrackProgression(ProgressionStatus status, const std::string& progression) {
    events.push_back({status, progression, Time::RealtimeSinceStartup()});
}

}  // namespace engine
