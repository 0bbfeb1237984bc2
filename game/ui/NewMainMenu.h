#pragma once
// The main menu's bottom tab bar. Exactly one tab is current: drawn larger, in the selected
// colours, with its label, and its menu is open. A tap on another tab closes the current menu
// and opens the new one while the two tabs swap size. The bar shows from level 2 on, slides in
// and out below the bottom edge, and sits higher while a banner is shown. Requests that do not
// fit its state are ignored without a message.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace game {

class MM_Btn;

class NewMainMenu : public engine::Behaviour {
public:
    // Once, from the game manager's first frame: lays the tabs out and starts hidden.
    void Init();
    // Ignored while ON or FLOW_TO_ON and below level 2. withThisMenu: selected with the switch
    // animation while the bar slides in.
    void ShowUp(MM_Btn* withThisMenu);
    // Ignored while OFF or FLOW_TO_OFF.
    void HideDown();
    // Selects the tab at once, without animation, and puts its menu on.
    void ToggleMenuElementOn(MM_Btn* menuBtn);
    void OnMMbtnClicked(MM_Btn* clickedBtn);
    void SetThisOnlyButtonEnabled(MM_Btn* menuBtn);
    void RestoreButtonsEnabled();
    void PrepareForTutorial(MM_Btn* mmBtn_forTutorial, bool activateCollider);
    // Re-chooses the shown height from the banner; moves there at once while ON.
    void SwitchPos_main();
    void Deact();

    static inline engine::Ref<NewMainMenu> inst;

    std::vector<engine::Ref<MM_Btn>> buttons;  // left to right
    engine::Ref<MM_Btn> currMenuBtn;
    engine::Ref<MM_Btn> lastMenuBtn;
    engine::Ref<engine::RectTransform> rt;
    float buttonScaleDiff = 0.25f;
    engine::AnimationCurve curve_scaleIn;
    engine::Color color_outline_selected;
    engine::Color color_outline_unselected;
    engine::Color color_outline_deact;
    engine::Color color_bg_selected;
    engine::Color color_bg_unselected;
    engine::Color color_bg_deact;
    float posY_norm_Android = -4.0f;
    float posY_bannerAndroid = 71.5f;
    engine::Ref<engine::GameObject> go_collider;
    float width_min = 0.0f;
    float height_min = -1.0f;  // -1: not measured yet
    float width_diffToMax = 0.0f;
    float height_diffToMax = 0.0f;
    float heightMax = 0.0f;
    float posY_currOn = 0.0f;
    float posY_hiddenDelta = 0.0f;
    TweenValue tween_scaleUpDown;
    TweenValue tween_showHide_reversed;  // 0 shown, 1 hidden
    FlowChecker flowChecker;

private:
    void ScaleUpDownStep(float p);
    void ShowHideStep(float value);
    void SetSmall(MM_Btn& btn);
    void PlaceMiddleTabs();
    void CheckAllNotifs();
    void TryMenuTutorials();
};

}  // namespace game
