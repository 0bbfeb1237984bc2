/*
 * Trades the robot's hand and forearm look for the gun's and back again. Both methods run the base
 * first and then read armedToHandRight, so Disable restores the side the gun was put on.
 */
#include "game/enemies/league/EnemyPlayerForearmGun.h"

#include "game/enemies/league/PlayerEnemy.h"

namespace game {

void EnemyPlayerForearmGun::Enable(bool handRight) {
    EnemyWeaponAbstract::Enable(handRight);
    if (PlayerEnemy* robot = PlayerEnemy::inst.Get()) {
        robot->SetHandVisible(armedToHandRight, false);
        robot->OverrideForearmScale(armedToHandRight, true, forearmMinimizedBoneScale);
    }
}

void EnemyPlayerForearmGun::Disable() {
    EnemyWeaponAbstract::Disable();
    if (PlayerEnemy* robot = PlayerEnemy::inst.Get()) {
        robot->SetHandVisible(armedToHandRight, true);
        robot->OverrideForearmScale(armedToHandRight, false, engine::Vector3::One());
    }
}

}  // namespace game
