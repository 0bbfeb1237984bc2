#pragma once
// The services kit's front for the game's progression analytics.
#include "game/services/kit/LevelEvents.h"

namespace game {

class QirvoSDK {
public:
    // Sends "level" followed by the level as at least four digits (level 12: "level0012").
    static void TrackLevelEvents(LevelEvents levelEvent, int level);
};

}  // namespace game
