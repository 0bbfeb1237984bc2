#pragma once
// Owns the frame rate, vertical sync, the physics step and the global time scale. The physics
// step is kept at a base step times the time scale, so slow motion slows physics in
// proportion and a frozen game (scale 0) takes no physics steps at all.
#include "game/core/TweenValue.h"

namespace game {

class TimeScaleHandler {
public:
    // Once, from the game manager's start-up (needs GameManager::inst for its routines).
    static void Init();
    // Target frame rate and base physics step; -1 takes the display's refresh rate.
    static void UpdateFixedTimeStep(int refreshRate);
    // Instant change; stops a running ramp.
    static void SetTimeScale(float newTscale);
    // Linear ramp over `time` seconds of real time, so it completes even as the scale nears 0.
    static void ModulateTimeScale(float to, float time);
    // Kept for the tutorials' calls; the maximum frame time stays as it is.
    static void OverrideMaxDT(float maxDT);
    static void ReturnToNormalMaxDT();
    static void ResetStatics();

    static inline TweenValue timeScale_Modulator;
    static inline float fixedDeltaTime = 1.0f / 60.0f;

private:
    static void Apply(float scale);
};

}  // namespace game
