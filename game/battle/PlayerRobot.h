#pragma once
// The player robot's model. So far only the hook of a finished fight.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace game {

class WeaponParent;

class PlayerRobot : public engine::Behaviour {
public:
    void Awake() override;

    void OnGameOver();

    static inline engine::Ref<PlayerRobot> inst;
    bool gameOver = false;

    // What the weapons and shields call of the robot view.
    void SetArmsShadowsEnabled(bool enabled);
    void OverrideHandScale(bool handRight, bool on, engine::Vector3 scale);
    void OverrideForearmScale(bool handRight, bool on, engine::Vector3 scale);
    engine::Vector3 GetHandBoneScale(bool handRight) const;
    engine::Vector3 GetForearmBoneScale(bool handRight) const;
    void SetHandVisible(bool handRight, bool visible);
    void SetArmLowerVisible(bool handRight, bool visible);
    void FirePrepared(WeaponParent* weaponParent);
    void StopAnimatingFire(bool handRight);
    void HideWeapon(bool handRight, bool instant);
    void PlayHandsElectroFX();
    void StopHandsElectroFX();
};

}  // namespace game
