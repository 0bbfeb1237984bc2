#pragma once
// The extra hit effect on the enemy: shards sized by the damage, at most one burst per 0.3 s
// of real time, plus sparks and nuts when a body part is hit or broken. Hit codes: 0 none,
// 1 and 2 a part hit, 3 and 4 a part broken; 2 counts as the largest damage.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class SparksPE;

class EnemyHitAddVFX : public engine::Behaviour {
public:
    void Awake() override;

    void Play(engine::Vector3 pos, float damage, const engine::Gradient& damageColorGradient, uint8_t mode);

    static inline engine::Ref<EnemyHitAddVFX> inst;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::ParticleSystem> peShards;  // on this object
    engine::Ref<SparksPE> sparks;
    engine::Ref<engine::ParticleSystem> peNuts;
    engine::Ref<engine::Transform> peNutsTransform;
    engine::Vector3 scaleMin{0.85f, 0.85f, 0.85f};
    engine::Vector3 scaleMax{1.25f, 1.25f, 1.25f};
    engine::Vector3 scaleDiff;
    float estDamageMin = 0.1f;
    float estDamageMax = 0.5f;
    float estDamageDiff = 0.0f;
    engine::Vector2 startSizeFrom{0.02f, 0.1f};  // (low, high) of the start size at the smallest damage
    engine::Vector2 startSizeTo{0.02f, 0.1f};    // at the largest
    engine::Vector2 startSizeDiff;
    float lastTimePlayed = 0.0f;  // real time of the last shard burst

    static constexpr float shardsMinDelay = 0.3f;
};

}  // namespace game
