#pragma once
// What every flying reward item shares (coins and cores, medals, skip-it tickets): one tween of
// two cycles. The first is the burst from its parent's origin (local position), the pause
// between them the item's wait, the second the flight onto a target (canvas position), read
// when the wait begins. The owning effect keeps the pool and counts the landings.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenValue.h"

namespace game {

class EarnedFlyingItem : public engine::Behaviour {
public:
    struct Flight {
        float burstTime = 0.5f;
        float burstRange = 190.0f;  // x and y each within +-burstRange of the origin
        float burstScaleMin = 55.0f;
        float burstScaleMax = 70.0f;
        float flightTime = 0.75f;
        float flightScale = 32.0f;
    };

    // From the effect's creation: the item sits under parent, switched off.
    void Init(engine::Transform* parent);
    // Starts the burst (restarting one under way); the target is asked for at the wait.
    void Fly(const Flight& flight);
    // The same, bursting to a chosen local point at a chosen scale.
    void FlyTo(const Flight& flight, engine::Vector3 burstPoint, float burstScale);
    // Seconds between the burst and the flight.
    void SetWait(float seconds) { tweenFly.SetDelay(seconds); }

    engine::Ref<engine::RectTransform> rt;
    TweenValue tweenFly;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;
    bool posCurveDir = false;
    bool tweenStageFirst = true;
    // The caller's callback, set only on the item that lands last.
    std::function<void()> onComplete;
    // Set by the effect: where the flight ends, and what a landing does.
    std::function<engine::Vector3()> targetPos;
    std::function<void()> onLanded;

protected:
    // Each step, with v the eased progress of the stage.
    virtual void OnStageStep(float v) { (void)v; }

private:
    void Launch(const Flight& flight, engine::Vector3 point, float scale, bool curveDir);
    void Step(float v);
    void BeginFlight();
    Flight flight;
};

}  // namespace game
