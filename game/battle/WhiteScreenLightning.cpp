/*
 * Plays a timed flash on an image by sampling a gradient and a curve with one linear tween. Both
 * public calls go through Flash, which activates the object, selects the pair and starts the
 * tween; OnEnd deactivates the object again.
 */
#include "game/battle/WhiteScreenLightning.h"

#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"

namespace game {

void WhiteScreenLightning::Awake() {
    inst = this;
    image = GetGameObject().GetComponent<engine::Image>();
    curveCurr = &curveAlpha;
    gradientCurr = &gradient;
    tweenEffect = TweenValue(
        0.0f, 1.0f, 1.0f, [this](float v) { OnStep(v); }, &Easing::Linear::inst);
    tweenEffect.onComplete = [this] { OnEnd(); };
    OnEnd();
}

void WhiteScreenLightning::PlayEffect(float time) {
    Flash(curveAlpha, gradient, time);
}

void WhiteScreenLightning::PlayOnGadost(float time) {
    Flash(curveOnGadost, gradientOnGadost, time);
}

// The pair is held by address, not copied, so both arguments must outlive the flash; the callers
// pass members.
void WhiteScreenLightning::Flash(const engine::AnimationCurve& curve, const engine::Gradient& colors,
                                 float time) {
    GetGameObject().SetActive(true);
    curveCurr = &curve;
    gradientCurr = &colors;
    tweenEffect.SetTime(time);
    tweenEffect.Start();
}

void WhiteScreenLightning::OnStep(float v) {
    if (!image || !curveCurr || !gradientCurr) return;
    engine::Color c = gradientCurr->Evaluate(v);
    // The curve's value replaces whatever alpha the gradient gave.
    c.a = curveCurr->Evaluate(v);
    image->color = c;
}

void WhiteScreenLightning::OnEnd() {
    GetGameObject().SetActive(false);
}

}  // namespace game
