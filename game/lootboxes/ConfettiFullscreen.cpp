#include "game/lootboxes/ConfettiFullscreen.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/TweenController.h"

namespace game {

void ConfettiFullscreen::Play() {
    if (engine::ParticleSystem* l = fxLeft.Get()) l->Play();
    if (engine::ParticleSystem* r = fxRight.Get()) r->Play();
    if (TweenController* host = TweenController::inst.Get()) host->StartRoutine(PlayTopLater());
}

engine::Routine ConfettiFullscreen::PlayTopLater() {
    // Copied before the wait: this component may be gone when it ends.
    engine::Ref<engine::ParticleSystem> top = fxTop;
    co_await engine::WaitSeconds{delayTopFx};
    if (engine::ParticleSystem* t = top.Get()) t->Play();
}

}  // namespace game
