#include "game/battle/PlayerController.h"

namespace game {

void PlayerController::Awake() {
    inst = this;
}

void PlayerController::OnDestroy() {
    if (inst == this) inst = nullptr;
}

float PlayerController::GetOneStrikeDamage() const {
    return oneStrikeDamage != 0.0f ? oneStrikeDamage : punchDamage;
}

void PlayerController::CalculateHealthArmorParams() {
    healthMax = health = healthMaxStd;
}

}  // namespace game
