#pragma once
// Shakes the object it sits on around its rest pose when its owner calls Shake. So far only
// the one-time set-up and the force and duration of the shake last asked for; the HUD's bars
// and the enemies drive it.
#include "engine/scene/Behaviour.h"

namespace game {

class Shaker : public engine::Behaviour {
public:
    void Awake() override;

    // One-time set-up; later calls return at once.
    void CheckInit();
    // A force of exactly 0 does nothing; a time below 0 means 0.75 s.
    void Shake(float force, float time);

    bool useRectTransform = false;  // shake an interface element's anchored position
    bool inited = false;
    float overallMultiplier = 1.0f;  // applied to every force passed to Shake
    float shakingForce = 0.0f;
    float shakeTime = 0.0f;  // seconds of the current shake
    int shakes = 0;          // shakes started
};

}  // namespace game
