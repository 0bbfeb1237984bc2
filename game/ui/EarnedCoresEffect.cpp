#include "game/ui/EarnedCoresEffect.h"

#include "engine/routine/Routine.h"
#include "game/core/TweenController.h"

namespace game {

void EarnedCoresEffect::Awake() {
    inst = this;
}

void EarnedCoresEffect::Play(std::function<void()> onComplete, int coresBefore, int coresToShow,
                             bool showText) {
    lastCoresBefore = coresBefore;
    lastCoresShown = coresToShow;
    (void)showText;
    ++plays;
    // On the tween host, so the landing still comes when this effect's object is hidden.
    if (TweenController::inst)
        TweenController::inst->StartRoutine(LandAfterFlight(std::move(onComplete), flyTime));
}

engine::Routine EarnedCoresEffect::LandAfterFlight(std::function<void()> onComplete, float time) {
    co_await engine::WaitSeconds{time};
    if (onComplete) onComplete();
}

}  // namespace game
