#pragma once
// The starter pack's promotion popup over the main screen: the pack's countdown and its buy
// button. It is recorded as shown only once its start delay has passed, so a popup closed before
// the player saw it may be offered again.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class IAP_offerFX;
class MyButton;

class StarterPack_Promo : public engine::Behaviour {
public:
    void Update() override;
    void OnDestroy() override;

    void Init();
    bool TryToShowUp();
    bool TryToHideDown();
    bool IsMenuActive() const;
    void Deact();
    // 1.02 at a width-to-height ratio of 0.45 or less, up to 1.81 at 0.8 and more.
    static float ScaleForRatio(float ratio);

    static inline engine::Ref<StarterPack_Promo> inst;
    engine::Ref<engine::Image> img_bg;
    engine::Color color_bgStd;
    engine::Ref<engine::RectTransform> rt_innerWrapper;
    float scaleStd = 1.0f;
    engine::Ref<engine::RectTransform> rt_off;
    engine::Ref<engine::RectTransform> rt_sandWatch;
    engine::Ref<engine::Text> text_timer;
    engine::Ref<MyButton> btn_buy;
    engine::Ref<MyButton> btn_close;
    engine::AnimationCurve curve_scaleIn;
    engine::AnimationCurve curve_scaleOut;
    const engine::AnimationCurve* curve_scale_curr = &curve_scaleIn;
    std::vector<engine::Ref<IAP_offerFX>> offerFXs;
    TweenValue tween_showHide;
    TweenValue tween_sandWatch;
    TweenValue tween_off_scale;
    engine::DateTime time_end;
    float timeCapacitor = 0.0f;
    FlowChecker flowChecker;
    bool hideDownAwaiting = false;

private:
    void OnShowHideEnd();
    void SetShowHide(float p);
    void RefreshText();
    bool scaled = false;
};

}  // namespace game
