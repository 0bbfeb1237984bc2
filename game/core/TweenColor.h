#pragma once
// Fades a material's main colour from its colour at the start of each cycle to a target drawn
// per channel from the bounds of the cycle's direction.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/core/Tween.h"

namespace game {

enum class CycleStart;

class TweenColor : public Tween {
public:
    TweenColor() = default;
    TweenColor(std::shared_ptr<engine::Material> material, const Easing* easing, engine::Color fromMin,
               engine::Color fromMax, engine::Color toMin, engine::Color toMax, float timeMin, float timeMax);

    engine::Routine Logic() override;

    engine::Color fromMin, fromMax, toMin, toMax;
    engine::Color to{0, 0, 0, 1};
    engine::Color from{0, 0, 0, 1};
    std::shared_ptr<engine::Material> material;

private:
    friend class Tween;
    CycleStart BeginCycle(bool forward, int cycle);
    bool Apply(StepContext& ctx, float eased);
    bool ApplyEnd(StepContext& ctx);
};

}  // namespace game
