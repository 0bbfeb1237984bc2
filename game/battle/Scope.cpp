/*
 * Three tweens run side by side here: the show and hide of the reticle, the turn of the bullet
 * ring and the fade of the hit cross. Awake builds them all, so it must come before any other
 * call. Show and Hide share one tween, and `showing` tells its step and completion handlers which
 * way it runs. Disable is the common end state, reached from Awake, from a finished hide or by a
 * direct call.
 */
#include "game/battle/Scope.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"

namespace game {

void Scope::Awake() {
    inst = this;
    transform = &GetTransform();
    transform->localPosition = engine::Vector3::Zero();
    // The authored scale is saved before ShowStep first overwrites it, as it is the full size each
    // show grows back to.
    scaleStd = transform->localScale;

    tweenShow = TweenValue(
        0.25f, [this](float v) { ShowStep(v); }, &Easing::OutQuad::inst);
    tweenShow.unscaledDeltaTime = true;
    tweenShow.onComplete = [this] { OnShowComplete(); };
    tweenRotator = TweenValue(
        0.0f, -360.0f, 0.2f,
        [this](float angle) {
            if (engine::Transform* t = rotatorTransform.Get()) t->SetLocalEulerAngles({0.0f, 0.0f, angle});
        },
        &Easing::Linear::inst);
    tweenRotator.onComplete = [this] { OnRotatorComplete(); };
    // A sprite that is already assigned wins, and the lookup on the cross object only fills a gap.
    if (!hitAim_sprite)
        if (engine::GameObject* go = hitAim_go.Get())
            hitAim_sprite = go->GetComponent<engine::SpriteRenderer>();
    tweenHitAim = TweenValue(
        1.0f, 0.0f, 0.681f, [this](float a) { HitAimStep(a); }, &Easing::InOutQuad::inst);
    tweenHitAim.onComplete = [this] { OnHitAimComplete(); };
    if (engine::GameObject* go = hitAim_go.Get()) go->SetActive(false);
    Disable();
}

void Scope::Show(ScopeMode mode, float time) {
    scopeMode = mode;
    if (engine::SpriteRenderer* reticle = spriteRenderer.Get()) {
        if (mode == ScopeMode::SWORD) {
            reticle->SetEnabled(false);
        } else {
            reticle->sprite = mode == ScopeMode::SHARP ? spriteSharp : spriteStd;
            reticle->SetEnabled(true);
            // A finished fade leaves the reticle's alpha at 0, so without this reset the next show
            // would be invisible.
            reticle->color = engine::Color::White();
        }
    }
    if (mode == ScopeMode::SWORD)
        if (engine::SpriteRenderer* sword = swordRenderer.Get()) sword->SetEnabled(true);
    active = true;
    showing = true;
    if (engine::SpriteRenderer* sword = swordRenderer.Get()) sword->color = engine::Color::White();
    tweenShow.SetTime(time);
    tweenShow.Start();
}

void Scope::Hide(float time) {
    if (!active) return;
    showing = false;
    tweenShow.SetTime(time);
    tweenShow.Start();
}

void Scope::Disable() {
    active = false;
    if (engine::SpriteRenderer* reticle = spriteRenderer.Get()) reticle->SetEnabled(false);
    if (engine::GameObject* go = roundGameObject.Get()) go->SetActive(false);
    if (engine::SpriteRenderer* sword = swordRenderer.Get()) sword->SetEnabled(false);
}

void Scope::ShowStep(float v) {
    if (showing) {
        if (engine::Transform* t = transform.Get()) {
            // At v = 0.5 the reticle is at -90 degrees and half size. At v = 1 it is upright at
            // scaleStd.
            t->SetLocalEulerAngles({0.0f, 0.0f, -180.0f * (1.0f - v)});
            t->localScale = scaleStd * v;
        }
        return;
    }
    // While hiding, v still runs upward, so the alpha is inverted: v = 0.25 gives 0.75.
    if (engine::SpriteRenderer* reticle = spriteRenderer.Get()) reticle->color = {1.0f, 1.0f, 1.0f, 1.0f - v};
}

void Scope::OnShowComplete() {
    // Both directions end here, but only a finished hide switches things off. A Show during the
    // fade sets `showing` again, so the restarted tween leaves the reticle up.
    if (!showing) Disable();
}

void Scope::SetBullets(int bullets, bool animateRotator) {
    if (bullets < 0) return;
    if (engine::GameObject* go = roundGameObject.Get()) go->SetActive(true);
    if (engine::Text* label = roundsTmp.Get()) {
        // Written into the text's own storage: a shot builds no new string.
        label->text.clear();
        fmt::format_to(std::back_inserter(label->text), "{}", bullets);
    }
    if (!animateRotator) {
        // A fresh count starts from a still ring.
        tweenRotator.Break();
        if (engine::Transform* t = rotatorTransform.Get()) t->localRotation = engine::Quaternion::Identity();
        rotateOneMoreTime = false;
        return;
    }
    // Calls during a turn set one flag rather than a counter, so three quick shots give the
    // running turn and a single extra one.
    if (tweenRotator.IsActive())
        rotateOneMoreTime = true;
    else
        tweenRotator.Start();
}

void Scope::OnRotatorComplete() {
    if (!rotateOneMoreTime) return;
    // Cleared before the restart, so the extra turn does not repeat unless SetBullets asks again
    // meanwhile.
    rotateOneMoreTime = false;
    tweenRotator.Start();
}

void Scope::SetSwordRotation(engine::Quaternion rot) {
    if (engine::RectTransform* sword = swordTransform.Get()) sword->GetTransform().localRotation = rot;
}

void Scope::ShowHitCross(int mode) {
    mode = std::clamp(mode, 0, 3);
    if (engine::GameObject* go = hitAim_go.Get(); go && !go->ActiveSelf()) go->SetActive(true);
    hitAimActive = true;
    // A weaker hit during a stronger cross keeps the stronger colour.
    if (mode > currMode) currMode = static_cast<int8_t>(mode);
    float startAlpha = 1.0f;
    // The choice follows currMode, not the argument: a mode 1 hit during a mode 2 cross restarts
    // the fade in hitModuleBreakColor.
    switch (currMode) {
        case 0:
            hitColorCurr = hitSimpleColor;
            startAlpha = 0.75f;
            break;
        case 1:
            hitColorCurr = hitModuleColor;
            break;
        case 2:
            hitColorCurr = hitModuleBreakColor;
            break;
        default:
            hitColorCurr = hitKnockoutColor;
            break;
    }
    // The start alpha replaces the one in the colour field, so a plain hit begins at 0.75 whatever
    // hitSimpleColor holds.
    hitColorCurr.a = startAlpha;
    if (engine::SpriteRenderer* cross = hitAim_sprite.Get()) cross->color = hitColorCurr;
    tweenHitAim.SetFrom(startAlpha);
    tweenHitAim.SetTo(0.0f);
    tweenHitAim.Start();
}

void Scope::HitAimStep(float alpha) {
    hitColorCurr.a = alpha;
    if (engine::SpriteRenderer* cross = hitAim_sprite.Get()) cross->color = hitColorCurr;
}

void Scope::OnHitAimComplete() {
    hitAimActive = false;
    // -1 is below each valid mode, so the next hit sets its own colour, even a plain one.
    currMode = -1;
    if (engine::GameObject* go = hitAim_go.Get()) go->SetActive(false);
}

}  // namespace game
