#pragma once
// The one always-active host of every tween's step routine, and of other components' timed
// routines that must go on while their own object is hidden. It lives on the persistent game
// manager object, so it survives scene loads. It also owns the pause-safe real-time clock that
// tweens with unscaledDeltaTime (and a few timers) step with.
#include "engine/scene/Behaviour.h"

namespace game {

class TweenController : public engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override;

    // Called once by the game manager's start-up; a second controller removes its object.
    void Init();

    // The real frame time, capped at MAX_UDT; across an application pause it counts at most
    // the frame time remembered at the pause, until frames are that short again.
    static float GetUnscaledDeltaTime();

    static inline engine::Ref<TweenController> inst;
    static constexpr float MAX_UDT = 0.05f;
    static inline float normalUDT = -1.0f;
    static inline bool onPause = false;
    static void ResetStatics() {
        normalUDT = -1.0f;
        onPause = false;
    }
};

}  // namespace game
