#pragma once
// The stars over a stunned enemy. So far only where it was last asked to play.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class StunnedEffect : public engine::Behaviour {
public:
    void Awake() override { inst = this; }

    void Play(engine::Transform* targetTransform, engine::Vector3 targetOffset) {
        target = targetTransform;
        offset = targetOffset;
        ++plays;
    }

    static inline engine::Ref<StunnedEffect> inst;
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    int plays = 0;
};

}  // namespace game
