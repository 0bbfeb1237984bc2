#pragma once
// The strike look the blades share: every trail below the weapon on for a second, the sparks
// stopped after 0.3 of it.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace game {

class MeleeWeapon;

struct SwordTrails {
    // Every trail below the weapon, inactive ones included, switched off.
    static void Collect(const MeleeWeapon& weapon, std::vector<engine::Ref<engine::TrailRenderer>>& trails);
    static TweenValue TrailTween(const std::vector<engine::Ref<engine::TrailRenderer>>& trails,
                                 const engine::Ref<engine::ParticleSystem>& sparks);
    static void SetEmitting(const std::vector<engine::Ref<engine::TrailRenderer>>& trails, bool on);
    static void Strike(const std::vector<engine::Ref<engine::TrailRenderer>>& trails,
                       const engine::Ref<engine::ParticleSystem>& sparks, TweenValue& tweenTrail);
};

}  // namespace game
