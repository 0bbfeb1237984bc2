/*
 * Switches a weapon's trails and sparks on for a strike and lets a tween switch them off again.
 * Collect fills the list, TrailTween builds the tween over that list, and Strike starts
 * everything; the trails go off when the tween completes.
 */
#include "game/battle/SwordTrails.h"

#include "engine/scene/GameObject.h"
#include "game/battle/MeleeWeapon.h"

namespace game {

void SwordTrails::Collect(const MeleeWeapon& weapon,
                          std::vector<engine::Ref<engine::TrailRenderer>>& trails) {
    std::vector<engine::TrailRenderer*> found;
    weapon.GetGameObject().GetComponentsInChildren(found, true);
    trails.assign(found.begin(), found.end());
    SetEmitting(trails, false);
}

TweenValue SwordTrails::TrailTween(const std::vector<engine::Ref<engine::TrailRenderer>>& trails,
                                   const engine::Ref<engine::ParticleSystem>& sparks) {
    TweenValue tween(0.5f, 0.0f, 1.0f, nullptr);
    // Both callbacks hold references, not copies: the caller's list and sparks must stay where
    // they are for as long as the tween is used.
    tween.onComplete = [&trails] { SetEmitting(trails, false); };
    tween.tweenEvents.emplace_back(
        [&sparks] {
            if (sparks) sparks->Stop();
        },
        0.3f);
    return tween;
}

void SwordTrails::SetEmitting(const std::vector<engine::Ref<engine::TrailRenderer>>& trails, bool on) {
    for (const auto& trail : trails)
        if (trail) trail->emitting = on;
}

void SwordTrails::Strike(const std::vector<engine::Ref<engine::TrailRenderer>>& trails,
                         const engine::Ref<engine::ParticleSystem>& sparks, TweenValue& tweenTrail) {
    SetEmitting(trails, true);
    tweenTrail.Start();
    if (sparks) sparks->Play();
}

}  // namespace game
