#pragma once
// The melee socket on one of the robot's hands: it holds that hand's melee weapon, takes it
// from the hand's equipment slot before a fight, and passes the strike's calls on to it. Every
// call on an empty socket does nothing.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class MeleeWeapon;

class MeleeWeaponParent : public engine::Behaviour {
public:
    void Init(bool handRight);
    // The weapon held so far is disabled; none empties the socket.
    void SetWeapon(MeleeWeapon* newWeapon);
    // checkSelected: take the weapon of this hand's slot first (a two-handed item leaves the
    // left socket empty).
    void Prepare(bool checkSelected);
    void OnGoActive();
    void OnAttackPrepare();
    // True when a weapon takes the strike and reloads itself.
    bool OnAttackStart();
    void OnAttack();
    void OnAttackBroken();
    void DisableWeapon();
    float GetSplashRadius() const;
    // True, with the weapon's manual scale, when the held weapon overrides the hand's scale.
    bool GetOverridenHandScale(engine::Vector3& scale) const;

    bool hasWeapon() const { return static_cast<bool>(weapon); }

    engine::Ref<engine::Transform> transform;
    engine::Ref<MeleeWeapon> weapon;
    bool handRight = false;
};

}  // namespace game
