/*
 * Shows one text line on a bar and animates both through a single tween, whose steps set height
 * and alpha and whose end hides them. Init must come before ShowUp, which otherwise returns
 * without effect.
 */
#include "game/ui/OopsMsg.h"

#include "engine/scene/GameObject.h"
#include "game/core/Tween.h"

namespace game {

void OopsMsg::Awake() {
    inst = this;
}

void OopsMsg::Init() {
    rt = GetComponent<engine::RectTransform>();
    bgImg = GetComponent<engine::Image>();
    txt = GetGameObject().GetComponentInChildren<engine::Text>(true);
    if (bgImg) {
        color_bg = bgImg->color;
        bg_fullAlpha = color_bg.a;
    }
    if (txt) color_txt = txt->color;
    tween = TweenValue(time, [this](float p) { Step(p); });
    tween.onComplete = [this] { Hide(); };
    Hide();
}

void OopsMsg::ShowUp(const std::string& msg, float effectTime, float startY) {
    if (!bgImg || !txt) return;  // not initialised, or its parts are gone
    bgImg->SetEnabled(true);
    txt->SetEnabled(true);
    txt->text = msg;
    startPosY = startY;
    // Set on each call, because the last message may have left its own duration in the tween; an
    // effectTime of -1 gives 0.95 s.
    tween.SetTime(effectTime > 0.0f ? effectTime : time);
    tween.Start();
}

void OopsMsg::Step(float p) {
    const float alpha = curve_alpha.Evaluate(p);
    if (rt) rt->anchoredPosition = {0.0f, startPosY + deltaY * curve_pos.Evaluate(p)};
    // The curve scales the bar's authored alpha: 0.8 at a curve value of 0.5 gives 0.4.
    if (bgImg) bgImg->color = Tween::GetColorWithAlpha(color_bg, bg_fullAlpha * alpha);
    // The text's own authored alpha is not a factor: it fades from fully opaque.
    if (txt) txt->color = Tween::GetColorWithAlpha(color_txt, alpha);
}

void OopsMsg::Hide() {
    if (bgImg) bgImg->SetEnabled(false);
    if (txt) txt->SetEnabled(false);
}

}  // namespace game
