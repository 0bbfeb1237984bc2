#pragma once
// The services kit's front for the game's progression analytics, and the play-time figures
// the kit keeps.
#include "game/services/kit/LevelEvents.h"

namespace game {

class QirvoSDK {
public:
    // Sends "level" followed by the level as at least four digits (level 12: "level0012").
    static void TrackLevelEvents(LevelEvents levelEvent, int level);

    static inline int sessionNumber = 0;
    static inline float currentPlayTime = 0.0f;  // seconds of game time
    static void ResetStatics() {
        sessionNumber = 0;
        currentPlayTime = 0.0f;
    }
};

}  // namespace game
