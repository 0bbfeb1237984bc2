/*
 * StartStars places the effect and gives each carrier a speed, and Update then turns the carriers
 * and trails the target. Update waits for `active`, which StartStars does not set, so whoever
 * starts the stars must turn it on. Stop clears it again.
 */
#include "game/battle/StarsEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void StarsEffect::Awake() {
    particles.clear();
    for (engine::ParticleSystem* ps : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        particles.emplace_back(ps);
    speeds.assign(parents.size(), 0.0f);
}

void StarsEffect::StartStars(engine::Transform* target, engine::Vector3 offset) {
    targetTransform = target;
    targetOffset = offset;
    if (target) GetTransform().SetPosition(target->Position() + offset);
    speeds.resize(parents.size());
    for (size_t i = 0; i < parents.size(); ++i) {
        float speed = engine::Random::Range(speedMin, speedMax);
        // Even whole degrees turn the other way, so neighbouring carriers cross.
        if (static_cast<long>(std::floor(speed)) % 2 == 0) speed = -speed;
        speeds[i] = speed;
        if (i < particles.size() && particles[i]) particles[i]->Play(false);
    }
}

void StarsEffect::Update() {
    if (!active) return;
    const float dt = engine::Time::DeltaTime();
    for (size_t i = 0; i < parents.size() && i < speeds.size(); ++i)
        if (parents[i]) parents[i]->Rotate({0.0f, speeds[i] * dt, 0.0f});
    if (!targetTransform) return;
    engine::Transform& self = GetTransform();
    const engine::Vector3 goal = targetTransform->Position() + targetOffset;
    // A 0.02 s frame covers 0.06 of the remaining gap. The clamp keeps a frame longer than a third
    // of a second from overshooting the goal.
    self.SetPosition(engine::Vector3::Lerp(self.Position(), goal, std::clamp(followRate * dt, 0.0f, 1.0f)));
}

void StarsEffect::Stop() {
    StopAllRoutines();
    for (const engine::Ref<engine::ParticleSystem>& ps : particles) {
        if (!ps) continue;
        ps->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->Clear(false);
    }
    active = false;
}

}  // namespace game
