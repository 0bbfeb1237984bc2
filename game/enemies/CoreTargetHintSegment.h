#pragma once
// One piece of the core-boosted marker; the marker's hop moves every piece along its own offset.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class CoreTargetHintSegment : public engine::Behaviour {
public:
    void Init();
    // val: the hop curve's value at this step.
    void OnHopUpdate(float val);

    engine::Ref<engine::Transform> transform;
    engine::Vector3 posDiff;  // the piece's offset at the top of the hop, before the 0.125 scale
};

}  // namespace game
