/*
 * Publishes the robot model through inst when it wakes and remembers in gameOver that the fight
 * has finished. The calls that weapons and shields make on the view change nothing here.
 */
#include "game/battle/PlayerRobot.h"

namespace game {

void PlayerRobot::Awake() {
    inst = this;
}

void PlayerRobot::OnGameOver() {
    gameOver = true;
}

void PlayerRobot::SetArmsShadowsEnabled(bool /*enabled*/) {}
void PlayerRobot::OverrideHandScale(bool /*handRight*/, bool /*on*/, engine::Vector3 /*scale*/) {}
void PlayerRobot::OverrideForearmScale(bool /*handRight*/, bool /*on*/, engine::Vector3 /*scale*/) {}
// Both scale getters answer one on each axis, whatever was passed to the override methods, so
// multiplying by the result has no effect.
engine::Vector3 PlayerRobot::GetHandBoneScale(bool /*handRight*/) const {
    return engine::Vector3::One();
}
engine::Vector3 PlayerRobot::GetForearmBoneScale(bool /*handRight*/) const {
    return engine::Vector3::One();
}
void PlayerRobot::SetHandVisible(bool /*handRight*/, bool /*visible*/) {}
void PlayerRobot::SetArmLowerVisible(bool /*handRight*/, bool /*visible*/) {}
void PlayerRobot::FirePrepared(WeaponParent* /*weaponParent*/) {}
void PlayerRobot::StopAnimatingFire(bool /*handRight*/) {}
void PlayerRobot::HideWeapon(bool /*handRight*/, bool /*instant*/) {}
void PlayerRobot::PlayHandsElectroFX() {}
void PlayerRobot::StopHandsElectroFX() {}

}  // namespace game
