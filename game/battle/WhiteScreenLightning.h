#pragma once
// A full-screen flash: the image takes a gradient's colour and a curve's alpha over the
// flash's time and is hidden at its end. A second authored pair serves the poison attack.
#include "engine/animation/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/TweenValue.h"

namespace game {

class WhiteScreenLightning : public engine::Behaviour {
public:
    // Runs the end of a flash at once, so the overlay starts hidden.
    void Awake() override;

    void PlayEffect(float time);
    void PlayOnGadost(float time);

    static inline engine::Ref<WhiteScreenLightning> inst;
    engine::Ref<engine::Image> image;
    engine::AnimationCurve curveAlpha;
    engine::Gradient gradient;
    TweenValue tweenEffect;
    const engine::AnimationCurve* curveCurr = nullptr;
    const engine::Gradient* gradientCurr = nullptr;
    engine::AnimationCurve curveOnGadost;
    engine::Gradient gradientOnGadost;

private:
    void Flash(const engine::AnimationCurve& curve, const engine::Gradient& colors, float time);
    void OnStep(float v);
    void OnEnd();
};

}  // namespace game
