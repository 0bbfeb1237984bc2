/*
 * Handles the look and the clicks of a main-menu button. BaseInit caches the laid-out pivot, label
 * scale and icon position, and later calls work from those values, so it has to run before them.
 * Clicks are passed on to NewMainMenu, which also supplies the outline and background colours.
 */
#include "game/ui/MM_Btn.h"

#include "engine/scene/GameObject.h"
#include "game/core/VibrationUnit.h"
#include "game/ui/NewMainMenu.h"

namespace game {

void MM_Btn::BaseInit() {
    rt = GetComponent<engine::RectTransform>();
    if (rt) stdPivotX = rt->pivot.x;
    button = GetGameObject().GetComponentInChildren<engine::Button>(true);
    if (button) button->onClick = [this] { OnClick(); };
    if (rt_txt) {
        stdScaleX_txt = rt_txt->GetTransform().localScale.x;
        rt_txt->GetTransform().localScale = {0.0f, 0.0f, 0.0f};  // labels show on the current tab only
    }
    if (rt_icon) {
        imgStdPos = rt_icon->anchoredPosition;
        img_icon = rt_icon->GetComponent<engine::Image>();
    }
    // The state found at start becomes the standard one, which SetEnabled treats as a limit.
    stdEnabled = isEnabled();
    if (pe_glow) rt_btnCenter = pe_glow->GetComponent<engine::RectTransform>();
}

void MM_Btn::PlayGlowPE() {
    if (!pe_glow) return;
    if (!isEnabled() && !GlowsWhileDisabled()) return;
    pe_glow->Play();
    VibrationUnit::VibrateSmart(14, 0.0385f);
}

void MM_Btn::SetIconRotation(float degrees) {
    if (rt_icon) rt_icon->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void MM_Btn::SetIconScale(float x, float y) {
    if (rt_icon) rt_icon->GetTransform().localScale = {x, y, 1.0f};
}

void MM_Btn::OnClick() {
    // With the pivot on the bottom edge, a change of height extends the button upwards.
    if (rt) rt->pivot = {stdPivotX, 0.0f};
    if (NewMainMenu::inst) NewMainMenu::inst->OnMMbtnClicked(this);
}

void MM_Btn::ToggleColor(bool selected) {
    // A disabled button keeps its deactivated colours, whatever the selection does.
    if (!isEnabled()) return;
    const NewMainMenu* menu = NewMainMenu::inst.Get();
    if (!menu) return;
    if (img_outline)
        img_outline->color = selected ? menu->color_outline_selected : menu->color_outline_unselected;
    if (img_bg) img_bg->color = selected ? menu->color_bg_selected : menu->color_bg_unselected;
}

void MM_Btn::OnTweenUpdate(float percent) {
    if (rt_icon) rt_icon->anchoredPosition = {imgStdPos.x, imgStdPos.y + IMG_DELTA_POS_Y * percent};
    // The fraction unfolds the label from nothing: with stdScaleX_txt at 0.8, a percent of 0.5
    // gives 0.4 by 0.5.
    if (rt_txt) rt_txt->GetTransform().localScale = {stdScaleX_txt * percent, percent, percent};
}

void MM_Btn::SetEnabled(bool enabled, bool setAsStd) {
    if (setAsStd) stdEnabled = enabled;
    // Both flags must hold. While stdEnabled is false, SetEnabled(true, false) leaves the button
    // off; only a call with setAsStd true lifts that.
    const bool effective = enabled && stdEnabled;
    if (button) button->interactable = effective;
    const NewMainMenu* menu = NewMainMenu::inst.Get();
    if (effective) {
        // Enabling always paints the unselected colours, so a selected button needs
        // ToggleColor(true) afterwards.
        if (menu && img_outline) img_outline->color = menu->color_outline_unselected;
        if (menu && img_bg) img_bg->color = menu->color_bg_unselected;
        if (img_icon) img_icon->color = {1.0f, 1.0f, 1.0f, 1.0f};
        CheckAndStartNotif();
    } else {
        if (menu && img_outline) img_outline->color = menu->color_outline_deact;
        if (menu && img_bg) img_bg->color = menu->color_bg_deact;
        if (img_icon) img_icon->color = {1.0f, 1.0f, 1.0f, 0.537f};
        StopNotif();
    }
}

}  // namespace game
