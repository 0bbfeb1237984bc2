#pragma once
// The full-screen dark sprite under the defeat screen and the tutorials. It fades on the
// unscaled clock, so it keeps moving while a tutorial has frozen the fight.
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace game {

class DarkenScreen : public engine::Behaviour {
public:
    void Awake() override;

    // Always from transparent, also when already shown.
    void Show(float time);
    // From the present alpha; the renderer goes off at the end unless a Show came meanwhile.
    void Hide(float time);
    // Off at once.
    void Disable();

    static inline engine::Ref<DarkenScreen> inst;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Color colorStd;
    float alphaMax = 1.0f;  // the authored alpha: the darkness when fully shown
    TweenValue tweenShowHide;
    bool showing = false;

private:
    void Step(float v);
};

}  // namespace game
