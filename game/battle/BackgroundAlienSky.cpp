/*
 * Turns the clouds and the saucer about their y axis while the active flag is set. Prepare sets
 * the flag and Disable clears it, each after the base class's own step.
 */
#include "game/battle/BackgroundAlienSky.h"

#include "engine/time/Time.h"

namespace game {

void BackgroundAlienSky::Update() {
    if (!active) return;
    const float dt = engine::Time::DeltaTime();
    // Scaling by the frame time keeps the speed independent of the frame rate.
    if (cloudsTransform) cloudsTransform->Rotate({0.0f, cloudsDegreesPerSecond * dt, 0.0f});
    if (ufoTransform) ufoTransform->Rotate({0.0f, ufoDegreesPerSecond * dt, 0.0f});
}

void BackgroundAlienSky::Prepare(bool setSkyboxParamsImmediately) {
    Background::Prepare(setSkyboxParamsImmediately);
    active = true;
}

void BackgroundAlienSky::Disable() {
    Background::Disable();
    active = false;
}

}  // namespace game
