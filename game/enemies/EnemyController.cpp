#include "game/enemies/EnemyController.h"

namespace game {

void EnemyController::Awake() {
    inst = this;
}

void EnemyController::OnDestroy() {
    if (inst == this) inst = nullptr;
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

float EnemyController::GetAverageDamageCurr() const {
    return currEnemy ? currEnemy->levelDamageMultiplier * 0.4f : 0.0f;
}

float EnemyController::getCurrEnemyMusicDelay() const {
    if (!currEnemy || currEnemy->enemyType != EnemyType::BOSS) return 0.0f;
    return currEnemy->musicStartDelay;
}

}  // namespace game
