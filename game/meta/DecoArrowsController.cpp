/*
 * Drives all the arrows from one repeating tween, each reading the same alpha curve a third of a
 * cycle from its neighbour.
 */
#include "game/meta/DecoArrowsController.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "game/meta/DecoArrow.h"

namespace game {

void DecoArrowsController::Init() {
    inst = this;
    constexpr float delays[] = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 0.0f, 1.0f / 3.0f, 2.0f / 3.0f};
    for (size_t i = 0; i < dArrows.size() && i < 6; ++i)
        if (DecoArrow* arrow = dArrows[i].Get()) arrow->Init(delays[i]);
    tween = TweenValue(3.0f, [this](float v) {
        for (const engine::Ref<DecoArrow>& ref : dArrows) {
            DecoArrow* arrow = ref.Get();
            if (!arrow || !arrow->img) continue;
            const float t = v + arrow->delay;
            // Dropping the whole part wraps the time into one cycle: 0.8 + 2/3 = 1.47 reads the
            // curve at 0.47.
            arrow->img->color.a = curve_alpha.Evaluate(t - std::floor(t));
        }
    });
    tween.looping = Tween::Looping::REPEAT;
}

}  // namespace game
