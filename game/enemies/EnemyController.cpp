#include "game/enemies/EnemyController.h"

#include "engine/scene/GameObject.h"
#include "game/battle/GSt_lvlComplete.h"
#include "game/battle/GameManager.h"
#include "game/enemies/EnemyModule.h"

namespace game {

void EnemyController::Init() {
    inst = this;
    inited = true;
    for (const engine::Ref<Enemy>& e : enemies)
        if (e) e->GetGameObject().SetActive(false);
    for (const engine::Ref<Enemy>& e : bosses)
        if (e) e->GetGameObject().SetActive(false);
}

void EnemyController::PrepareDefault() {
    currEnemy = enemies.empty() ? engine::Ref<Enemy>() : enemies.front();
    currHealth = getHealthTotal();
    appeared = false;
    knockedOut = false;
    behaviourAllowed = false;
    blocking = false;
    stunned = false;
}

void EnemyController::Appear() {
    if (!currEnemy) return;
    currEnemy->GetGameObject().SetActive(true);
    appeared = true;
}

void EnemyController::OnActivate() {
    behaviourAllowed = true;
}

void EnemyController::SetBehaviourAllowed(bool allowed) {
    behaviourAllowed = allowed;
}

void EnemyController::Tease() {
    ++teases;
}

void EnemyController::Strike(DamageType /*damageType*/) {}

void EnemyController::StartBlocking() {
    blocking = true;
}

void EnemyController::EndBlocking() {
    blocking = false;
}

void EnemyController::Stun() {
    if (currEnemy) stunned = true;
}

void EnemyController::DealDamage(float damage, bool /*projectile*/, float crit) {
    if (!currEnemy || knockedOut) return;
    if (!GameManager::inst || GameManager::inst->GetGameState() != GameStateType::ACTIVE) return;
    const float hit = crit > 0.0f ? crit : damage;
    currHealth -= hit;
    if (currHealth < 0.01f) currHealth = 0.0f;
    if (currHealth > 0.0f) return;
    knockedOut = true;
    behaviourAllowed = false;
    OnEnemyDefeated();
}

void EnemyController::OnEnemyDefeated() {
    // One enemy per fight so far, so the first beaten is the last.
    if (GameManager::inst) GameManager::inst->SetGameState(GSt_lvlComplete::inst);
}

void EnemyController::OnPlayerDefeated() {
    behaviourAllowed = false;
}

void EnemyController::OnLevelLost() {
    behaviourAllowed = false;
}

void EnemyController::Disable() {
    if (currEnemy) currEnemy->GetGameObject().SetActive(false);
    appeared = false;
    behaviourAllowed = false;
    blocking = false;
}

Enemy* EnemyController::GetEnemyByID(int enemyID) const {
    if (enemyID < 0) return nullptr;
    if (specialEnemy && specialEnemy->id == enemyID) return specialEnemy.Get();
    for (const engine::Ref<Enemy>& e : enemies)
        if (e && e->id == enemyID) return e.Get();
    for (const engine::Ref<Enemy>& e : bosses)
        if (e && e->id == enemyID) return e.Get();
    for (const engine::Ref<Enemy>& e : enemies)
        if (e) return e.Get();
    return nullptr;
}

EnemyType EnemyController::currEnemyType() const {
    return currEnemy ? currEnemy->enemyType : EnemyType::ORDINARY;
}

float EnemyController::getHealthTotal() const {
    return currEnemy ? currEnemy->healthTotal : 0.0f;
}

float EnemyController::getHealthPercent() const {
    const float total = getHealthTotal();
    return total > 0.0f ? currHealth / total : 0.0f;
}

float EnemyController::levelCompleteDelay() const {
    return currEnemy ? currEnemy->levelCompleteDelay : 0.0f;
}

float EnemyController::GetAverageDamageCurr() const {
    return currEnemy ? currEnemy->levelDamageMultiplier * 0.4f : 0.0f;
}

float EnemyController::getCurrEnemyMusicDelay() const {
    if (!currEnemy || currEnemy->enemyType != EnemyType::BOSS) return 0.0f;
    return currEnemy->musicStartDelay;
}

bool EnemyController::IsRidodev(const Enemy* enemy) const {
    if (!enemy) enemy = currEnemy.Get();
    return enemy && enemy == specialEnemy.Get();
}

engine::Transform* EnemyController::enemyCurrTransform() const {
    Enemy* enemy = currEnemy.Get();
    return enemy ? &enemy->GetTransform() : nullptr;
}

void EnemyController::UnhighlightModules(EnemyModule* except) {
    if (!currEnemy || !hasBodyParts) return;
    modulesScratch.clear();
    currEnemy->GetGameObject().GetComponentsInChildren(modulesScratch, true);
    for (EnemyModule* module : modulesScratch)
        if (module != except) module->Unhighlight();
}

bool EnemyController::hasHighlightedModules() {
    if (!currEnemy || !hasBodyParts) return false;
    modulesScratch.clear();
    currEnemy->GetGameObject().GetComponentsInChildren(modulesScratch, true);
    for (const EnemyModule* module : modulesScratch)
        if (module->highlighted) return true;
    return false;
}

}  // namespace game
