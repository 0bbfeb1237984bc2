#pragma once
// The hammer's trail on an axe; its blade sound stays silent.
#include "engine/audio/AudioClip.h"
#include "game/battle/MeleeHammer.h"

namespace game {

class MeleeSciFiAxe : public MeleeHammer {
public:
    engine::AudioClipRef bladeSound;
};

}  // namespace game
