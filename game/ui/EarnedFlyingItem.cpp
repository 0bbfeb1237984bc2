/*
 * Drives an item through burst, wait and flight with a single tween and one set of start and
 * difference vectors. Launch loads them for the burst, BeginFlight reloads them when the first
 * cycle ends, and Step turns whatever is loaded into a position and scale. Init must come first,
 * since it builds the tween and binds those callbacks.
 */
#include "game/ui/EarnedFlyingItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPoint.h"
#include "game/core/Easing.h"
#include "game/core/Tween.h"

namespace game {

void EarnedFlyingItem::Init(engine::Transform* parent) {
    if (parent && GetTransform().Parent() != parent) GetTransform().SetParent(parent, false);
    rt = GetComponent<engine::RectTransform>();
    tweenFly = TweenValue(flight.burstTime, [this](float v) { Step(v); });
    tweenFly.looping = Tween::Looping::REPEAT;
    tweenFly.timesRepeat = 2;
    // The repeat callback runs ahead of the wait, so the item is already re-aimed while it hangs
    // at its burst point.
    tweenFly.onRepeatBeforeDelay = true;
    tweenFly.onRepeat = [this] { BeginFlight(); };
    tweenFly.onComplete = [this] {
        if (onLanded) onLanded();
    };
    GetGameObject().SetActive(false);
}

void EarnedFlyingItem::Fly(const Flight& f) {
    const bool curveDir = Tween::RandomBoolean();
    const engine::Vector3 point{Tween::RandomRange(-f.burstRange, f.burstRange),
                                Tween::RandomRange(-f.burstRange, f.burstRange), 0.0f};
    const float s = Tween::RandomRange(f.burstScaleMin, f.burstScaleMax);
    Launch(f, point, s, curveDir);
}

void EarnedFlyingItem::FlyTo(const Flight& f, engine::Vector3 burstPoint, float burstScale) {
    Launch(f, burstPoint, burstScale, Tween::RandomBoolean());
}

void EarnedFlyingItem::Launch(const Flight& f, engine::Vector3 point, float s, bool curveDir) {
    // Kept as a copy because BeginFlight needs the flight time and scale after this call has
    // returned.
    flight = f;
    GetGameObject().SetActive(true);
    tweenStageFirst = true;
    posCurveDir = curveDir;
    posFrom = {0.0f, 0.0f, 0.0f};
    posDiff = point;
    scaleFrom = {0.0f, 0.0f, 0.0f};
    scaleDiff = {s, s, s};
    tweenFly.SetTime(f.burstTime);
    tweenFly.easing = &Easing::OutCubic::inst;
    // Puts the item at the origin with zero scale at once, so a reused item does not appear where
    // it last landed.
    Step(0.0f);
    tweenFly.Start();
}

void EarnedFlyingItem::BeginFlight() {
    tweenStageFirst = false;
    // From here positions are canvas points, no longer local ones; tweenStageFirst tells Step
    // which of the two to write.
    posFrom = rt ? engine::GetCanvasPoint(*rt) : engine::Vector3{};
    engine::Vector3 target = targetPos ? targetPos() : posFrom;
    target.z = posFrom.z;  // the depth does not change
    posDiff = target - posFrom;
    // Starts from the scale the burst reached: from 0.6 to a flightScale of 0.32 the difference is
    // -0.28.
    scaleFrom = GetTransform().localScale;
    scaleDiff = engine::Vector3{flight.flightScale, flight.flightScale, flight.flightScale} - scaleFrom;
    tweenFly.SetTime(flight.flightTime);
    tweenFly.easing = &Easing::InCubic::inst;
}

void EarnedFlyingItem::Step(float v) {
    const Easing& a = posCurveDir ? static_cast<const Easing&>(Easing::OutQuad::inst) : Easing::InQuad::inst;
    const Easing& b = posCurveDir ? static_cast<const Easing&>(Easing::InQuad::inst) : Easing::OutQuad::inst;
    const engine::Vector3 pos{posFrom.x + posDiff.x * a.Evaluate(v), posFrom.y + posDiff.y * b.Evaluate(v),
                              posFrom.z + posDiff.z};
    if (rt) {
        if (tweenStageFirst) {
            rt->anchoredPosition = {pos.x, pos.y};
            GetTransform().localPosition.z = pos.z;
        } else {
            engine::SetCanvasPoint(*rt, pos);
        }
    }
    GetTransform().localScale = scaleFrom + scaleDiff * v;
    OnStageStep(v);
}

}  // namespace game
