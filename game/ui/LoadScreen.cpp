/*
 * Fades one sprite in to cover the screen and out again to uncover it. Awake has to run first,
 * since it remembers the sprite's colour and builds the single tween that Show and Hide share.
 * Each of them sets the tween's direction before starting it, and OnComplete reads that direction
 * to pick the callback.
 */
#include "game/ui/LoadScreen.h"

#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/Tween.h"

namespace game {

void LoadScreen::Awake() {
    inst = this;
    sr = GetComponent<engine::SpriteRenderer>();
    if (sr) {
        colorStd = sr->color;
        sr->SetEnabled(false);
    }
    tweenShowHide = TweenValue(
        1.0f, [this](float v) { Step(v); }, &Easing::InOutQuad::inst);
    tweenShowHide.onComplete = [this] { OnComplete(); };
}

void LoadScreen::Show(std::function<void()> onFullyShowedAction, float time) {
    onFullyShowed = std::move(onFullyShowedAction);
    if (sr) sr->SetEnabled(true);
    tweenShowHide.direction = Tween::Direction::FORWARD;
    tweenShowHide.SetTime(time);
    tweenShowHide.Start();
}

void LoadScreen::Hide(std::function<void()> onHiddenAction, float time) {
    onHidden = std::move(onHiddenAction);
    tweenShowHide.direction = Tween::Direction::BACKWARD;
    tweenShowHide.SetTime(time);
    tweenShowHide.Start();
}

void LoadScreen::Step(float v) {
    if (sr) sr->color = Tween::GetColorWithAlpha(colorStd, v);
}

void LoadScreen::OnComplete() {
    if (tweenShowHide.direction == Tween::Direction::FORWARD) {
        // The renderer stays on here, so the full cover holds until a Hide has run to its end.
        if (onFullyShowed) onFullyShowed();
        return;
    }
    if (sr) sr->SetEnabled(false);
    if (onHidden) onHidden();
}

}  // namespace game
