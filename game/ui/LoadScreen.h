#pragma once
// The full-screen cover that hides the arena while a fight is cleared away. It fades on the
// scaled game time; its object stays active and only its renderer goes on and off.
#include <functional>

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace game {

class LoadScreen : public engine::Behaviour {
public:
    void Awake() override;

    // Fades in (alpha 0 to 1) over time; onFullyShowed runs when it is full.
    void Show(std::function<void()> onFullyShowed, float time);
    // Fades out backwards from 1 over time, then disables the renderer and runs onHidden. A hide
    // before the cover is full turns the fade around, and the show's callback never runs.
    void Hide(std::function<void()> onHidden, float time);

    static inline engine::Ref<LoadScreen> inst;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Color colorStd;
    TweenValue tweenShowHide;
    std::function<void()> onFullyShowed;
    std::function<void()> onHidden;

private:
    void Step(float v);
    void OnComplete();
};

}  // namespace game
