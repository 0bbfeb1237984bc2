/*
 * Moves itself to the hit point first, then plays the burst chosen by `big`, if it is assigned.
 */
#include "game/battle/SparksPE.h"

namespace game {

void SparksPE::Awake() {
    inst = this;
    transform = &GetTransform();
}

void SparksPE::PLayOneBurst(engine::Vector3 pos, bool big) {
    GetTransform().SetPosition(pos);
    const engine::Ref<engine::ParticleSystem>& burst = big ? sparksBurstBig : sparksBurstSmall;
    if (burst) burst->Play(false);
}

}  // namespace game
