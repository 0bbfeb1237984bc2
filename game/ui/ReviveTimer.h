#pragma once
// The countdown of the revive offer: the timer rises with its star and the draining fill, the
// video and cores buttons rise after it, the digit counts 5 to 1 and shows 0, and 0.4 s after
// that the defeat is accepted. A cores purchase without enough cores pauses it with "II" while
// the shop is open. Everything runs on the scaled game clock.
#include <memory>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"

namespace game {

class ReviveTimer : public engine::Behaviour {
public:
    // The engine's first frame: builds the tweens and switches the parts off.
    void Start() override;

    void ShowUp();
    void HideDown();
    // Timer and both buttons on or off; the cores button's input with them.
    void SetEnabled(bool enabled);
    void CheckSkipitsIcon(bool hasSkipits);

    int reviveTime_i = 5;
    float reviveTime_f = 5.0f;
    int secondsBefore = 5;
    float hiddenY = -660.0f;
    float star_deltaRot = 120.0f;
    float star_stdAlpha = 0.51f;
    float maskFill_topY = -4.0f;
    float maskFill_deltaY = -19.6f;
    float timerTXT_stdScale = 0.13f;
    float timerTXT_deltaScaleY = 0.05f;
    engine::Color timerTXT_color{1.0f, 254.0f / 255.0f, 181.0f / 255.0f, 1.0f};
    engine::Color timerTXT_underlayColor{75.0f / 255.0f, 75.0f / 255.0f, 75.0f / 255.0f, 1.0f};
    float timerFontSize_paused = 1.1f;  // a factor until Start turns it into a size
    float timerScaleY_paused = 0.77f;   // a factor until Start turns it into a scale
    float btnAdStdScale = 1.2f;
    float btnAdDeltaScale = 0.1f;
    float hiddenY_Btn = -590.0f;
    float startX_LightRay = -114.0f;
    float deltaX_LightRay = 228.0f;
    float showUpTime = 0.4f;
    float hideDownTime = 0.25f;
    float secondChangedEfffectTime = 0.35f;
    float starRotTime = 2.5f;
    float lightRayTime = 0.65f;
    float lightRayDelay = 0.3f;
    float btnAdScalingTime = 0.4f;
    float failTimeGap = 0.4f;

    engine::Ref<engine::Transform> timerTrans;
    engine::Ref<engine::Transform> star_trans;
    engine::Ref<engine::SpriteRenderer> star_sr;
    engine::Ref<engine::Transform> maskFill;
    engine::Ref<engine::Transform> timerTXT_trans;
    engine::Ref<engine::Text> timerTXT;
    engine::AnimationCurve timerEffectCurve;
    engine::Ref<engine::Transform> btnAd;
    engine::Ref<engine::Button> btnAd_button;
    engine::Ref<engine::GameObject> go_adsIcon;
    engine::Ref<engine::GameObject> go_skipitsIcon;
    engine::Ref<engine::Transform> lightRay;
    engine::Ref<engine::Transform> btnCores;
    engine::Ref<engine::Button> btnCores_btn;
    engine::Ref<engine::Text> txt_reviveCostCores;
    engine::AnimationCurve curve_btnsShowUp;

    TweenValue tween_timerShowUp;
    TweenValue _tween_btnAdShowUp;
    TweenValue _tween_btnCoresShowUp;
    TweenValue tween_countdown;
    TweenValue tween_secondChanged;
    TweenValue tween_starRotating;
    TweenValue tween_btnAdScaling;
    TweenValue tween_lightRay;
    TweenValue tween_failTimeGap;
    bool created = false;

private:
    static void SetLocalY(engine::Transform* t, float y);
    static float LocalY(const engine::Transform* t);
    void CountdownStep(float p);
    void OnCountdownComplete();
    void ShowDigit(int s);
    void OnBtnAdDown();
    void OnVideoWatched();
    void OnBtnCoresClick();

    std::unique_ptr<Easing::Curve> easing_btnsShowUp;
    float timerDeltaY = 0.0f;
    float btnAdDeltaY = 0.0f;
    float btnCoresDeltaY = 0.0f;
    float timerFontSize_std = 0.0f;
    engine::Vector3 timerTXT_authoredScale{1.0f, 1.0f, 1.0f};
};

}  // namespace game
