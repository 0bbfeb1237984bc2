#include "game/ui/EarnedCoinsEffect.h"

#include "engine/routine/Routine.h"
#include "game/core/TweenController.h"

namespace game {

void EarnedCoinsEffect::Awake() {
    inst = this;
}

void EarnedCoinsEffect::Play(std::function<void()> onComplete, int coinsBefore, int coinsToShow,
                             bool showText) {
    lastCoinsBefore = coinsBefore;
    lastCoinsShown = coinsToShow;
    lastShowText = showText;
    ++plays;
    // On the tween host, so the landing still comes when this effect's object is hidden.
    if (TweenController::inst)
        TweenController::inst->StartRoutine(LandAfterFlight(std::move(onComplete), flyTime));
}

engine::Routine EarnedCoinsEffect::LandAfterFlight(std::function<void()> onComplete, float time) {
    co_await engine::WaitSeconds{time};
    if (onComplete) onComplete();
}

}  // namespace game
