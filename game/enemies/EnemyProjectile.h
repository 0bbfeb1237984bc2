#pragma once
// A projectile a monster throws or spits: it appears at the muzzle, flies straight to the
// point where the player robot is hit in its flight time, calls its owner back there and hides.
// Shooting again restarts the flight; nothing else stops one.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class EnemyProjectile : public engine::Behaviour {
public:
    // Once, from the owning monster's Init; the projectile starts hidden.
    void Init(std::function<void()> onHit, float flyTime);
    void Shoot(float delay);

    // The world point where the player robot is hit.
    static constexpr engine::Vector3 playerHitPoint{0.0f, 2.75f, 0.0f};

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Transform> muzzleTransform;
    engine::Ref<engine::ParticleSystem> muzzleFX;
    engine::AudioClipRef shootSound;
    float shootSoundVol = 1.0f;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    TweenValue tweenFly;

private:
    void Launch();
    std::function<void()> onHit;
};

}  // namespace game
