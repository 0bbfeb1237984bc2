#pragma once
// One tab of the main menu's bottom bar. The bar owns the selection and the switch animation;
// a tab knows how to open and close its own menu (the virtual operations, one kind per menu)
// and how to show itself selected, unselected or disabled.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
};

}  // namespace game
