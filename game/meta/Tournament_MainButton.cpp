/*
 * Prepares the button's tweens and then hides the button through Deact, which also serves as the
 * way to switch it off later. Init records the standard scale before a tween can change it, since
 * the show tween multiplies that scale.
 */
#include "game/meta/Tournament_MainButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Easing.h"

namespace game {

void Tournament_MainButton::Init() {
    inst = this;
    flowChecker.currState = FlowChecker::FlowState::OFF;
    if (!rt) rt = GetGameObject().GetComponent<engine::RectTransform>();
    if (rt) mainBtn_stdScale = rt->GetTransform().localScale.x;
    // OutBack overshoots its end, so the button grows briefly past its standard size before
    // settling.
    tween_showHide = TweenValue(0.3f, [this](float v) {
        const float s = mainBtn_stdScale * v;
        if (rt) rt->GetTransform().localScale = {s, s, 1.0f};
    }, &Easing::OutBack::inst);
    tween_posScaling = TweenValue(1.0f, [this](float v) {
        // Swings between scale 1 and 1.1.
        const float s = 1.0f + 0.1f * v;
        if (rt_lvl) rt_lvl->GetTransform().localScale = {s, s, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_posScaling.looping = Tween::Looping::PING_PONG;
    // The tournament screen never opens, so the button's click leads nowhere.
    if (auto* button = GetGameObject().GetComponentInChildren<engine::Button>(true)) button->onClick = nullptr;
    // Comes last, so the button ends Init hidden, with its state at OFF.
    Deact();
}

void Tournament_MainButton::Deact() {
    tween_posScaling.Break();
    flowChecker.currState = FlowChecker::FlowState::OFF;
    GetGameObject().SetActive(false);
}

}  // namespace game
