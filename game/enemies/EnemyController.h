#pragma once
// The enemy director: the roster, the current enemy and its side of the fight. So far the
// least fight: the current enemy arrives, takes damage to its health and, beaten, ends the
// level; the roster lookup by id and the current enemy's numbers that the save store reads.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/enemies/DamageType.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyType.h"

namespace game {
class EnemyModule;
}

namespace game {

class EnemyController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up: every enemy of the roster starts hidden.
    void Init();
    // Chooses and prepares the enemy of an ordinary level: the first of the roster so far.
    void PrepareDefault();
    // The current enemy arrives in the arena.
    void Appear();
    // The current enemy's fight starts; also after a revive.
    void OnActivate();
    void SetBehaviourAllowed(bool allowed);
    void Tease();
    void Strike(DamageType damageType);
    void StartBlocking();
    void EndBlocking();
    // A perfect block stuns the current enemy.
    void Stun();
    // Ignored unless the game is ACTIVE and the enemy is not knocked out. A crit above 0
    // replaces the damage. Health below 0.01 counts as 0, which knocks the enemy out.
    void DealDamage(float damage, bool projectile, float crit);
    // The current enemy is beaten; the last one of the fight ends the level.
    void OnEnemyDefeated();
    void OnPlayerDefeated();
    void OnLevelLost();
    void Disable();

    // None for a negative id; else the special enemy, a regular enemy, a boss with that id, else the first
    // regular enemy.
    Enemy* GetEnemyByID(int enemyID) const;
    EnemyType currEnemyType() const;
    // True for the special monster; none asks about the current enemy.
    bool IsRidodev(const Enemy* enemy) const;
    // The current enemy's transform; none without a current enemy.
    engine::Transform* enemyCurrTransform() const;
    // The current enemy is the league's robot opponent.
    bool isPlayerEnemy() const { return currEnemyType() == EnemyType::PVP; }
    float getHealthTotal() const;
    float getHealthPercent() const;
    float levelCompleteDelay() const;
    // The current enemy's level damage multiplier times 0.4.
    float GetAverageDamageCurr() const;
    // The current boss's music start delay in seconds; 0 for other enemies.
    float getCurrEnemyMusicDelay() const;

    static inline engine::Ref<EnemyController> inst;
    std::vector<engine::Ref<Enemy>> enemies;
    std::vector<engine::Ref<Enemy>> bosses;
    engine::Ref<Enemy> specialEnemy;
    engine::Ref<Enemy> currEnemy;
    bool inited = false;
    float currHealth = 0.0f;
    bool appeared = false;
    bool behaviourAllowed = false;
    bool knockedOut = false;
    bool blocking = false;
    bool stunned = false;
    int teases = 0;

    // Body parts of the current enemy that the aim marks for the next hit.
    bool hasBodyParts = false;
    // Every body part of the current enemy but `except` (none: all) loses its highlight.
    void UnhighlightModules(EnemyModule* except);
    bool hasHighlightedModules();
    std::vector<EnemyModule*> modulesScratch;  // capacity kept, so the per-frame walk allocates nothing
};

}  // namespace game
