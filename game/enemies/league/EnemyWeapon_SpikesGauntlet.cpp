/*
 * Worn or taken off through Dress, which switches the gauntlet's meshes and the robot's own parts
 * in opposite senses.
 */
#include "game/enemies/league/EnemyWeapon_SpikesGauntlet.h"

#include "engine/scene/GameObject.h"
#include "game/enemies/league/PlayerEnemy.h"

namespace game {

void EnemyWeapon_SpikesGauntlet::Enable(bool handRight) {
    // Skips the melee Enable, which would pass on the right hand whatever was asked; the trails
    // are therefore cleared here.
    EnemyWeaponAbstract::Enable(handRight);
    SetTrails(false);
    Dress(true);
}

void EnemyWeapon_SpikesGauntlet::Disable() {
    EnemyPlayerMeleeWeapon::Disable();
    Dress(false);
}

void EnemyWeapon_SpikesGauntlet::Dress(bool on) {
    const bool right = armedToHandRight;
    for (const engine::Ref<engine::GameObject>& mesh : right ? smrsR : smrsL)
        if (mesh) mesh->SetActive(on);
    if (PlayerEnemy* robot = PlayerEnemy::inst.Get()) {
        robot->SetHandVisible(right, !on);
        robot->SetArmLowerVisible(right, !on);
        robot->OverrideHandScale(right, on, manualHandScale);
    }
}

}  // namespace game
