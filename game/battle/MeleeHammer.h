#pragma once
// A melee weapon that leaves a trail for a second after each strike; the axe shares it.
#include "engine/audio/AudioClip.h"
#include "engine/render/TrailRenderer.h"
#include "game/battle/MeleeWeapon.h"

namespace game {

class MeleeHammer : public MeleeWeapon {
public:
    void Init() override;
    void OnAttackStart() override;

    engine::Ref<engine::TrailRenderer> trail;
    TweenValue tweenTrail;
};

}  // namespace game
