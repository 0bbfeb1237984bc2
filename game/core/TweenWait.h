#pragma once
// A tween that drives nothing: it waits its cycles out and calls onUpdate at every active
// step, for owners that want a timed tick with the tween's start, delay and repeat rules.
#include <functional>

#include "game/core/Tween.h"

namespace game {

enum class CycleStart;

class TweenWait : public Tween {
public:
    TweenWait() = default;
    TweenWait(float timeMin, float timeMax);

    engine::Routine Logic() override;

    std::function<void()> onUpdate;

private:
    friend class Tween;
    CycleStart BeginCycle(bool forward, int cycle);
    bool Apply(StepContext& ctx, float eased);
    bool ApplyEnd(StepContext& ctx) { return Apply(ctx, 1.0f); }
};

}  // namespace game
