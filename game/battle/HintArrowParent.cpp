#include "game/battle/HintArrowParent.h"

#include "engine/scene/GameObject.h"
#include "game/battle/ControlButtonsController.h"

namespace game {

void HintArrowParent::Init() {
    transform = &GetTransform();
    if (!GetTransform().Children().empty()) {
        arrowTransform = GetTransform().Children().front();
        arrowRenderer = arrowTransform->GetGameObject().GetComponent<engine::Renderer>();
    }
    scaleDiff = scaleMax - scaleMin;
    tweenArrowBlink = TweenValue(0.35f, [this](float v) { BlinkStep(v); });
    tweenArrowBlink.unscaledDeltaTime = true;
    // Parked after each blink instead of finishing: the next blink restarts the live routine,
    // so a blinking set allocates nothing frame after frame.
    tweenArrowBlink.looping = Tween::Looping::REPEAT;
    tweenArrowBlink.onRepeat = [this] { tweenArrowBlink.Pause(Tween::State::PREPARE); };
}

void HintArrowParent::BlinkStep(float v) {
    engine::Transform* arrow = arrowTransform.Get();
    if (!arrow) return;
    const ControlButtonsController* panel = ControlButtonsController::inst.Get();
    const float k = panel ? panel->hintArrowBlinkScaleCurve.Evaluate(v) : 0.0f;
    arrow->localScale = scaleMin + scaleDiff * k;
}

}  // namespace game
