/*
 * Opens and closes the terms panel through four states: OFF, FLOW_TO_ON, ON and FLOW_TO_OFF. One
 * tween fades the backdrop and scales the inner frame in both directions, and its end moves the
 * state on through OnTweenEnd. A close asked for during the opening is kept in needToHide and
 * carried out when the opening ends. Init has to run first, since it reads the full colour and
 * scale and builds the tween.
 */
#include "game/services/VipPackTerms.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"

namespace game {

using FS = FlowChecker::FlowState;

void VipPackTerms::Init() {
    flowChecker = FlowChecker{};
    if (!img_bgCollider) img_bgCollider = GetComponent<engine::Image>();
    // Read before the tween first writes to them; a value taken in mid-animation would become the
    // new full opacity or size.
    if (engine::Image* bg = img_bgCollider.Get()) colorStd_bgCollider = bg->color;
    if (engine::RectTransform* inner = rt_innerWrapper.Get()) scaleStd_innerWrapper = inner->GetTransform().localScale.x;
    tween_showHide = TweenValue(1.0f, [this](float p) {
        if (engine::Image* bg = img_bgCollider.Get()) bg->color = Tween::GetColorWithAlphaMultiplied(colorStd_bgCollider, p);
        const float s = scaleStd_innerWrapper * p;
        if (engine::RectTransform* inner = rt_innerWrapper.Get()) inner->GetTransform().localScale = {s, s, 1.0f};
    });
    tween_showHide.unscaledDeltaTime = true;
    tween_showHide.onComplete = [this] { OnTweenEnd(); };
    for (const engine::Ref<MyButton>& button : {btn_close, btn_bg})
        if (MyButton* b = button.Get()) b->onClick = [this] {
            // The click sounds only for an accepted close, so repeated taps during the closing
            // stay silent.
            if (!HideDown()) return;
            if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
        };
    GetGameObject().SetActive(false);
}

bool VipPackTerms::ShowUp() {
    if (flowChecker.currState != FS::OFF) return false;
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    if (engine::RectTransform* content = rt_content.Get()) content->anchoredPosition = {0.0f, 0.0f};
    needToHide = false;
    tween_showHide.easing = &Easing::OutQuad::inst;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.2f);
    tween_showHide.Start();
    return true;
}

bool VipPackTerms::HideDown() {
    switch (flowChecker.currState) {
        case FS::OFF:
        case FS::FLOW_TO_OFF:
            return false;
        case FS::FLOW_TO_ON:
            // The answer is true though nothing moves yet: the request is accepted and OnTweenEnd
            // will act on it.
            needToHide = true;
            return true;
        case FS::ON:
            needToHide = false;
            flowChecker.currState = FS::FLOW_TO_OFF;
            tween_showHide.easing = &Easing::InQuad::inst;
            tween_showHide.direction = Tween::Direction::BACKWARD;
            tween_showHide.SetTime(0.12f);
            tween_showHide.Start();
            return true;
    }
    return false;
}

void VipPackTerms::OnTweenEnd() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_ON) return;
    // ON has to be set before HideDown, which in FLOW_TO_ON would only raise needToHide again and
    // leave the panel open.
    flowChecker.currState = FS::ON;
    if (needToHide) HideDown();
}

void VipPackTerms::Deact() {
    flowChecker.currState = FS::OFF;
    tween_showHide.Break();
    GetGameObject().SetActive(false);
}

}  // namespace game
