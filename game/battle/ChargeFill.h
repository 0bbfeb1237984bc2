#pragma once
// The plasma gun's charge gauge: a mask slides over a fill that stays still, and the fill takes
// its colour from the charge.
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ChargeFill : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    void ShowUp();
    void HideDown();
    // 0 empty, 1 full.
    void SetPercent(float p);

    static inline engine::Ref<ChargeFill> inst;
    engine::Ref<engine::RectTransform> rt_mask;
    engine::Ref<engine::RectTransform> rt_fill;
    engine::Ref<engine::RectTransform> rt_bg;
    engine::Ref<engine::Image> img_fill;
    engine::Vector2 maskPosStd;
    float maskEmptyY = 0.0f;
    engine::Vector3 fillGlobalPosStd;
    engine::Gradient fillGradient;
};

}  // namespace game
