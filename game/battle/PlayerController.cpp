#include "game/battle/PlayerController.h"

#include "game/battle/GSt_levelLost.h"
#include "game/battle/GameManager.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void PlayerController::Init() {
    inst = this;
    inited = true;
    if (winPosDouble) winPosDouble->Init();
    if (playerCustomizer) playerCustomizer->Init();
}

void PlayerController::Prepare() {
    prepared = true;
    active = false;
    knockedOut = false;
    blocking = false;
    bodyHidden = false;
}

void PlayerController::GoActive() {
    active = true;
}

void PlayerController::HideBody() {
    bodyHidden = true;
}

void PlayerController::Tease() {
    ++teases;
}

void PlayerController::DealDamage(float damage, float /*damageMin*/, DamageType /*damageType*/) {
    if (knockedOut || damage <= 0.0f) return;
    if (!GameManager::inst || GameManager::inst->GetGameState() != GameStateType::ACTIVE) return;
    health -= damage;
    if (health > 0.0f) return;
    health = 0.0f;
    knockedOut = true;
    active = false;
    GameManager::inst->SetGameState(GSt_levelLost::inst);
}

void PlayerController::StartBlocking() {
    blocking = true;
}

void PlayerController::RequestReleaseAction() {
    blocking = false;
}

void PlayerController::Dodge(bool /*left*/) {}

void PlayerController::OnLvlComplete() {
    active = false;
}

void PlayerController::InterChallengeBattleWin() {
    attackIsPreparing = attackIsPerforming = false;
    attackPreparingTime = 0.0f;
    blocking = false;
}

void PlayerController::PrepareToNextChallengeBattle() {
    attackIsPreparing = attackIsPerforming = false;
    attackPreparingTime = 0.0f;
    blocking = false;
}

void PlayerController::Revive() {
    health = healthMax;
    knockedOut = false;
}

void PlayerController::Repair() {
    health = healthMax;
    knockedOut = false;
    PlayerPrefsController::playerRobotIsDamaged(false);
}

void PlayerController::Disable() {
    active = false;
    blocking = false;
}

float PlayerController::getHealthPercent() const {
    return healthMax > 0.0f ? health / healthMax : 0.0f;
}

float PlayerController::GetArmorPercent(bool /*fromTotal*/) const {
    return armorMax > 0.0f ? armor / armorMax : 0.0f;
}

float PlayerController::GetOneStrikeDamage() const {
    return oneStrikeDamage != 0.0f ? oneStrikeDamage : punchDamage;
}

void PlayerController::CalculateHealthArmorParams() {
    healthMax = health = healthMaxStd;
    armor = armorMax;
}

}  // namespace game
