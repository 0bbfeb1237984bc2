#pragma once
// Moves a transform's position (local by default, or world) from where it stands at the start
// of each cycle to a target drawn from the bounds of the cycle's direction.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/Tween.h"

namespace game {

enum class CycleStart;

class TweenMove : public Tween {
public:
    TweenMove() = default;
    TweenMove(engine::Transform* obj, const Easing* easing, engine::Vector3 fromMin, engine::Vector3 fromMax,
              engine::Vector3 toMin, engine::Vector3 toMax, float timeMin, float timeMax);
    // The time is clamped as SetTime does.
    TweenMove(engine::Transform* obj, engine::Vector3 from, engine::Vector3 to, float time,
              const Easing* easing = nullptr);

    engine::Routine Logic() override;

    // Reading gives the lower bound; setting sets both bounds.
    engine::Vector3 from() const { return fromMin; }
    void SetFrom(engine::Vector3 v) { fromMin = fromMax = v; }
    engine::Vector3 to() const { return toMin; }
    void SetTo(engine::Vector3 v) { toMin = toMax = v; }

    engine::Vector3 fromMin, fromMax, toMin, toMax, toVal, fromVal;
    engine::Space space = engine::Space::Self;
    engine::Ref<engine::Transform> obj;

private:
    friend class Tween;
    CycleStart BeginCycle(bool forward, int cycle);
    bool Apply(StepContext& ctx, float eased);
    bool ApplyEnd(StepContext& ctx);
    void Write(engine::Vector3 position);
};

}  // namespace game
