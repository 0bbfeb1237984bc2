/*
 * Draws the fight's health and armour bars, slides them in and out, and lets a damage line trail
 * behind each loss. Init builds the tweens once and must run before any other method; Show and
 * Hide share one slide tween and reload its start, distance, easing and ending each time. A hit
 * moves the main line at once, while a second tween draws the damage line after it. Low health
 * adds an endless colour blink, which Disable stops.
 */
#include "game/battle/HUD_HealthBar_new.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Easing.h"
#include "game/core/Shaker.h"

namespace game {

void HUD_HealthBar_new::Init() {
    inst = this;
    transform = GetComponent<engine::RectTransform>();
    shaker = GetComponent<Shaker>();
    if (Shaker* s = shaker.Get()) s->CheckInit();
    if (const engine::RectTransform* rect = transform.Get())
        posShown = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f};
    else
        engine::Log::Warning("HUD_HealthBar_new: no rect transform on the bar");
    // The hidden place lies 110 units above the shown height: a bar shown at y -60 waits at y 50.
    posHidden = {0.0f, posShown.y + 110.0f, 0.0f};

    tweenShow = TweenValue(
        0.77f, [this](float v) { ShowStep(v); }, &Easing::InOutQuad::inst);
    tweenReduce = TweenValue(
        0.0f, 1.0f, 0.5f, [this](float v) { SetHealthPercent(v, true); }, &Easing::InOutQuad::inst);
    // Once the trail has caught up, its line is switched off; StartTrail switches it on again for
    // the next hit.
    tweenReduce.onComplete = [this] {
        if (engine::GameObject* go = healthDamageLineGO.Get()) go->SetActive(false);
    };
    tweenArmorReduce = TweenValue(
        0.0f, 1.0f, 0.5f, [this](float v) { SetArmorPercent(v, true); }, &Easing::InOutQuad::inst);
    tweenArmorReduce.onComplete = [this] {
        if (engine::GameObject* go = armourDamageLineGO.Get()) go->SetActive(false);
    };
    tweenBlink = TweenValue(
        0.2f, [this](float v) { SetHealthColor(v); }, &Easing::InOutQuad::inst);
    tweenBlink.looping = Tween::Looping::PING_PONG;
    Disable();
}

void HUD_HealthBar_new::Show(float healthPercent, float armorPercent, bool showArmor) {
    GetGameObject().SetActive(true);
    SetHealthColor(1.0f);
    SetHealthPercent(healthPercent, false);
    // Main and damage lines get the same length, so no trail from an earlier fight is left and the
    // first hit starts its trail from here.
    SetHealthPercent(healthPercent, true);
    if (showArmor) {
        if (engine::GameObject* go = armourBarGO.Get()) go->SetActive(true);
        SetArmorPercent(armorPercent, false);
        SetArmorPercent(armorPercent, true);
    }
    rotForm = rotHidden;
    // The step computes start plus difference times v: rotHidden at 0 and no rotation at 1.
    rotDiff = -rotHidden;
    posFrom = posHidden;
    posDiff = posShown - posHidden;
    tweenShow.SetTime(0.55f);
    tweenShow.easing = &Easing::OutQuad::inst;
    // Hide leaves a callback that disables the bar. Without this reset, a Show after a Hide would
    // switch the bar off as soon as it had slid in.
    tweenShow.onComplete = nullptr;
    tweenShow.Start();
}

void HUD_HealthBar_new::Hide() {
    rotForm = engine::Vector3::Zero();
    rotDiff = rotHidden;
    posFrom = posShown;
    posDiff = posHidden - posShown;
    tweenShow.SetTime(0.8f);
    tweenShow.easing = &Easing::InOutQuad::inst;
    tweenShow.onComplete = [this] { Disable(); };
    tweenShow.Start();
}

void HUD_HealthBar_new::Disable() {
    GetGameObject().SetActive(false);
    if (engine::GameObject* go = armourBarGO.Get()) go->SetActive(false);
    // The blink loops back and forth without end, so it has to be stopped by hand.
    tweenBlink.Break();
}

// The slide eases twice, so the bar settles more softly than it flips.
void HUD_HealthBar_new::ShowStep(float v) {
    engine::RectTransform* rect = transform.Get();
    if (!rect) return;
    // At v = 0.25 the rotation has covered 25% of its way but the position only 12.5%; both meet
    // at 0.5 and again at 1.
    const engine::Vector3 pos = posFrom + posDiff * Easing::InOutQuad::inst.Evaluate(v);
    rect->anchoredPosition = {pos.x, pos.y};
    rect->GetTransform().SetLocalEulerAngles(rotForm + rotDiff * v);
}

bool HUD_HealthBar_new::StartTrail(TweenValue& tween, const engine::Ref<engine::Transform>& line,
                                   const engine::Ref<engine::GameObject>& lineGO, float val) {
    const engine::Transform* t = line.Get();
    if (!t) return false;
    // The trail starts from where the damage line is now, not from the last health value. If a
    // second hit to 0.5 lands while the line is passing 0.85, it runs on from 0.85 without a jump.
    const float from = t->localScale.x;
    // A slide of no distance would switch the tween off with an error.
    if (from == val) return false;
    if (engine::GameObject* go = lineGO.Get()) go->SetActive(true);
    tween.SetFrom(from);
    tween.SetTo(val);
    tween.Start();
    return true;
}

void HUD_HealthBar_new::GoHealthPercent(float val, float damage) {
    if (damage == 0.0f) return;
    SetHealthPercent(val, false);
    // When no trail starts, because the line is missing or already at val, the shake and the blink
    // are skipped too.
    if (!StartTrail(tweenReduce, healthDamageLineTransform, healthDamageLineGO, val)) return;
    // The hit that empties the bar does not shake it.
    if (val != 0.0f)
        if (Shaker* s = shaker.Get()) s->Shake(damage, -1.0f);
    if (val <= 0.2f) {
        // Each restart begins at the normal colour and heads for the blink colour.
        tweenBlink.direction = Tween::Direction::BACKWARD;
        tweenBlink.Start();
    }
}

void HUD_HealthBar_new::GoArmorPercent(float val) {
    SetArmorPercent(val, false);
    StartTrail(tweenArmorReduce, armourDamageLineTransform, armourDamageLineGO, val);
}

void HUD_HealthBar_new::SetLineScale(const engine::Ref<engine::Transform>& main,
                                     const engine::Ref<engine::Transform>& damage, float val,
                                     bool damageLine) {
    if (!damageLine) {
        if (engine::Transform* t = main.Get()) t->localScale = {val, lineScaleY, lineScaleZ};
        return;
    }
    // Only x changes in the stored scale, so the damage line keeps its own thickness, apart from
    // the main line's lineScaleY and lineScaleZ.
    damageLineScaleStd.x = val;
    if (engine::Transform* t = damage.Get()) t->localScale = damageLineScaleStd;
}

void HUD_HealthBar_new::SetHealthPercent(float val, bool damageLine) {
    SetLineScale(healthLineTransform, healthDamageLineTransform, val, damageLine);
}

void HUD_HealthBar_new::SetArmorPercent(float val, bool damageLine) {
    SetLineScale(armourLineTransform, armourDamageLineTransform, val, damageLine);
}

void HUD_HealthBar_new::SetHealthColor(float val) {
    engine::Material* material = healthLineMaterial.get();
    if (!material) return;
    // 1 gives the normal colour, 0 the bad one and 0.5 the midpoint; the clamp keeps values
    // outside that range from overshooting either colour.
    material->color =
        colorHealthLineBad + (colorHealthLineNormal - colorHealthLineBad) * engine::Mathf::Clamp01(val);
}

}  // namespace game
