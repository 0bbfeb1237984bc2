/*
 * Plugs a material's colour into the shared kind step: BeginCycle fixes the two ends of the fade,
 * Apply blends between them and ApplyEnd writes the target itself. An empty material makes
 * BeginCycle report TargetGone, which turns the tween off without calling onComplete.
 */
#include "game/core/TweenColor.h"

#include <utility>

#include "game/core/TweenKindStep.h"

namespace game {

namespace {
engine::Color RandomColor(engine::Color a, engine::Color b) {
    return {Tween::RandomRange(a.r, b.r), Tween::RandomRange(a.g, b.g), Tween::RandomRange(a.b, b.b),
            Tween::RandomRange(a.a, b.a)};
}
}  // namespace

TweenColor::TweenColor(std::shared_ptr<engine::Material> material, const Easing* easing,
                       engine::Color fromMin, engine::Color fromMax, engine::Color toMin, engine::Color toMax,
                       float timeMin, float timeMax)
    : fromMin(fromMin), fromMax(fromMax), toMin(toMin), toMax(toMax), material(std::move(material)) {
    this->easing = easing;
    this->timeMin = timeMin;
    this->timeMax = timeMax;
}

engine::Routine TweenColor::Logic() {
    return RunKind<TweenColor>();
}

CycleStart TweenColor::BeginCycle(bool forward, int) {
    if (!material) return CycleStart::TargetGone;
    // Starting from the live colour lets a restart in mid-fade go on without a jump.
    from = material->color;
    to = forward ? RandomColor(toMin, toMax) : RandomColor(fromMin, fromMax);
    return CycleStart::Ready;
}

bool TweenColor::Apply(StepContext&, float eased) {
    // Unclamped, so an easing may overshoot: from 0.2 to 0.8, an eased 1.1 gives 0.86.
    if (material) material->color = engine::Color::LerpUnclamped(from, to, eased);
    return true;
}

bool TweenColor::ApplyEnd(StepContext&) {
    if (material) material->color = to;
    return true;
}

}  // namespace game
