#pragma once
// Scales an object's local scale from its scale at the start of each cycle to a target drawn
// from the bounds of the cycle's direction.
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/Tween.h"

namespace game {

enum class CycleStart;

class TweenScale : public Tween {
public:
    TweenScale() = default;
    TweenScale(engine::GameObject* obj, const Easing* easing, engine::Vector3 fromMin,
               engine::Vector3 fromMax, engine::Vector3 toMin, engine::Vector3 toMax, float timeMin,
               float timeMax);

    engine::Routine Logic() override;

    engine::Vector3 fromMin, fromMax, toMin, toMax, from, to;
    engine::Ref<engine::GameObject> obj;

private:
    friend class Tween;
    CycleStart BeginCycle(bool forward, int cycle);
    bool Apply(StepContext& ctx, float eased);
    bool ApplyEnd(StepContext& ctx);
};

}  // namespace game
