#pragma once
// The two-handed sword: it always takes the right hand and empties the left one; aimed, struck
// and trailed like the one-handed sword.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/battle/MeleeWeapon.h"

namespace game {

class MeleeSwordBig : public MeleeWeapon {
public:
    void Init() override;
    // 1.2 times a strike's damage: the swing reaches more than its numbers say.
    float GetOneStrikeDamage() override;
    void SelectThisEquip() override;
    void Unselect() override;
    void OnGoActive() override;
    void OnAttackPrepare() override;
    void OnAttackStart() override;
    void OnAttackBroken() override;

    std::vector<engine::Ref<engine::TrailRenderer>> trails;
    engine::Ref<engine::ParticleSystem> particleSparks;
    engine::AudioClipRef bladeSound;
    TweenValue tweenTrail;
};

}  // namespace game
