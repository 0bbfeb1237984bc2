#pragma once
// A one-handed sword with its own skinned blade: strikes are aimed by rolling the robot's
// holder, leave trails and sparks, and the blade opens as a demonstration when equipped.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "game/battle/MeleeWeapon.h"

namespace game {

class MeleeSword0 : public MeleeWeapon {
public:
    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;
    void OnGoActive() override;
    void OnAttackPrepare() override;
    void Prepare(bool handRight, MeleeWeaponParent* parent) override;
    void SetVisible(bool v) override;
    void OnAttackStart() override;
    void OnAttackBroken() override;

    engine::Ref<engine::SkinnedMeshRenderer> smr;
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
    engine::Ref<engine::ParticleSystem> particleSparks;
    engine::AudioClipRef bladeSound;
    TweenValue tweenTrail;
    TweenValue tweenDemo;

private:
    void SetBlend(float weight);
    engine::Routine Demonstration();
};

}  // namespace game
