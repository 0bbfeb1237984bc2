/*
 * Each setter updates a static cached field and then the stored entry under its key, so code
 * reading the field sees the new value at once without asking the store. LevelComplete is the one
 * that changes several entries together, including the current enemy kept by PrefsEnemies.
 */
#include "game/core/save/PrefsProgress.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/save/PrefsEnemies.h"

namespace game {
using engine::PlayerPrefs;

void PrefsProgress::LevelComplete() {
    // All three entries are set before the single Save at the end. Finishing level 4 after 3
    // attempts leaves level 5, attempts 0 and enemy -1.
    level = SaturatingAdd(level, 1);
    PlayerPrefs::SetInt(LEVEL_KEY, level);
    lvlAttempts = 0;
    PlayerPrefs::SetInt(LVL_ATTEMPTS_KEY, 0);
    PrefsEnemies::currentEnemyID = -1;
    PlayerPrefs::SetInt(PrefsEnemies::ENEMY_ID_KEY, -1);
    PlayerPrefs::Save();
}

void PrefsProgress::AddLvlAttemptsCount() {
    lvlAttempts = SaturatingAdd(lvlAttempts, 1);
    WriteInt(LVL_ATTEMPTS_KEY, lvlAttempts, true);
}

void PrefsProgress::SetCurrLocationID(int locID) {
    currLocationID = locID;
    WriteInt(CURR_LOC_ID_KEY, locID, true);
}

void PrefsProgress::SetNextLocationSteps(int steps) {
    nextLocationSteps = steps;
    WriteInt(NEXT_LOC_STEPS_KEY, steps, true);
}

void PrefsProgress::playerRobotIsDamaged(bool damaged) {
    playerRobotIsDamaged_ = damaged ? 1 : 0;
    WriteInt(PLAYER_BROKEN_KEY, playerRobotIsDamaged_, true);
}

void PrefsProgress::upgradeWeakenBonus(float value) {
    upgradeWeakenBonus_ = value;
    PlayerPrefs::SetFloat(UPGRADE_WEAKEN_BONUS_KEY, value);
    PlayerPrefs::Save();
}

void PrefsProgress::levelsCountSincePrevWinrateCheck(int value) {
    levelsCountSincePrevWinrateCheck_ = value;
    WriteInt(LEVELS_COUNT_SINCE_PREV_WINRATECHECK_KEY, value, true);
}

void PrefsProgress::winrateMultiplierType(WinRateMultiplierType value) {
    winrateMultiplierType_ = value;
    // The enum goes in as its int, so SUPER_LOW is written as -1 and code loading this key must
    // accept a negative value.
    WriteInt(WINRATE_MULTIPLIER_KEY, I(value), true);
}

void PrefsProgress::winrateFailsCount(int value) {
    winrateFailsCount_ = value;
    WriteInt(WINRATE_FAILS_COUNT_KEY, value, true);
}

}  // namespace game
