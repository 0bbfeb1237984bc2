#pragma once
// The bonus label that flies after a watched video: from its start point to the centre, where
// the earning takes the bonus; 1.75 s later on to its end point, and the win screen closes.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class MG_Win_RV_Earning;

class MG_Win_EnhancedEarning : public engine::Behaviour {
public:
    void Update() override;

    void Init();
    void ShowUp(MG_Win_RV_Earning* earning);
    void Deact();

    engine::Ref<engine::RectTransform> rt_innerWrapper;
    float scaleMin = 0.5f;
    float scaleDiff = 0.5f;
    engine::Ref<engine::RectTransform> rt_posStart;
    engine::Ref<engine::RectTransform> rt_posEnd;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    std::vector<engine::Ref<engine::GameObject>> go_images;  // by earningLocalID
    engine::Ref<engine::GameObject> go_upCardsParent;
    engine::Ref<engine::Text> text_quantityAdded;
    engine::Ref<engine::RectTransform> rt_quantityAdded;
    engine::Ref<MG_Win_RV_Earning> enhancedEarning;
    engine::Ref<engine::RectTransform> rt_peParent1;
    engine::Ref<engine::RectTransform> rt_peParent2;
    engine::Ref<engine::ParticleSystem> pe1;
    engine::Ref<engine::ParticleSystem> pe2;
    float pe1_rotation = 0.0f;
    float pe2_rotation = 0.0f;
    float peRotationSpeed = 360.0f;  // degrees per second
    TweenValue tween_showHide;
    TweenValue tween_textScaling;

private:
    void Step(float p);
    void OnShowHideComplete();
};

}  // namespace game
