#pragma once
// The save store's campaign progress: the level and its attempts, the place on the road, the
// robot's damage and the win-rate balancing between levels.
#include "game/core/save/PrefsFamily.h"
#include "game/core/save/WinRateMultiplierType.h"

namespace game {

struct PrefsProgress : PrefsFamily {
    // Also clears the current enemy, so the next level draws its own.
    static void LevelComplete();
    static void AddLvlAttemptsCount();
    static void SetCurrLocationID(int locID);
    static void SetNextLocationSteps(int steps);

    // Properties over cached fields.
    static bool playerRobotIsDamaged() { return playerRobotIsDamaged_ > 0; }
    static void playerRobotIsDamaged(bool damaged);
    static float upgradeWeakenBonus() { return upgradeWeakenBonus_; }
    static void upgradeWeakenBonus(float value);
    static int levelsCountSincePrevWinrateCheck() { return levelsCountSincePrevWinrateCheck_; }
    static void levelsCountSincePrevWinrateCheck(int value);
    static WinRateMultiplierType winrateMultiplierType() { return winrateMultiplierType_; }
    static void winrateMultiplierType(WinRateMultiplierType value);
    static int winrateFailsCount() { return winrateFailsCount_; }
    static void winrateFailsCount(int value);

    static inline int level = 0;
    static inline int lvlAttempts = 0;
    static inline int currLocationID = 0;
    static inline int nextLocationSteps = 0;
    static inline int playerRobotIsDamaged_ = 0;
    static inline float upgradeWeakenBonus_ = 0.0f;
    static inline int levelsCountSincePrevWinrateCheck_ = 0;
    static inline WinRateMultiplierType winrateMultiplierType_ = WinRateMultiplierType::NORMAL;
    static inline int winrateFailsCount_ = 0;

    static constexpr const char* LEVEL_KEY = "s_id008";
    static constexpr const char* LVL_ATTEMPTS_KEY = "s_id0018";
    static constexpr const char* CURR_LOC_ID_KEY = "lc_95681";
    static constexpr const char* NEXT_LOC_STEPS_KEY = "lc_17404";
    static constexpr const char* PLAYER_BROKEN_KEY = "plr_03314";
    static constexpr const char* UPGRADE_WEAKEN_BONUS_KEY = "s_idupgwb0";
    static constexpr const char* LEVELS_COUNT_SINCE_PREV_WINRATECHECK_KEY = "s_idwr3ch7";
    static constexpr const char* WINRATE_MULTIPLIER_KEY = "s_idwr4mt8";
    static constexpr const char* WINRATE_FAILS_COUNT_KEY = "s_idfs5cnt";
};

}  // namespace game
