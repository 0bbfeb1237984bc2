/*
 * Slides a button's wrapper between a hidden and a shown height, using one tween for both
 * directions. BaseInit has to run first, since it builds that tween and leaves the button OFF.
 * Show and Hide choose direction, time and easing, and the tween's end settles the state they set.
 */
#include "game/ui/SlideInButton.h"

#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/save/PrefsProgress.h"
#include "game/core/save/PrefsShop.h"
#include "game/services/AdsController.h"

namespace game {

using FS = FlowChecker::FlowState;

void SlideInButton::BaseInit() {
    flowChecker = FlowChecker{};
    if (rt_wrapper) {
        // Taken before the next line moves the wrapper to posY_hidden, or the authored height
        // would be lost.
        stdPosY_noAds = rt_wrapper->anchoredPosition.y;
        rt_wrapper->anchoredPosition = {0.0f, posY_hidden};
    }
    button = GetGameObject().GetComponentInChildren<engine::Button>(true);
    if (button) button->onClick = [this] { OnClick(); };
    tweenShowHide = TweenValue(1.0f, [this](float v) { Step(v); });
    tweenShowHide.unscaledDeltaTime = true;
    tweenShowHide.onComplete = [this] {
        if (flowChecker.currState == FS::FLOW_TO_OFF)
            Remove();
        else if (flowChecker.currState == FS::FLOW_TO_ON)
            flowChecker.currState = FS::ON;
    };
    UpdatePos_main();
    Remove();
}

void SlideInButton::Show() {
    if (flowChecker.currState != FS::OFF) return;
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    UpdatePos_main();
    tweenShowHide.direction = Tween::Direction::FORWARD;
    tweenShowHide.SetTime(time_show);
    tweenShowHide.easing = &Easing::OutBack::inst;
    tweenShowHide.Start();
}

void SlideInButton::Hide() {
    if (flowChecker.currState != FS::ON) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    tweenShowHide.direction = Tween::Direction::BACKWARD;
    tweenShowHide.SetTime(time_hide);
    tweenShowHide.easing = &Easing::InQuad::inst;
    tweenShowHide.Start();
}

void SlideInButton::UpdatePos_main() {
    const bool banner = !PrefsShop::noAds() && AdsController::inst && AdsController::inst->IsBannerActive() &&
                        PrefsProgress::level != 1;
    const float shownY = banner ? stdPosY_ads : stdPosY_noAds;
    // With a banner and the default heights this is -265 + 600 = 335, so Step(0) gives -600 and
    // Step(1) gives -265. A running slide uses the new delta from its next step.
    posY_delta = shownY - posY_hidden;
    if (flowChecker.currState == FS::ON) Step(1.0f);
}

void SlideInButton::Remove() {
    flowChecker.currState = FS::OFF;
    tweenShowHide.Break();
    GetGameObject().SetActive(false);
}

void SlideInButton::Step(float v) {
    if (rt_wrapper) rt_wrapper->anchoredPosition = {0.0f, posY_hidden + posY_delta * v};
}

}  // namespace game
