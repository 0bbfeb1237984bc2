#pragma once
// The planet-complete banner that stands in the medal panel's place while the planet on screen
// is complete: two halves slide in from both sides, squash once, and a halo glows behind them.
// A hide asked for while it still comes in waits until it has settled. The medal panel shows
// and hides it; its button forwards to the panel's.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace game {

class PlanetComplete : public engine::Behaviour {
public:
    void Init();
    void ShowUp();
    void HideDown();

    engine::Ref<engine::Image> img_halo;
    engine::Color color_haloStd;
    engine::Ref<engine::RectTransform> rt_top;
    engine::Ref<engine::RectTransform> rt_bottom;
    engine::Ref<engine::RectTransform> rt_hiddenLeft;
    engine::Ref<engine::RectTransform> rt_hiddenRight;
    engine::Ref<engine::RectTransform> rt_medal;
    float startX_top = 0.0f;
    float deltaX_top = 0.0f;
    float startX_bottom = 0.0f;
    float deltaX_bottom = 0.0f;
    float time_halo = 0.7f;
    float time_moveIn = 0.19f;
    float time_moveOut = 0.15f;
    float time_scaleXbounce = 0.3f;
    float scaleXbounceDelta = 0.4f;
    engine::AnimationCurve curve_hopIn1 = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    engine::AnimationCurve curve_hopIn2 = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    TweenValue tween_showHide;
    TweenValue tween_halo;
    TweenValue tween_medalFX;
    bool showStage = false;
    FlowChecker flowChecker;
    bool lateInitOk = false;
    bool toggledOffNotInTime = false;

private:
    void LateInit();
    void OnSlide(float v);
    void OnSquash(float v);
    void OnHalo(float v);
    void OnShowHideComplete();
    void Deact();
};

}  // namespace game
