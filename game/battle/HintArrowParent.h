#pragma once
// One blinking arrow of a button's arrow set: a short stretch of its arrow (its first child)
// along y, shaped by the controls panel's blink curve.
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace game {

class HintArrowParent : public engine::Behaviour {
public:
    void Init();

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Transform> arrowTransform;
    engine::Ref<engine::Renderer> arrowRenderer;
    engine::Vector3 scaleMin{1.0f, 0.75f, 1.0f};
    engine::Vector3 scaleMax{1.0f, 1.27f, 1.0f};
    engine::Vector3 scaleDiff;
    TweenValue tweenArrowBlink;

private:
    void BlinkStep(float v);
};

}  // namespace game
