#pragma once
// The loot-reveal grid. So far only its authored overshooting curve, which the total-damage
// badge of the inventory also slides in with.
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class GridLootCollector : public engine::Behaviour {
public:
    void Awake() override;

    static void ResetStatics();

    static inline engine::Ref<GridLootCollector> inst;
    engine::AnimationCurve curve_outBack;  // 0 to 1, overshooting on the way
};

}  // namespace game
