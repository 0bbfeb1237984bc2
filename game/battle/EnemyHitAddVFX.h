#pragma once
// The shards and sparks of a hit on an enemy. So far only the mode of the last hit shown.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class EnemyHitAddVFX : public engine::Behaviour {
public:
    void Awake() override { inst = this; }

    // mode: the strongest body-part hit code of the blow.
    void Play(engine::Vector3 /*pos*/, float /*damage*/, const engine::Gradient& /*gradient*/, uint8_t mode) {
        lastMode = mode;
        ++plays;
    }

    static inline engine::Ref<EnemyHitAddVFX> inst;
    uint8_t lastMode = 0;
    int plays = 0;
};

}  // namespace game
