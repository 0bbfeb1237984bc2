#pragma once
// The full-screen confetti of an ultra reveal: both sides burst at once and the top follows a
// second later. The wait runs on the tween host, so it finishes even when the screen hides.
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ConfettiFullscreen : public engine::Behaviour {
public:
    void Play();

    engine::Ref<engine::ParticleSystem> fxLeft;
    engine::Ref<engine::ParticleSystem> fxRight;
    engine::Ref<engine::ParticleSystem> fxTop;
    float delayTopFx = 1.0f;

private:
    engine::Routine PlayTopLater();
};

}  // namespace game
