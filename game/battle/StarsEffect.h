#pragma once
// Stars orbiting over an enemy's head: each carrier turns at its own speed (half of them the
// other way) and the effect follows its target. Base of the knock-out and stun stars, which
// differ only in when the stars start and how long they follow.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class StarsEffect : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Particles stopped and cleared, following off.
    void Stop();

    std::vector<engine::Ref<engine::Transform>> parents;  // authored carriers
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<float> speeds;  // degrees per second, one per carrier
    float speedMin = 360.0f;
    float speedMax = 420.0f;
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 targetOffset;
    bool active = false;

    static constexpr float followRate = 3.0f;  // fraction of the way per second

protected:
    // Places the effect on the target, draws the speeds and plays the stars.
    void StartStars(engine::Transform* target, engine::Vector3 offset);
};

}  // namespace game
