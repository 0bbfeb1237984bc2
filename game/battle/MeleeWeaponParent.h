#pragma once
// The melee socket of one of the robot's hands: holds the hand's melee weapon and passes the
// robot's calls on to it. Without a weapon its calls do nothing.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class MeleeWeapon;

class MeleeWeaponParent : public engine::Behaviour {
public:
    void Init(bool handRight);
    // The weapon held so far is disabled; the new one (or none) is prepared at once.
    void SetWeapon(MeleeWeapon* newWeapon);
    // checkSelected: takes the melee weapon of this hand's slot first; a two-handed weapon in the
    // left-hand slot leaves the left socket empty.
    void Prepare(bool checkSelected);
    void OnGoActive();
    void OnAttackPrepare();
    // False without a weapon: the controller runs the bare-hand reload.
    bool OnAttackStart();
    void OnAttack();
    void OnAttackBroken();
    void DisableWeapon();
    float GetSplashRadius() const;
    bool GetOverridenHandScale(engine::Vector3& scale) const;
    bool hasWeapon() const { return static_cast<bool>(weapon); }

    engine::Ref<MeleeWeapon> weapon;
    bool handRight = false;
};

}  // namespace game
