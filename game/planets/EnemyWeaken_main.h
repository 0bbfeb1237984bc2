#pragma once
// The enemy-weaken button of the planet map. So far only its authored show curve, which the
// core-boosted marker shares.
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class EnemyWeaken_main : public engine::Behaviour {
public:
    void Awake() override;

    static inline engine::Ref<EnemyWeaken_main> inst;
    engine::AnimationCurve curve_outBack_showHide;  // over 0..1, overshooting 1 before it settles
};

}  // namespace game
