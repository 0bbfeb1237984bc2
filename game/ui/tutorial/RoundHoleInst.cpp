/*
 * Fades a black sprite in over a target and out again with a single alpha tween. Show and Hide set
 * the ends of that tween and the showing flag, and the tween's callbacks read the flag to decide
 * whether to activate and place the overlay or to switch it off.
 */
#include "game/ui/tutorial/RoundHoleInst.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RoundHoleInst::Awake() {
    inst = this;
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    tweenShowHide = TweenValue(1.0f, [this](float v) { SetAlpha(v); });
    tweenShowHide.onStartDelayComplete = [this] { OnStartDelayComplete(); };
    tweenShowHide.onComplete = [this] { OnFadeComplete(); };
    Disable();
}

void RoundHoleInst::Show(engine::Transform* target, engine::Vector3 scale, float time, float delay,
                         float alphaMax) {
    showing = true;
    assingTargetTrasnformPos = true;
    targetTransform = target;
    GetTransform().localScale = scale;
    tweenShowHide.SetFrom(0.0f);
    tweenShowHide.SetTo(alphaMax);
    tweenShowHide.SetTime(time);
    // The fade-in restarts from transparent, also over a running fade-out.
    SetAlpha(0.0f);
    tweenShowHide.Start(delay > 0.0f ? delay : 0.0f);
}

void RoundHoleInst::Hide(float time) {
    showing = false;
    // Starts from the present alpha, so hiding halfway through a fade-in, say at 0.3, goes from
    // 0.3 to 0 without a flash.
    tweenShowHide.SetFrom(spriteRenderer ? spriteRenderer->color.a : 0.0f);
    tweenShowHide.SetTo(0.0f);
    tweenShowHide.SetTime(time);
    tweenShowHide.Start();
}

void RoundHoleInst::Enable() {
    GetGameObject().SetActive(true);
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
}

void RoundHoleInst::Disable() {
    GetGameObject().SetActive(false);
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

void RoundHoleInst::SetAlpha(float a) {
    if (spriteRenderer) spriteRenderer->color = {0.0f, 0.0f, 0.0f, a};
}

void RoundHoleInst::OnStartDelayComplete() {
    // Hide runs the same tween, so this callback must not switch the overlay on for it.
    if (!showing) return;
    Enable();
    // The target's place is read once, when the delay ends; later movement is not followed.
    if (!assingTargetTrasnformPos || !targetTransform) return;
    // An interface target stands where its rectangle is on the canvas.
    auto* own = GetComponent<engine::RectTransform>();
    const auto* target = targetTransform->GetGameObject().GetComponent<engine::RectTransform>();
    if (own && target)
        engine::SetCanvasPoint(*own, engine::GetCanvasPoint(*target));
    else
        GetTransform().SetPosition(targetTransform->Position());
}

void RoundHoleInst::OnFadeComplete() {
    // A finished fade-in leaves the overlay on; only a finished fade-out switches it off.
    if (!showing) Disable();
}

}  // namespace game
