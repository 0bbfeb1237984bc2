/*
 * Translates a level event into the engine's progression status and sends it with the level's
 * name.
 */
#include "game/services/kit/QirvoSDK.h"

#include <fmt/format.h>

#include "engine/services/Services.h"

namespace game {

void QirvoSDK::TrackLevelEvents(LevelEvents levelEvent, int level) {
    engine::ProgressionStatus status = engine::ProgressionStatus::Start;
    switch (levelEvent) {
        case LevelEvents::Start:
            status = engine::ProgressionStatus::Start;
            break;
        case LevelEvents::Fail:
            status = engine::ProgressionStatus::Fail;
            break;
        case LevelEvents::Complete:
            status = engine::ProgressionStatus::Complete;
            break;
        // A number cast to the enum from outside its three values sends nothing.
        default:
            return;
    }
    // Four digits are a minimum: level 12345 gives "level12345".
    engine::Services::GetProgression().TrackProgression(status, fmt::format("level{:04d}", level));
}

}  // namespace game
