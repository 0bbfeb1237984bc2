#pragma once
// The save store's enemies: the one drawn for the next fight, and each enemy's level and use.
#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsEnemies : PrefsFamily {
    static void SetEnemy(int enemyID, bool enemyType);
    static bool GetEnemyType() { return currentEnemyType > 0; }
    // readOrSave: read the stored count into `timesUsed` (kept when none is stored), else store it.
    static void EnemyTimesUsed_sync(int enemyID, int& timesUsed, bool readOrSave, bool write);
    static int EnemyLastMPackUsed_get(int enemyID);
    static void EnemyLastMPackUsed_set(int enemyID, int currMissionPack, bool write);
    static int GetEnemyLevel(int enemyID);
    static void SetEnemyLevel(int enemyID, int enemyLevel);

    static inline int currentEnemyID = 0;
    static inline int currentEnemyType = 0;

    static constexpr const char* ENEMY_ID_KEY = "enm_3814";
    static constexpr const char* ENEMY_TYPE_KEY = "enm_3814_t";
    static constexpr const char* ENEMY_TIMES_USED_ID = "enm_d_";
    static constexpr const char* ENEMY_LAST_MPACK_USED_ID = "enmp_";
    static constexpr const char* ENEMY_LEVEL_KEY = "enm_x0uj4_";
};

}  // namespace game
