#pragma once
// The enemy director. So far the roster lookup by id and the current enemy's numbers that the save store
// reads.
#include <vector>
#include "engine/scene/Behaviour.h"

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyType.h"

namespace game {

class EnemyController : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    // None for a negative id; else the special enemy, a regular enemy, a boss with that id, else the first
    // regular enemy.
    Enemy* GetEnemyByID(int enemyID) const;
    EnemyType currEnemyType() const;
    float getHealthTotal() const;
    // The current enemy's level damage multiplier times 0.4.
    float GetAverageDamageCurr() const;
    // The current boss's music start delay in seconds; 0 for other enemies.
    float getCurrEnemyMusicDelay() const;

    static inline EnemyController* inst = nullptr;
    std::vector<engine::Ref<Enemy>> enemies;
    std::vector<engine::Ref<Enemy>> bosses;
    engine::Ref<Enemy> specialEnemy;
    engine::Ref<Enemy> currEnemy;
};

}  // namespace game
