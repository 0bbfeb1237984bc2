#include "game/battle/MeleeHammer.h"

#include "engine/scene/GameObject.h"

namespace game {

void MeleeHammer::Init() {
    MeleeWeapon::Init();
    trail = GetComponentInChildren<engine::TrailRenderer>(true);
    if (trail) trail->emitting = false;
    // Its value drives nothing: it only times the trail.
    tweenTrail = TweenValue(0.5f, 0.0f, 1.0f, nullptr);
    tweenTrail.onComplete = [this] {
        if (trail) trail->emitting = false;
    };
}

void MeleeHammer::OnAttackStart() {
    tweenReload.Start();
    if (trail) trail->emitting = true;
    tweenTrail.Start();
}

}  // namespace game
