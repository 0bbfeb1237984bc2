#pragma once
// The gun socket of one of the robot's hands: holds the hand's gun and brings it from its hidden
// pose to its armed pose with one tween.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace game {

class WeaponFireAbstract;

class WeaponParent : public engine::Behaviour {
public:
    void Init(bool handRight);
    void SetWeapon(WeaponFireAbstract* newWeapon);
    void Prepare(bool checkSelected);
    void OnGoActive();
    // Raises the gun over timeArm; the gun's PreparedFire follows when it is up.
    void PrepareToFire();
    void Fire();
    void QuickLoad();
    void OnGameOver();
    void DisableWeapon();
    // Back to the hidden pose over timeDisarm.
    void Hide();
    bool hasWeapon() const { return static_cast<bool>(weapon); }

    engine::Ref<WeaponFireAbstract> weapon;
    bool handRight = false;
    float timeArm = 0.6667f;
    float timeDisarm = 0.4833f;
    TweenValue tweenArm;
    bool arming = false;
    std::function<void()> onArmComplete;
};

}  // namespace game
