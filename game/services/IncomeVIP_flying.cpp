/*
 * Pops the card in by scale, then moves it along a curve to a tab button while it shrinks.
 * StayOnComplete fixes the start and the distance once, and OnUpdate_hideDown places the card
 * along them. HideDownComplete hides the inner wrapper but leaves the card active for wait_deact
 * seconds before Deact. Prepare undoes what the last flight left behind, so it has to run before
 * each Fire.
 */
#include "game/services/IncomeVIP_flying.h"

#include <algorithm>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/ui/MM_Btn.h"

namespace game {

void IncomeVIP_flying::Prepare() {
    if (engine::GameObject* inner = go_innerWrapper.Get()) inner->SetActive(true);
    if (engine::RectTransform* r = rt.Get()) r->anchoredPosition = stdPos;
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->emitting = false;
    // A timer without steps of its own, so the wait before the close allocates nothing.
    if (!tween_waitDeact.onComplete) {
        tween_waitDeact = TweenValue(wait_deact, nullptr);
        tween_waitDeact.unscaledDeltaTime = true;
        tween_waitDeact.onComplete = [this] { Deact(); };
    }
}

void IncomeVIP_flying::OnUpdate_showUp(float p) {
    SetCardScale(Easing::OutBack::inst.Evaluate(p));
}

void IncomeVIP_flying::StayOnComplete() {
    if (engine::TrailRenderer* trail = trailRenderer.Get()) {
        trail->emitting = true;
        trail->widthMultiplier = 1.0f;
    }
    const engine::RectTransform* r = rt.Get();
    posFrom = r ? engine::GetCanvasPoint(*r) : engine::Vector3{};
    posFrom.z = 0.0f;
    const MM_Btn* tab = TargetTab();
    // Without a tab the target is the card's own place, so posDiff is zero and the card shrinks
    // where it stands.
    const engine::Vector3 target = tab && tab->rt_btnCenter ? engine::GetCanvasPoint(*tab->rt_btnCenter) : posFrom;
    posDiff = {target.x - posFrom.x, target.y - posFrom.y, 0.0f};
}

void IncomeVIP_flying::OnUpdate_hideDown(float p) {
    const float a = Easing::InOutQuad::inst.Evaluate(p);
    // As p falls, 1 - a grows from 0 to 1. The different easings bend the path: at 1 - a = 0.5, x
    // has covered 0.75 of its way and y only 0.25.
    const float x = posFrom.x + posDiff.x * Easing::OutQuad::inst.Evaluate(1.0f - a);
    const float y = posFrom.y + posDiff.y * Easing::InQuad::inst.Evaluate(1.0f - a);
    if (engine::RectTransform* r = rt.Get()) engine::SetCanvasPoint(*r, {x, y, 0.0f});
    // At a = 0.5 the square is 0.25, the default minimum, so the card keeps that size for the
    // second half of the flight.
    const float s = std::max(minScaleMultiplier, Easing::InQuad::inst.Evaluate(a));
    SetCardScale(s);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->widthMultiplier = s;
}

void IncomeVIP_flying::HideDownComplete() {
    if (MM_Btn* tab = TargetTab()) tab->PlayGlowPE();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayPaSound(1.4f, 1.0f);
    if (engine::GameObject* inner = go_innerWrapper.Get()) inner->SetActive(false);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->emitting = false;
    tween_waitDeact.SetTime(wait_deact);
    tween_waitDeact.Start();
}

}  // namespace game
