/*
 * Keeps the current enemy both in cached fields and in the store, and each enemy's own values in
 * the store alone, under a prefix and the enemy's id.
 */
#include "game/core/save/PrefsEnemies.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {
using engine::PlayerPrefs;

void PrefsEnemies::SetEnemy(int enemyID, bool enemyType) {
    currentEnemyID = enemyID;
    currentEnemyType = enemyType ? 1 : 0;
    // Left unsaved here because the WriteInt below saves, so id and type go out in one save.
    PlayerPrefs::SetInt(ENEMY_ID_KEY, currentEnemyID);
    WriteInt(ENEMY_TYPE_KEY, currentEnemyType, true);
}

void PrefsEnemies::EnemyTimesUsed_sync(int enemyID, int& timesUsed, bool readOrSave, bool write) {
    const std::string key = Key(ENEMY_TIMES_USED_ID, enemyID);
    if (readOrSave) {
        timesUsed = PlayerPrefs::GetInt(key, timesUsed);
        return;
    }
    WriteInt(key, timesUsed, write);
}

int PrefsEnemies::EnemyLastMPackUsed_get(int enemyID) {
    // The default of -1 keeps an enemy with no recorded pack apart from one whose last pack was 0.
    return PlayerPrefs::GetInt(Key(ENEMY_LAST_MPACK_USED_ID, enemyID), -1);
}

void PrefsEnemies::EnemyLastMPackUsed_set(int enemyID, int currMissionPack, bool write) {
    WriteInt(Key(ENEMY_LAST_MPACK_USED_ID, enemyID), currMissionPack, write);
}

int PrefsEnemies::GetEnemyLevel(int enemyID) {
    return PlayerPrefs::GetInt(Key(ENEMY_LEVEL_KEY, enemyID), 0);
}

void PrefsEnemies::SetEnemyLevel(int enemyID, int enemyLevel) {
    WriteInt(Key(ENEMY_LEVEL_KEY, enemyID), enemyLevel, true);
}

}  // namespace game
