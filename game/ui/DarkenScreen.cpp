/*
 * Fades a sprite by running its alpha through one tween that both fade directions share. Since the
 * completion callback is shared too, the showing flag tells it whether a fade-out has just ended
 * and the renderer may go off.
 */
#include "game/ui/DarkenScreen.h"

#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/Tween.h"

namespace game {

void DarkenScreen::Awake() {
    inst = this;
    sr = GetComponent<engine::SpriteRenderer>();
    if (sr) {
        colorStd = sr->color;
        alphaMax = colorStd.a;
        sr->SetEnabled(false);
    }
    tweenShowHide = TweenValue(
        0.55f, [this](float v) { Step(v); }, &Easing::InOutQuad::inst);
    tweenShowHide.unscaledDeltaTime = true;
    tweenShowHide.onComplete = [this] {
        if (!showing && sr) sr->SetEnabled(false);
    };
}

void DarkenScreen::Show(float time) {
    showing = true;
    if (sr) sr->SetEnabled(true);
    tweenShowHide.SetFrom(0.0f);
    tweenShowHide.SetTo(alphaMax);
    tweenShowHide.SetTime(time);
    // Applied before the tween starts, so a sprite that was already dark is not drawn with its old
    // alpha first.
    Step(0.0f);
    tweenShowHide.Start();
}

void DarkenScreen::Hide(float time) {
    showing = false;
    // Hiding halfway through a fade-in therefore continues without a jump in darkness.
    tweenShowHide.SetFrom(sr ? sr->color.a : 0.0f);
    tweenShowHide.SetTo(0.0f);
    tweenShowHide.SetTime(time);
    tweenShowHide.Start();
}

void DarkenScreen::Disable() {
    showing = false;
    tweenShowHide.Break();
    if (sr) sr->SetEnabled(false);
}

void DarkenScreen::Step(float v) {
    if (sr) sr->color = Tween::GetColorWithAlpha(colorStd, v);
}

}  // namespace game
