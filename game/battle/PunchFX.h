#pragma once
// The burst where the player's punch lands. Its authored place is also where the enemy's
// hit effects appear.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class PunchFX : public engine::Behaviour {
public:
    void Awake() override;

    // Every child system, inactive ones included.
    void Play();

    static inline engine::Ref<PunchFX> inst;
    engine::Ref<engine::Transform> transform;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
};

}  // namespace game
