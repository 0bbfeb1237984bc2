/*
 * Swaps the robot's own hand and lower arm for the gauntlet and back again. Prepare hides those
 * parts on the chosen side and remembers that side; Disable shows them on the remembered side and
 * returns the object to the weapon pool. Both skip the robot steps when no player controller or
 * robot exists.
 */
#include "game/battle/MeleeSpikesGauntlet.h"

#include "engine/scene/GameObject.h"
#include "game/battle/MeleeWeaponParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/WeaponPool.h"

namespace game {

void MeleeSpikesGauntlet::Prepare(bool handRight, MeleeWeaponParent* parent) {
    GetGameObject().SetActive(true);
    relatedMeleeWeaponParent = parent;
    // Disable takes no side, so it relies on this value to give back the right hand and arm.
    armedToHandRight = handRight;
    SetHandRenderersEnabled(true);
    visible = true;
    tweenOutline.Start();
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
        robot->SetHandVisible(handRight, false);
        robot->SetArmLowerVisible(handRight, false);
        robot->OverrideHandScale(handRight, true, manualHandScale);
    }
}

void MeleeSpikesGauntlet::Disable() {
    GetGameObject().SetActive(false);
    // Without a pool parent the gauntlet stays where it is attached, merely inactive.
    if (engine::Transform* pool = WeaponPool::Parent()) GetTransform().SetParent(pool);
    stickPosToMeleeParent = false;
    SetHandRenderersEnabled(false);
    visible = false;
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
        robot->SetHandVisible(armedToHandRight, true);
        robot->SetArmLowerVisible(armedToHandRight, true);
    }
}

}  // namespace game
