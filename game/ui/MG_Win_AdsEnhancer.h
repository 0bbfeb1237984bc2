#pragma once
// The win screen's rewarded-video button: it offers the bonus of one earning ("+" and the
// bonus, with the earning's icon), rises in, sweeps a light ray and pulses its video (or
// skip-it) icon. A confirmed video grants the bonus and starts the flying label.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class MG_Win_RV_Earning;
class MG_Win_EnhancedEarning;

class MG_Win_AdsEnhancer : public engine::Behaviour {
public:
    void Init();
    void ShowUp(MG_Win_RV_Earning* earningToEnhance, float delay);
    void HideDown();
    void Deact(bool full);
    void CheckSkipitsIcon(bool hasSkipits);
    void OnButtonDown();

    static constexpr const char* RV_PLACEMENT = "RV_add_reward_for_win";
    engine::Ref<engine::RectTransform> rt;
    float hiddenY = -430.0f;
    float deltaY = 0.0f;
    engine::Ref<engine::RectTransform> rt_ray;
    engine::Ref<engine::Image> img_ray;
    float rayStartX = 0.0f;
    float rayDeltaX = 0.0f;
    engine::Ref<engine::Text> text_plusQuantity;
    std::vector<engine::Ref<engine::GameObject>> go_images;  // by earningLocalID
    engine::Ref<engine::GameObject> go_upCardsParent;
    engine::Ref<engine::RectTransform> rt_adsImg;
    engine::Ref<engine::RectTransform> rt_skipitsImg;
    engine::Ref<engine::RectTransform> rt_adsImgCurr;
    engine::AnimationCurve curve_adsImgScale;
    engine::Ref<engine::Button> button;  // acts on finger-down
    engine::Ref<MG_Win_EnhancedEarning> enhancedEarningFX;
    engine::Ref<MG_Win_RV_Earning> earningToEnhance;
    TweenValue tween_showHide;
    TweenValue tween_rayFX;
    TweenValue tween_adsScaleFX;

private:
    void OnRvSuccess();
};

}  // namespace game
