#pragma once
// Turns an object's Euler angles (local by default, or world). The first cycle starts from
// `from`, every later one from the previous cycle's target, so a looping turn never jumps
// back to wherever the object was left by someone else.
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/Tween.h"

namespace game {

enum class CycleStart;

class TweenRotate : public Tween {
public:
    TweenRotate() = default;
    TweenRotate(engine::GameObject* obj, const Easing* easing, engine::Vector3 from, engine::Vector3 fromMin,
                engine::Vector3 fromMax, engine::Vector3 toMin, engine::Vector3 toMax, float timeMin,
                float timeMax);

    engine::Routine Logic() override;

    engine::Vector3 from, fromMin, fromMax, toMin, toMax, lastRotation, to;
    engine::Space space = engine::Space::Self;
    engine::Ref<engine::GameObject> obj;

private:
    friend class Tween;
    CycleStart BeginCycle(bool forward, int cycle);
    bool Apply(StepContext& ctx, float eased);
    bool ApplyEnd(StepContext& ctx);
    void Write(engine::Vector3 angles);
};

}  // namespace game
