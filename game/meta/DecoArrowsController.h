#pragma once
// The six arrows of the medal tournament's header, which run one after another in a 3 s cycle
// while the tournament screen shows. The screen never shows in this game, so the cycle is set
// up and never started.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace game {

class DecoArrow;

class DecoArrowsController : public engine::Behaviour {
public:
    void Init();

    static inline engine::Ref<DecoArrowsController> inst;
    std::vector<engine::Ref<DecoArrow>> dArrows;
    engine::AnimationCurve curve_alpha;
    TweenValue tween;
};

}  // namespace game
