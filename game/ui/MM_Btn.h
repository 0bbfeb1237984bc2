#pragma once
// One tab of the main menu's bottom bar. The bar owns the selection and the switch animation;
// a tab knows how to open and close its own menu (the virtual operations, one kind per menu)
// and how to show itself selected, unselected or disabled.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenValue.h"

namespace game {

class MM_Btn : public engine::Behaviour {
public:
    // Sets up the tab; calls BaseInit first.
    virtual void Init() = 0;
    virtual bool CanShowUpThisMenu() = 0;
    virtual bool CanHideDownThisMenu() = 0;
    virtual void ShowUpThisMenu() = 0;
    virtual void HideDownThisMenu() = 0;
    // Puts the menu on without the switch animation.
    virtual void ToggleThisMenuOn() = 0;
    virtual void CheckAndStartNotif() = 0;
    virtual void StopNotif() = 0;

    void BaseInit();
    // Grows upwards from its bottom edge, then asks the bar to switch to it.
    void OnClick();
    // Only while the button is enabled: a disabled tab keeps its disabled colours.
    void ToggleColor(bool selected);
    // percent 1: fully selected (icon raised, label shown).
    void OnTweenUpdate(float percent);
    // setAsStd makes `enabled` the tab's standard; the effective state is enabled and standard.
    void SetEnabled(bool enabled, bool setAsStd);
    bool isEnabled() const { return !button || button->interactable; }
    // A reward landed on the tab: its glow and a light buzz. Tabs without a glow do nothing.
    void PlayGlowPE();

    static constexpr float IMG_DELTA_POS_Y = 5.0f;

    engine::Ref<engine::Image> img_outline;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::RectTransform> rt_icon;
    engine::Ref<engine::RectTransform> rt_txt;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Button> button;
    float stdScaleX_txt = 1.0f;
    float stdPivotX = 0.0f;
    engine::Vector2 imgStdPos;
    bool stdEnabled = true;
    // The tab's attention animation and the curve of its wiggle (others borrow the curve).
    TweenValue tween_notification;
    engine::AnimationCurve curve_notification;
    // Reward fly-effects land on the glow's rectangle, looked up by BaseInit.
    engine::Ref<engine::ParticleSystem> pe_glow;
    engine::Ref<engine::RectTransform> rt_btnCenter;
    float timeCapacitor = 0.0f;  // seconds towards the next periodic refresh

protected:
    // Whether a disabled tab still glows when a reward lands on it.
    virtual bool GlowsWhileDisabled() const { return false; }
    // The icon's turn about the depth axis and its scale, which the attention animations drive.
    void SetIconRotation(float degrees);
    void SetIconScale(float x, float y);
};

}  // namespace game
