#pragma once
// The enemy-weaken button at the foot of the planet map. It switches the sight mode in which
// every mission pointer that can be weakened shows a sight and a tap on one buys its weaken
// with a rewarded video; it counts the uses of the cycle ("2/3") and, once the cycle is spent,
// shows the cooldown in its place. Its show curve is shared with the core-target marker.
// It never changes a mission: the mission buttons and the card's offer do, then call
// OnWeakenUsed.
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Easing;
class OfferCooldownTimer;

class EnemyWeaken_main : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Once, from the planets menu; ends hidden.
    void Init();
    // Slides in after `delay` s; hidden at once while the player's level is not above the
    // remote threshold.
    void ShowUp(float delay);
    void HideDown();
    void Deact();
    void SwitchPos_main();
    void ToggleTapToSelectMode(bool toggleOn, bool btnClick);
    // True when the sight mode takes the tap; startWeakenFX when that pointer can be weakened.
    bool OnMissionClicked(int pointerID, bool& startWeakenFX);
    // A confirmed weaken: counted, and the cycle ends with the cooldown at its last use.
    void OnWeakenUsed();
    void PrepareBtn(bool afterDelay);
    void UpdateTextTimes();
    void OnButtonClick();
    bool CanUseWeaken() const { return weaken_times_used_curr >= 0; }

    static inline engine::Ref<EnemyWeaken_main> inst;
    static constexpr float BtnWrapper_PosY_NoAds = -350.0f;
    static constexpr float BtnWrapper_PosY_Ads_Android = -305.0f;
    static constexpr float BtnWrapper_PosY_Hidden = -560.0f;
    static constexpr const char* TXT_NOTHING_TO_WEAKEN = "没有削弱的任务";

    engine::Ref<engine::RectTransform> rt_btnWrapper;
    engine::AnimationCurve curve_outBack_showHide;  // over 0..1, overshooting 1 before it settles
    float btnWrapper_posY_delta = BtnWrapper_PosY_NoAds - BtnWrapper_PosY_Hidden;
    engine::Ref<engine::RectTransform> rt_crosshair;
    float crosshairCurrRot = 0.0f;
    engine::Ref<engine::RectTransform> rt_bolt;
    engine::Ref<engine::Text> text_times;
    int weaken_times_used_curr = 0;
    engine::Ref<engine::RectTransform> rt_flare1;
    engine::Ref<engine::RectTransform> rt_flare2;
    engine::Ref<engine::Image> img_flare1;
    engine::Ref<engine::Image> img_flare2;
    float flaresStartX = -270.0f;
    float flaresDiffX = 540.0f;
    float flaresY = 2.8f;
    engine::AnimationCurve curve_showHideEased = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<OfferCooldownTimer> cooldownTimer;
    FlowChecker flowChecker;
    TweenValue tween_showHideBtn;
    TweenValue tween_animateBolt;
    TweenValue tween_flaresFX;
    const Easing* showHideEasing_pos = nullptr;
    bool toggledOffNotInTime = false;
    bool tapToSelect_toggledOn = false;

private:
    void OnShowHideComplete();
    void FlaresStep(float v);
};

}  // namespace game
