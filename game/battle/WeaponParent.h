#pragma once
// The gun socket on one of the robot's hands: it holds that hand's gun, takes it from the hand's
// equipment slot before a fight, and raises it to its armed pose with a tween before a shot
// (the robot hears when the gun is armed). Every call on an empty socket does nothing.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class Transform;
}

namespace game {

class WeaponFireAbstract;

class WeaponParent : public engine::Behaviour {
public:
    void Init(bool handRight);
    // The gun held so far is disabled; none also lifts the hand's bone overrides.
    void SetWeapon(WeaponFireAbstract* newWeapon);
    // checkSelected: take the gun of this hand's slot first (a two-handed item leaves the left
    // socket empty).
    void Prepare(bool checkSelected);
    // The fight starts with the gun hidden.
    void OnGoActive();
    void PrepareToFire();
    void Fire();
    void QuickLoad();
    void OnGameOver();
    void DisableWeapon();
    // Back to the hidden pose, without the arming's completion.
    void Hide();

    bool hasWeapon() const { return static_cast<bool>(weapon); }

    engine::Ref<engine::Transform> transform;
    engine::Ref<WeaponFireAbstract> weapon;
    bool handRight = false;
    float timeArm = 2.0f / 3.0f;
    float timeDisarm = 29.0f / 60.0f;
    TweenValue tweenArm;
    bool arming = false;
    std::function<void()> onArmComplete;
};

}  // namespace game
