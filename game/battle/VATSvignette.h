#pragma once
// The slow-motion vignette: it fades in while the game slows to a chosen time scale and fades
// out while the time scale returns to what it was before the slowdown. It runs on real time,
// so its fades keep their length while it slows the game, and it writes the time scale on
// every step, which breaks any ramp of the time-scale handler under way.
//
// The time scale to return to is taken when a slowdown begins from normal play: a show that
// comes while an earlier show or its hide is still under way keeps the earlier value, so the
// game never ends up slowed once the vignette is gone.
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace game {

class VATSvignette : public engine::Behaviour {
public:
    void Awake() override;
    // Gone mid-effect, it must not leave the game slowed.
    void OnDestroy() override;

    // startDelay: real seconds before the fade starts and the vignette appears.
    void Show(float timeScaleToSet, float timeShow, float startDelay);
    // Nothing before the first show.
    void Hide(float timeHide);

    static inline engine::Ref<VATSvignette> inst;
    engine::Ref<engine::SpriteRenderer> vignette;
    float alphaStd = 0.0f;
    float alphaFrom = 0.0f;
    float alphaDiff = 0.0f;
    float alphaCurr = 0.0f;
    engine::Color vignetteColorStd;
    float timeScaleOnStart = 0.0f;  // 0: no show yet
    float timeScaleFrom = 0.0f;
    float timeScaleDiff = 0.0f;
    TweenValue transitionTween;
    bool showing = false;

private:
    void OnStep(float v);
    void OnTransitionEnd();
};

}  // namespace game
