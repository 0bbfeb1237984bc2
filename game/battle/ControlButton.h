#pragma once
// One on-screen combat button. So far only its readiness: 0 is not ready, 1 ready.
#include "engine/scene/Behaviour.h"

namespace game {

class ControlButton : public engine::Behaviour {
public:
    // minReadyPercent: the readiness from which the action can be used (every caller passes 1).
    void OnReady(float val, float minReadyPercent);

    bool ready = true;
    float readiness = 1.0f;

    // Readiness as a level (minigun magazine, shield energy).
    void OnPartialReady(float percent, bool ready);
};

}  // namespace game
