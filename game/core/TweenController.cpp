/*
 * Registers the single tween host and keeps the real-time step bounded, so a long application
 * pause does not make tweens leap ahead.
 */
#include "game/core/TweenController.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

void TweenController::Init() {
    if (inst && inst != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::DontDestroyOnLoad(GetGameObject());
    inst = this;
}

void TweenController::OnApplicationPause(bool paused) {
    if (paused) {
        const float t = engine::Time::UnscaledDeltaTime();
        normalUDT = t >= MAX_UDT ? MAX_UDT : t;
    }
    onPause = paused;
}

float TweenController::GetUnscaledDeltaTime() {
    if (onPause) return normalUDT > 0.0f ? normalUDT : MAX_UDT;
    const float t = engine::Time::UnscaledDeltaTime();
    if (normalUDT > 0.0f) {
        // With 0.016 remembered, a 3 s frame after the pause counts as 0.016; a 0.015 frame then
        // clears the memory.
        if (t > normalUDT) return normalUDT;
        normalUDT = -1.0f;
        return t;
    }
    return t < MAX_UDT ? t : MAX_UDT;
}

}  // namespace game
