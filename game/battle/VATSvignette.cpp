/*
 * Blends the vignette's alpha and the game's time scale together with one eased tween running from
 * 0 to 1. Show and Hide set a start value and a difference for each, and OnStep applies them. A
 * finished show leaves the sprite and the slowed time in place until Hide, whose end undoes both.
 */
#include "game/battle/VATSvignette.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Easing.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/Tween.h"

namespace game {

void VATSvignette::Awake() {
    inst = this;
    vignette = GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (vignette) {
        vignetteColorStd = vignette->color;
        alphaStd = vignetteColorStd.a;
        vignette->SetEnabled(false);
    }
    transitionTween = TweenValue(
        0.0f, 1.0f, 1.0f, [this](float v) { OnStep(v); }, &Easing::InOutQuad::inst);
    transitionTween.unscaledDeltaTime = true;
    transitionTween.onStartDelayComplete = [this] {
        // The test of showing keeps a hide from turning the sprite on.
        if (showing && vignette) vignette->SetEnabled(true);
    };
    transitionTween.onComplete = [this] { OnTransitionEnd(); };
}

void VATSvignette::OnDestroy() {
    if (timeScaleOnStart <= 0.0f) return;
    // After a finished hide timeScaleOnStart is still set; this test then leaves the time scale
    // alone.
    if (showing || transitionTween.IsActive()) TimeScaleHandler::SetTimeScale(timeScaleOnStart);
}

void VATSvignette::Show(float timeScaleToSet, float timeShow, float startDelay) {
    // Within a slowdown of ours the current scale is not the one to come back to.
    const bool slowedByUs = timeScaleOnStart > 0.0f && (showing || transitionTween.IsActive());
    // Set only after the check above, which would otherwise take this show for an earlier one.
    showing = true;
    alphaFrom = 0.0f;
    alphaDiff = alphaStd;
    if (!slowedByUs) timeScaleOnStart = engine::Time::TimeScale();
    timeScaleFrom = engine::Time::TimeScale();
    timeScaleDiff = timeScaleToSet - timeScaleFrom;
    transitionTween.SetTime(timeShow);
    transitionTween.Start(startDelay > 0.0f ? startDelay : 0.0f);
}

void VATSvignette::Hide(float timeHide) {
    if (timeScaleOnStart <= 0.0f) return;
    showing = false;
    // Starts from the alpha and time scale reached so far, so a hide during the fade in does not
    // jump: at scale 0.6, returning to 1, the difference is 0.4.
    alphaFrom = alphaCurr;
    alphaDiff = -alphaCurr;
    timeScaleFrom = engine::Time::TimeScale();
    timeScaleDiff = timeScaleOnStart - timeScaleFrom;
    transitionTween.SetTime(timeHide);
    transitionTween.Start();
}

void VATSvignette::OnStep(float v) {
    alphaCurr = alphaFrom + alphaDiff * v;
    if (vignette) vignette->color = Tween::GetColorWithAlpha(vignetteColorStd, alphaCurr);
    TimeScaleHandler::SetTimeScale(timeScaleFrom + timeScaleDiff * v);
}

void VATSvignette::OnTransitionEnd() {
    if (showing) return;
    // The eased sum can fall a rounding short of the value it returns to.
    TimeScaleHandler::SetTimeScale(timeScaleOnStart);
    if (vignette) vignette->SetEnabled(false);
}

}  // namespace game
