/*
 * Loads the player's saved progress and settings from the preference store into static fields, and
 * puts those fields back to a blank state on request. Init runs its body once until ResetStatics
 * clears the guard. For most numbers it reads with a fallback outside the valid range, so a
 * missing key and a bad value take the same repair branch. Repairs mark a shared dirty flag, which
 * decides whether the store is saved at the end. The text helpers keep the player's name within
 * its limit.
 */
#include "game/core/save/PlayerPrefsController.h"

#include <limits>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {
using engine::PlayerPrefs;
constexpr int kIntMax = std::numeric_limits<int>::max();

// Length in 16-bit text units of UTF-8 text; a byte that starts no valid sequence counts one.
size_t SequenceLength(const std::string& s, size_t i, size_t& units) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length: 0xC3 >> 5 is 0x6, so two bytes, and 0xF0 >>
    // 3 is 0x1E, so four. A stray continuation byte such as 0x80 matches no pattern and counts as
    // one.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is taken as a single byte, which keeps the reads
    // below in range and stops callers from stepping past the end.
    if (i + len > s.size()) len = 1;
    // Setting the length to 1 on a bad continuation byte also ends this loop.
    for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) len = 1;
    // Four-byte characters lie above U+FFFF and need a surrogate pair in UTF-16, hence two units.
    units = len == 4 ? 2 : 1;
    return len;
}

// The loop always ends, because SequenceLength returns at least 1 even for broken text.
size_t Utf16Length(const std::string& s) {
    size_t total = 0;
    for (size_t i = 0; i < s.size();) {
        size_t units = 0;
        i += SequenceLength(s, i, units);
        total += units;
    }
    return total;
}

// The first `maxUnits` 16-bit units; a character that would be split is left out whole.
std::string CutToUtf16Units(const std::string& s, size_t maxUnits) {
    size_t total = 0, i = 0;
    while (i < s.size()) {
        size_t units = 0;
        const size_t len = SequenceLength(s, i, units);
        // With a limit of 2, the letter a followed by a four-byte emoji stops here, since 1 + 2
        // exceeds 2, and only the a is kept.
        if (total + units > maxUnits) break;
        total += units;
        i += len;
    }
    return s.substr(0, i);
}
}  // namespace

void PlayerPrefsController::Init() {
    // Later calls do nothing, so values changed during play are not overwritten from the store.
    if (inited) return;
    inited = true;
    const PlayerPrefs::SaveBatch batch;  // a fresh store's defaults, made durable at once
    bool dirty = false;
    // A negative stored value (or a missing key) becomes 0 and is written back.
    const auto zeroIfNegative = [&dirty](const char* key, int& field) {
        const int v = PlayerPrefs::GetInt(key, -1);
        if (v < 0) {
            field = 0;
            PlayerPrefs::SetInt(key, 0);
            dirty = true;
        } else {
            field = v;
        }
    };

    const int soundValue = PlayerPrefs::GetInt(SOUND_KEY, -1);
    if (soundValue < 0) {
        // Never chosen: on, and the key keeps -1 until the player chooses.
        sound = true;
        PlayerPrefs::SetInt(SOUND_KEY, -1);
        dirty = true;
    } else {
        sound = soundValue != 0;
    }

    // A missing key reads as -100, which leaves music off but marks it undefined. Nothing is
    // written here, so the choice stays open, whereas a stored 0 is a definite off.
    const int musicValue = PlayerPrefs::GetInt(MUSIC_KEY, -100);
    musicNotDefined = musicValue < 0;
    music = musicValue > 0;

    const int vibroValue = PlayerPrefs::GetInt(VIBRO_KEY, -1);
    if (vibroValue < 0) {
        WriteVibro(true);
        dirty = true;
    } else {
        vibro = vibroValue != 0;
    }

    // Levels start at 1: a stored 0 would leave the menu without its Play button.
    const int levelValue = PlayerPrefs::HasKey(LEVEL_KEY) ? ReadBounded(LEVEL_KEY, -1, 1, kIntMax) : -1;
    if (levelValue < 0) {
        // A missing level is not written directly: the field starts at 0 and LevelComplete takes
        // it from there. The attempts counter below is started in the same way, from -1 through
        // AddLvlAttemptsCount.
        level = 0;
        LevelComplete();
        dirty = true;
    } else {
        level = levelValue;
    }

    const int attempts = PlayerPrefs::GetInt(LVL_ATTEMPTS_KEY, -1);
    if (attempts < 0) {
        lvlAttempts = -1;
        AddLvlAttemptsCount();
        dirty = true;
    } else {
        lvlAttempts = attempts;
    }

    zeroIfNegative(GOLD_KEY, golda);
    zeroIfNegative(CORES_KEY, cores);
    zeroIfNegative(SKIPITS_KEY, skipits);
    zeroIfNegative(PLANET_POINTS_KEY, planetPoints);

    zeroIfNegative(TUTORIAL_BLOCK, tutorialBlockComplete);
    zeroIfNegative(TUTORIAL_CHARGE_GUN, tutorialChargeGunComplete);
    zeroIfNegative(TUTORIAL_ENERGY_SHIELD, tutorialEnergyShieldComplete);
    zeroIfNegative(TUTORIAL_SWORD, tutorialSwordComplete);
    zeroIfNegative(TUTORIAL_LOOTBOX, tutorialLootBoxStage);

    // Unlike the counters above, these flags do not mark the store dirty.
    tutorialIAP_Complete = ReadFlag(TUTORIAL_IAP);
    tutorialMergeComplete = ReadFlag(TUTORIAL_MRG);
    tutorialUpgradeComplete = ReadFlag(TUTORIAL_UPGR);
    tutorialPvpComplete = ReadFlag(TUTORIAL_PVP);
    tutorialCoreBoostedComplete = ReadFlag(TUTORIAL_CORE_BOOSTED);
    tutorialWorldMapComplete = ReadFlag(TUTORIAL_WORLD_MAP);

    zeroIfNegative(NOTIFICATION_PATROL_ID_KEY, notificationPatrolID);
    zeroIfNegative(NOTIFICATION_TOURNAMENT_ID_KEY, notificationTournamentID);
    zeroIfNegative(NOTIFICATION_PVP_LAST_DAY_ID_KEY, notificationPvpLastDayID);
    zeroIfNegative(NOTIFICATION_PVP_RESTART_ID_KEY, notificationPvpRestartID);
    zeroIfNegative(NOTIFICATION_VIP_PACK_WEEKLY_ID_KEY, notificationVipPackWeeklyID);
    zeroIfNegative(NOTIFICATION_NEW_DAILY_MISSIONS_ID_KEY, notificationNewDailyMissionsID);
    zeroIfNegative(PLAYER_BROKEN_KEY, playerRobotIsDamaged_);
    zeroIfNegative(CURR_LOC_ID_KEY, currLocationID);
    zeroIfNegative(NEXT_LOC_STEPS_KEY, nextLocationSteps);

    // Here -1 is a valid stored value, so the fallback has to be -2. A stored -1 is kept without a
    // write, while a missing key or a stored -5 becomes -1 and is saved.
    const int enemyID = PlayerPrefs::GetInt(ENEMY_ID_KEY, -2);
    if (enemyID < -1) {
        currentEnemyID = -1;
        PlayerPrefs::SetInt(ENEMY_ID_KEY, -1);
        dirty = true;
    } else {
        currentEnemyID = enemyID;
    }
    zeroIfNegative(ENEMY_TYPE_KEY, currentEnemyType);

    planetMissionsPacksCount = ReadBounded(PLANET_MISSIONS_PACKS_COUNT, 0, 0, kIntMax);

    // A missing name is written too, so the first launch leaves the default name stored.
    const bool nameStored = PlayerPrefs::HasKey(PLAYER_NAME_KEY);
    playerName = PlayerPrefs::GetString(PLAYER_NAME_KEY, DEFAULT_PLAYER_NAME);
    // An empty stored name is treated like a missing one. The key test is needed as well, because
    // a missing key already reads as the default name and would look stored.
    if (playerName.empty() || !nameStored) {
        playerName = DEFAULT_PLAYER_NAME;
        PlayerPrefs::SetString(PLAYER_NAME_KEY, playerName);
        dirty = true;
    } else if (Utf16Length(playerName) > static_cast<size_t>(MAX_NAME_LENGTH)) {
        // The limit counts 16-bit units, not bytes: a Cyrillic letter takes two bytes but one
        // unit. The shortened name is written back so that field and store agree.
        playerName = CutToUtf16Units(playerName, MAX_NAME_LENGTH);
        PlayerPrefs::SetString(PLAYER_NAME_KEY, playerName);
        dirty = true;
    }

    // A stored 0 is a valid bonus and is kept; only a negative or missing one is replaced.
    const float weaken = PlayerPrefs::GetFloat(UPGRADE_WEAKEN_BONUS_KEY, -1.0f);
    if (weaken < 0.0f) {
        upgradeWeakenBonus_ = 0.0f;
        PlayerPrefs::SetFloat(UPGRADE_WEAKEN_BONUS_KEY, 0.0f);
        dirty = true;
    } else {
        upgradeWeakenBonus_ = weaken;
    }

    zeroIfNegative(LEVELS_COUNT_SINCE_PREV_WINRATECHECK_KEY, levelsCountSincePrevWinrateCheck_);
    const int multiplier = PlayerPrefs::HasKey(WINRATE_MULTIPLIER_KEY)
                               ? ReadBounded(WINRATE_MULTIPLIER_KEY, -2, I(WinRateMultiplierType::SUPER_LOW),
                                             I(WinRateMultiplierType::SUPER_HIGH))
                               : -2;
    // The value -1 is accepted as a multiplier type, so -2 marks a missing key and the test is
    // against -1, not 0.
    if (multiplier < -1) {
        winrateMultiplierType_ = WinRateMultiplierType::NORMAL;
        PlayerPrefs::SetInt(WINRATE_MULTIPLIER_KEY, I(WinRateMultiplierType::NORMAL));
        dirty = true;
    } else {
        winrateMultiplierType_ = static_cast<WinRateMultiplierType>(multiplier);
    }
    zeroIfNegative(WINRATE_FAILS_COUNT_KEY, winrateFailsCount_);

    needToShowFirstTournament = ReadFlag(NEED_TO_SHOW_FIRST_TOURNAMENT, 1);
    newTournamentNotification = ReadFlag(NEW_TOURNAMENT_NOTIFICATION);
    mergeUnlocked = ReadFlag(MERGE_UNLOCKED);
    noAds_permanent_ = ReadFlag(NO_ADS_PERMANENT);
    noAds_temp_ = ReadFlag(NO_ADS_TEMP);
    bannerActivated = ReadFlag(BANNER_ACTIVATED);

    // Repairs are saved together in one go, and a launch that needed none skips the save.
    if (dirty) PlayerPrefs::Save();
}

// Clears only memory; the stored keys stay as they are. The fields get blank values, not the
// defaults Init would choose: level becomes 0 and sound off, so Init has to run again before they
// are used.
void PlayerPrefsController::ResetStatics() {
    noAds_permanent_ = false;
    noAds_temp_ = false;
    bannerActivated = false;
    sound = false;
    music = false;
    musicNotDefined = false;
    vibro = false;
    level = 0;
    lvlAttempts = 0;
    golda = 0;
    cores = 0;
    skipits = 0;
    planetPoints = 0;
    currLocationID = 0;
    nextLocationSteps = 0;
    planetMissionsPacksCount = 0;
    tutorialBlockComplete = 0;
    tutorialLootBoxStage = 0;
    tutorialChargeGunComplete = 0;
    tutorialEnergyShieldComplete = 0;
    tutorialSwordComplete = 0;
    tutorialIAP_Complete = false;
    tutorialMergeComplete = false;
    tutorialUpgradeComplete = false;
    tutorialPvpComplete = false;
    tutorialCoreBoostedComplete = false;
    tutorialWorldMapComplete = false;
    playerRobotIsDamaged_ = 0;
    playerName.clear();
    needToShowFirstTournament = false;
    newTournamentNotification = false;
    currentEnemyID = 0;
    currentEnemyType = 0;
    mergeUnlocked = false;
    notificationPatrolID = 0;
    notificationTournamentID = 0;
    notificationPvpLastDayID = 0;
    notificationPvpRestartID = 0;
    notificationVipPackWeeklyID = 0;
    notificationNewDailyMissionsID = 0;
    upgradeWeakenBonus_ = 0.0f;
    levelsCountSincePrevWinrateCheck_ = 0;
    winrateMultiplierType_ = WinRateMultiplierType::NORMAL;
    winrateFailsCount_ = 0;
    // Without this the next Init would return at once and leave the fields above blank.
    inited = false;
    // Listeners of an earlier scene must not hear this one.
    OnCurrencyEarned.Clear();
    OnGoldaChanged.Clear();
    OnCoresChanged.Clear();
    OnSkipitsChanged.Clear();
    OnLootBoxesChanged.Clear();
    RATE_US_OK = "s0id4434";
    RATE_US_SHOWN_FIRST = "s0id4479";
    RATE_US_SHOWN_LAST = "s0id44ag";
}

}  // namespace game
