/*
 * Lets the base class prepare, then chooses between two prop sets by asking EnemyController at
 * that moment.
 */
#include "game/battle/BackgroundCity.h"

#include "game/enemies/EnemyController.h"

namespace game {

void BackgroundCity::Prepare(bool setSkyboxParamsImmediately) {
    Background::Prepare(setSkyboxParamsImmediately);
    // With no EnemyController the normal props are shown.
    const bool ridodev = EnemyController::inst && EnemyController::inst->IsRidodev(nullptr);
    if (propsRidodev) propsRidodev->SetActive(ridodev);
    if (propsNormal) propsNormal->SetActive(!ridodev);
}

}  // namespace game
