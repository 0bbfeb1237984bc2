#include "game/core/save/PlayerPrefsController.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/PlayerController.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/meta/DailyMissionsController.h"
#include "game/planets/EnemyWeaken_missionScreen.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/services/IAP_AdClaimBtn.h"
#include "game/services/IAP_Controller.h"
#include "game/ui/CoresGUI.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/Menu_Gamover_Fail.h"
#include "game/ui/SkipitsGUI.h"

namespace game {
namespace {
using engine::PlayerPrefs;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Sums that the stored counts could push past the int range saturate instead of wrapping.
int SaturatingAdd(int a, int b) {
    const int64_t s = int64_t{a} + b;
    return s > kIntMax ? kIntMax : s < kIntMin ? kIntMin : static_cast<int>(s);
}

// A currency total stays within 0..2147483647: a spend past the balance leaves 0, an
// addition past the top leaves the top.
int ClampedCurrency(int field, int amount) {
    const int64_t s = int64_t{field} + amount;
    return s < 0 ? 0 : s > kIntMax ? kIntMax : static_cast<int>(s);
}

// Length in 16-bit text units of UTF-8 text; a byte that starts no valid sequence counts one.
size_t SequenceLength(const std::string& s, size_t i, size_t& units) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > s.size()) len = 1;
    for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) len = 1;
    units = len == 4 ? 2 : 1;
    return len;
}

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
        if (total + units > maxUnits) break;
        total += units;
        i += len;
    }
    return s.substr(0, i);
}

// The product is taken in float, as the value is held: 0.165f x 100 is exactly 16.5 there
// (16 after rounding half to even), while in double it lies above 16.5.
int RoundHalfEven100(float v) {
    const float r = std::nearbyint(v * 100.0f);  // default rounding: half to even
    if (!(r > -2147483648.0f)) return kIntMin;
    return r >= 2147483648.0f ? kIntMax : static_cast<int>(r);
}

template <class E>
int I(E e) {
    return static_cast<int>(e);
}
}  // namespace

// ---------------------------------------------------------------- helpers

std::string PlayerPrefsController::Key(const char* prefix, int id) {
    return fmt::format("{}{}", prefix, id);
}

std::string PlayerPrefsController::Key(const char* prefix, int a, int b) {
    return fmt::format("{}{}_{}", prefix, a, b);
}

std::string PlayerPrefsController::ItemKey(const char* prefix, ItemID itemID) {
    if (itemID.second <= 0) return Key(prefix, itemID.first);
    return Key(prefix, itemID.first, itemID.second);
}

bool PlayerPrefsController::ParseInt32(std::string_view piece, int& out) {
    if (!piece.empty() && piece[0] == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece[0] == '-') return false;
    }
    if (piece.empty()) return false;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    return ec == std::errc() && end == piece.data() + piece.size();
}

bool PlayerPrefsController::ReadFlag(std::string_view key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue) > 0;
}

void PlayerPrefsController::WriteFlag(std::string_view key, bool value, bool write) {
    WriteInt(key, value ? 1 : -1, write);
}

void PlayerPrefsController::WriteInt(std::string_view key, int value, bool write) {
    PlayerPrefs::SetInt(key, value);
    if (write) PlayerPrefs::Save();
}

std::string PlayerPrefsController::TakeRecord(const char* key) {
    std::string text = PlayerPrefs::GetString(key, "");
    if (!text.empty()) {
        PlayerPrefs::SetString(key, "");
        PlayerPrefs::Save();
    }
    return text;
}

// ---------------------------------------------------------------- Init

void PlayerPrefsController::Init() {
    if (inited) return;
    inited = true;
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

    const int levelValue = PlayerPrefs::GetInt(LEVEL_KEY, -1);
    if (levelValue < 0) {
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

    const int enemyID = PlayerPrefs::GetInt(ENEMY_ID_KEY, -2);
    if (enemyID < -1) {
        currentEnemyID = -1;
        PlayerPrefs::SetInt(ENEMY_ID_KEY, -1);
        dirty = true;
    } else {
        currentEnemyID = enemyID;
    }
    zeroIfNegative(ENEMY_TYPE_KEY, currentEnemyType);

    planetMissionsPacksCount = PlayerPrefs::GetInt(PLANET_MISSIONS_PACKS_COUNT, 0);

    // A missing name is written too, so the first launch leaves the default name stored.
    const bool nameStored = PlayerPrefs::HasKey(PLAYER_NAME_KEY);
    playerName = PlayerPrefs::GetString(PLAYER_NAME_KEY, DEFAULT_PLAYER_NAME);
    if (playerName.empty() || !nameStored) {
        playerName = DEFAULT_PLAYER_NAME;
        PlayerPrefs::SetString(PLAYER_NAME_KEY, playerName);
        dirty = true;
    } else if (Utf16Length(playerName) > static_cast<size_t>(MAX_NAME_LENGTH)) {
        playerName = CutToUtf16Units(playerName, MAX_NAME_LENGTH);
        PlayerPrefs::SetString(PLAYER_NAME_KEY, playerName);
        dirty = true;
    }

    const float weaken = PlayerPrefs::GetFloat(UPGRADE_WEAKEN_BONUS_KEY, -1.0f);
    if (weaken < 0.0f) {
        upgradeWeakenBonus_ = 0.0f;
        PlayerPrefs::SetFloat(UPGRADE_WEAKEN_BONUS_KEY, 0.0f);
        dirty = true;
    } else {
        upgradeWeakenBonus_ = weaken;
    }

    zeroIfNegative(LEVELS_COUNT_SINCE_PREV_WINRATECHECK_KEY, levelsCountSincePrevWinrateCheck_);
    const int multiplier = PlayerPrefs::GetInt(WINRATE_MULTIPLIER_KEY, -2);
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

    if (dirty) PlayerPrefs::Save();
}

// ---------------------------------------------------------------- cached values

void PlayerPrefsController::WriteSound(bool enabled) {
    sound = enabled;
    PlayerPrefs::SetInt(SOUND_KEY, enabled ? 1 : 0);
    if (SoundPlayer::inst) SoundPlayer::inst->WriteSound(enabled);
    PlayerPrefs::Save();
}

void PlayerPrefsController::WriteMusic(bool enabled) {
    music = enabled;
    WriteInt(MUSIC_KEY, enabled ? 1 : 0, true);
}

void PlayerPrefsController::WriteVibro(bool enabled) {
    vibro = enabled;
    WriteInt(VIBRO_KEY, enabled ? 1 : 0, true);
}

void PlayerPrefsController::LevelComplete() {
    level = SaturatingAdd(level, 1);
    PlayerPrefs::SetInt(LEVEL_KEY, level);
    lvlAttempts = 0;
    PlayerPrefs::SetInt(LVL_ATTEMPTS_KEY, 0);
    currentEnemyID = -1;
    PlayerPrefs::SetInt(ENEMY_ID_KEY, -1);
    PlayerPrefs::Save();
}

void PlayerPrefsController::AddLvlAttemptsCount() {
    lvlAttempts = SaturatingAdd(lvlAttempts, 1);
    WriteInt(LVL_ATTEMPTS_KEY, lvlAttempts, true);
}

void PlayerPrefsController::AddGolda(int amount, bool updateTxt, bool checkNotifs) {
    golda = ClampedCurrency(golda, amount);
    if (amount > 0 && DailyMissionsController::inst)
        DailyMissionsController::inst->dm_earnCoins.AddProgress(amount, false);
    WriteInt(GOLD_KEY, golda, true);
    if (updateTxt && GoldaGUI::inst) GoldaGUI::inst->UpdateGoldaText(0, true);
    if (checkNotifs && MM_Btn_Inventory::inst) MM_Btn_Inventory::inst->CheckAndStartNotif();
}

void PlayerPrefsController::AddCores(int amount, bool updateTxt, bool /*checkNotifs*/) {
    cores = ClampedCurrency(cores, amount);
    if (amount > 0 && DailyMissionsController::inst)
        DailyMissionsController::inst->dm_earnCores.AddProgress(amount, false);
    WriteInt(CORES_KEY, cores, true);
    if (updateTxt && CoresGUI::inst) CoresGUI::inst->UpdateText(0, true);
}

void PlayerPrefsController::AddSkipits(int amount, bool updateTxt) {
    skipits = ClampedCurrency(skipits, amount);
    WriteInt(SKIPITS_KEY, skipits, true);
    if (updateTxt && SkipitsGUI::inst) SkipitsGUI::inst->UpdateText(-1, true);
    RefreshSkipitsIcons();
}

void PlayerPrefsController::RefreshSkipitsIcons() {
    const bool hasSkipits = skipits > 0;
    if (MenuGamover_Win_New::inst) MenuGamover_Win_New::inst->CheckSkipitsIcon(hasSkipits);
    if (Menu_Gamover_Fail::inst) Menu_Gamover_Fail::inst->CheckSkipitsIcon(hasSkipits);
    if (LootBoxSM_buySimple::inst) LootBoxSM_buySimple::inst->CheckSkipitsIcon(hasSkipits);
    if (EnemyWeaken_missionScreen::inst) EnemyWeaken_missionScreen::inst->CheckSkipitsIcon(hasSkipits);
    if (PlanetsSceneController::inst) PlanetsSceneController::inst->CheckSkipitsIcon(hasSkipits);
    if (CustomizationMenu::inst) CustomizationMenu::inst->CheckSkipitsIcon(hasSkipits);
    if (EquipItemScreen::inst) EquipItemScreen::inst->CheckSkipitsIcon(hasSkipits);
    if (IAP_AdClaimBtn::inst) IAP_AdClaimBtn::inst->CheckSkipitsIcon(hasSkipits);
    if (IAP_Controller::inst) IAP_Controller::inst->CheckSkipitsIcon(hasSkipits);
    if (DailyMissionsController::inst) DailyMissionsController::inst->CheckSkipitsIcon(hasSkipits);
}

void PlayerPrefsController::AddPlanetPoints(int amount) {
    planetPoints = ClampedCurrency(planetPoints, amount);
    if (amount > 0 && DailyMissionsController::inst)
        DailyMissionsController::inst->dm_collectMedals.AddProgress(amount, false);
    WriteInt(PLANET_POINTS_KEY, planetPoints, true);
}

void PlayerPrefsController::SetNoAds_permanent() {
    noAds_permanent_ = true;
    WriteInt(NO_ADS_PERMANENT, 1, true);
}

void PlayerPrefsController::SetNoAds_temp(bool adsTemporaryDisabled) {
    noAds_temp_ = adsTemporaryDisabled;
    WriteFlag(NO_ADS_TEMP, adsTemporaryDisabled, true);
}

void PlayerPrefsController::WriteBannerActivated() {
    if (bannerActivated) return;
    bannerActivated = true;
    WriteInt(BANNER_ACTIVATED, engine::Random::Range(3, 100000), true);
}

void PlayerPrefsController::WritePlayerName(const std::string& name) {
    playerName = name;
    PlayerPrefs::SetString(PLAYER_NAME_KEY, name);
    PlayerPrefs::Save();
}

void PlayerPrefsController::SetEnemy(int enemyID, bool enemyType) {
    currentEnemyID = enemyID;
    currentEnemyType = enemyType ? 1 : 0;
    PlayerPrefs::SetInt(ENEMY_ID_KEY, currentEnemyID);
    WriteInt(ENEMY_TYPE_KEY, currentEnemyType, true);
}

void PlayerPrefsController::OnNewPlanetMissionsPackCreated() {
    planetMissionsPacksCount = SaturatingAdd(planetMissionsPacksCount, 1);
    WriteInt(PLANET_MISSIONS_PACKS_COUNT, planetMissionsPacksCount, true);
}

void PlayerPrefsController::SetTutorialBlockComplete() {
    tutorialBlockComplete = 1;
    WriteInt(TUTORIAL_BLOCK, 1, true);
}

void PlayerPrefsController::SetTutorialChargeGunComplete() {
    tutorialChargeGunComplete = 1;
    WriteInt(TUTORIAL_CHARGE_GUN, 1, true);
}

void PlayerPrefsController::SetTutorialSwordComplete() {
    tutorialSwordComplete = 1;
    WriteInt(TUTORIAL_SWORD, 1, true);
}

void PlayerPrefsController::SetTutorialEnergyShieldComplete() {
    tutorialEnergyShieldComplete = 1;
    WriteInt(TUTORIAL_ENERGY_SHIELD, 1, true);
}

void PlayerPrefsController::AddTutorialLootBoxStage() {
    if (tutorialLootBoxStage >= 2) return;
    ++tutorialLootBoxStage;
    WriteInt(TUTORIAL_LOOTBOX, tutorialLootBoxStage, true);
}

namespace {
void SwitchOnce(bool& field, const char* key) {
    if (field) return;
    field = true;
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
}
}  // namespace

void PlayerPrefsController::SetTutorialIAP_Complete() {
    SwitchOnce(tutorialIAP_Complete, TUTORIAL_IAP);
}
void PlayerPrefsController::SetTutorialMergeComplete() {
    SwitchOnce(tutorialMergeComplete, TUTORIAL_MRG);
}
void PlayerPrefsController::SetTutorialUpgradeComplete() {
    SwitchOnce(tutorialUpgradeComplete, TUTORIAL_UPGR);
}
void PlayerPrefsController::SetTutorialPvpComplete() {
    SwitchOnce(tutorialPvpComplete, TUTORIAL_PVP);
}
void PlayerPrefsController::SetTutorialCoreBoostedComplete() {
    SwitchOnce(tutorialCoreBoostedComplete, TUTORIAL_CORE_BOOSTED);
}
void PlayerPrefsController::SetTutorialWorldMapComplete() {
    SwitchOnce(tutorialWorldMapComplete, TUTORIAL_WORLD_MAP);
}
void PlayerPrefsController::SetMergeUnlocked() {
    SwitchOnce(mergeUnlocked, MERGE_UNLOCKED);
}

void PlayerPrefsController::WriteFirstTournsmentShown() {
    if (!needToShowFirstTournament) return;
    needToShowFirstTournament = false;
    WriteInt(NEED_TO_SHOW_FIRST_TOURNAMENT, -1, true);
}

void PlayerPrefsController::WriteNewTournamentNotification(bool notificationOn) {
    newTournamentNotification = notificationOn;
    WriteFlag(NEW_TOURNAMENT_NOTIFICATION, notificationOn, true);
}

void PlayerPrefsController::SetNotificationPatrolID(int id) {
    notificationPatrolID = id;
    WriteInt(NOTIFICATION_PATROL_ID_KEY, id, true);
}
void PlayerPrefsController::SetNotificationTournamentID(int id) {
    notificationTournamentID = id;
    WriteInt(NOTIFICATION_TOURNAMENT_ID_KEY, id, true);
}
void PlayerPrefsController::SetNotificationPvpLastDayID(int id) {
    notificationPvpLastDayID = id;
    WriteInt(NOTIFICATION_PVP_LAST_DAY_ID_KEY, id, true);
}
void PlayerPrefsController::SetNotificationPvpRestartID(int id) {
    notificationPvpRestartID = id;
    WriteInt(NOTIFICATION_PVP_RESTART_ID_KEY, id, true);
}
void PlayerPrefsController::SetNotificationVipPackWeeklyID(int id) {
    notificationVipPackWeeklyID = id;
    WriteInt(NOTIFICATION_VIP_PACK_WEEKLY_ID_KEY, id, true);
}
void PlayerPrefsController::SetNotificationNewDailyMissionID(int id) {
    notificationNewDailyMissionsID = id;
    WriteInt(NOTIFICATION_NEW_DAILY_MISSIONS_ID_KEY, id, true);
}
void PlayerPrefsController::SetCurrLocationID(int locID) {
    currLocationID = locID;
    WriteInt(CURR_LOC_ID_KEY, locID, true);
}
void PlayerPrefsController::SetNextLocationSteps(int steps) {
    nextLocationSteps = steps;
    WriteInt(NEXT_LOC_STEPS_KEY, steps, true);
}

void PlayerPrefsController::playerRobotIsDamaged(bool damaged) {
    playerRobotIsDamaged_ = damaged ? 1 : 0;
    WriteInt(PLAYER_BROKEN_KEY, playerRobotIsDamaged_, true);
}
void PlayerPrefsController::upgradeWeakenBonus(float value) {
    upgradeWeakenBonus_ = value;
    PlayerPrefs::SetFloat(UPGRADE_WEAKEN_BONUS_KEY, value);
    PlayerPrefs::Save();
}
void PlayerPrefsController::levelsCountSincePrevWinrateCheck(int value) {
    levelsCountSincePrevWinrateCheck_ = value;
    WriteInt(LEVELS_COUNT_SINCE_PREV_WINRATECHECK_KEY, value, true);
}
void PlayerPrefsController::winrateMultiplierType(WinRateMultiplierType value) {
    winrateMultiplierType_ = value;
    WriteInt(WINRATE_MULTIPLIER_KEY, I(value), true);
}
void PlayerPrefsController::winrateFailsCount(int value) {
    winrateFailsCount_ = value;
    WriteInt(WINRATE_FAILS_COUNT_KEY, value, true);
}

// ---------------------------------------------------------------- tutorials not cached

bool PlayerPrefsController::CheckTutorial_LBox11_Complete() {
    return ReadFlag(TUTORIAL_LBOX11);
}
void PlayerPrefsController::SetTutorial_LBox11_Complete() {
    WriteInt(TUTORIAL_LBOX11, 1, true);
}
bool PlayerPrefsController::DM_firstTimeClaim_tutorComplete_get() {
    return ReadFlag(DM_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE);
}
void PlayerPrefsController::DM_firstTimeClaim_tutorComplete_set() {
    WriteInt(DM_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE, 1, true);
}
bool PlayerPrefsController::DM_milestone_firstTimeClaim_tutorComplete_get() {
    return ReadFlag(DM_MILESTONE_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE);
}
void PlayerPrefsController::DM_milestone_firstTimeClaim_tutorComplete_set() {
    WriteInt(DM_MILESTONE_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE, 1, true);
}

// ---------------------------------------------------------------- enemies

void PlayerPrefsController::EnemyTimesUsed_sync(Enemy& enemy, bool readOrSave, bool write) {
    const std::string key = Key(ENEMY_TIMES_USED_ID, enemy.id);
    if (readOrSave) {
        enemy.timesUsed = PlayerPrefs::GetInt(key, enemy.timesUsed);
        return;
    }
    WriteInt(key, enemy.timesUsed, write);
}
int PlayerPrefsController::EnemyLastMPackUsed_get(const Enemy& enemy) {
    return PlayerPrefs::GetInt(Key(ENEMY_LAST_MPACK_USED_ID, enemy.id), -1);
}
void PlayerPrefsController::EnemyLastMPackUsed_set(const Enemy& enemy, int currMissionPack, bool write) {
    WriteInt(Key(ENEMY_LAST_MPACK_USED_ID, enemy.id), currMissionPack, write);
}
int PlayerPrefsController::GetEnemyLevel(int enemyID) {
    return PlayerPrefs::GetInt(Key(ENEMY_LEVEL_KEY, enemyID), 0);
}
void PlayerPrefsController::SetEnemyLevel(int enemyID, int enemyLevel) {
    WriteInt(Key(ENEMY_LEVEL_KEY, enemyID), enemyLevel, true);
}

// ---------------------------------------------------------------- adverts, shop and VIP

bool PlayerPrefsController::IsIAPstarterPackReceived() {
    return ReadFlag(IAP_STARTER_PACK_OK);
}
void PlayerPrefsController::OnIAPstarterPackReceived() {
    WriteInt(IAP_STARTER_PACK_OK, 1, true);
}
int PlayerPrefsController::IAPpromoLastLvlShown() {
    return PlayerPrefs::GetInt(IAP_PROMO_LAST_LVL_SHOWN, 0);
}
bool PlayerPrefsController::IAPstPackPromoFirstShown() {
    return ReadFlag(IAP_STARTER_PACK_PROMO_FIRST_SHOWN);
}
bool PlayerPrefsController::IAPsubscriptionPromoFirstShown() {
    return ReadFlag(IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN);
}
bool PlayerPrefsController::LastIAPpromoShownStpackOrSubscription() {
    return ReadFlag(IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION);
}
void PlayerPrefsController::OnIAPstPackPromoShown() {
    PlayerPrefs::SetInt(IAP_STARTER_PACK_PROMO_FIRST_SHOWN, 1);
    PlayerPrefs::SetInt(IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION, 1);
    WriteInt(IAP_PROMO_LAST_LVL_SHOWN, level, true);
}
void PlayerPrefsController::OnIAPsubscriptionPromoShown() {
    PlayerPrefs::SetInt(IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN, 1);
    PlayerPrefs::SetInt(IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION, -1);
    WriteInt(IAP_PROMO_LAST_LVL_SHOWN, level, true);
}
int PlayerPrefsController::GetIAPsubscriptionWeeklyRewardsReceived() {
    return PlayerPrefs::GetInt(IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED, 0);
}
void PlayerPrefsController::SetIAPsubscriptionWeeklyRewardsReceived(int quantity, bool write) {
    WriteInt(IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED, quantity, write);
}
int PlayerPrefsController::GetIAPsubscriptionDailyRewardsReceived() {
    return PlayerPrefs::GetInt(IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED, 0);
}
void PlayerPrefsController::SetIAPsubscriptionDailyRewardsReceived(int quantity, bool write) {
    WriteInt(IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED, quantity, write);
}
bool PlayerPrefsController::GetIAPsubscriptionIsActive() {
    return ReadFlag(IAP_SUBSCRIPTION_ACTIVE_KEY);
}
void PlayerPrefsController::SetIAPsubscriptionIsActive(bool isActive, bool write) {
    WriteFlag(IAP_SUBSCRIPTION_ACTIVE_KEY, isActive, write);
}

// ---------------------------------------------------------------- equipment

int PlayerPrefsController::GetEquipItemInstancesQuantity(int baseItemID) {
    return PlayerPrefs::GetInt(Key(EQUIP_ITEM_ID_INSTANCES_QUANT, baseItemID), -1);
}
void PlayerPrefsController::SetEquipItemInstancesQuantity(int baseItemID, int quantity) {
    WriteInt(Key(EQUIP_ITEM_ID_INSTANCES_QUANT, baseItemID), quantity, true);
}
bool PlayerPrefsController::GetItem_ID_Instance_isAlive(int itemID, int itemSubID) {
    return ReadFlag(ItemKey(EQUIP_ITEM_ID_INSTANCE_IS_ALIVE, {itemID, itemSubID}), 1);
}
void PlayerPrefsController::SetItem_ID_Instance_isAlive(int itemID, int itemSubID, bool alive) {
    WriteFlag(ItemKey(EQUIP_ITEM_ID_INSTANCE_IS_ALIVE, {itemID, itemSubID}), alive, true);
}
PlayerPrefsController::ItemID PlayerPrefsController::GetEquipSlot_SelectedItemID(EquipSlotType slotType) {
    return {PlayerPrefs::GetInt(Key(EQUIPSLOT_SELECTED_ITEM_ID, I(slotType)), -1),
            PlayerPrefs::GetInt(Key(EQUIPSLOT_SELECTED_ITEM_SUB_ID, I(slotType)), -1)};
}
void PlayerPrefsController::SetEquipSlot_SelectedItemID(EquipSlotType slotType, ItemID itemID_tuple) {
    PlayerPrefs::SetInt(Key(EQUIPSLOT_SELECTED_ITEM_ID, I(slotType)), itemID_tuple.first);
    WriteInt(Key(EQUIPSLOT_SELECTED_ITEM_SUB_ID, I(slotType)), itemID_tuple.second, true);
}
int PlayerPrefsController::GetItemID_PaidAmount(ItemID itemID_tuple) {
    return PlayerPrefs::GetInt(ItemKey(ITEM_PAID_AMOUNT, itemID_tuple), 0);
}
void PlayerPrefsController::SetItemID_PaidAmount(ItemID itemID_tuple, int paidAmount) {
    WriteInt(ItemKey(ITEM_PAID_AMOUNT, itemID_tuple), paidAmount, true);
}
int PlayerPrefsController::GetItemLevel(ItemID itemID_tuple) {
    return PlayerPrefs::GetInt(ItemKey(EQUIP_ITEM_LEVEL, itemID_tuple), 1);
}
void PlayerPrefsController::SetItemLevel(ItemID itemID_tuple, int itemLevel) {
    WriteInt(ItemKey(EQUIP_ITEM_LEVEL, itemID_tuple), itemLevel, true);
}
int PlayerPrefsController::GetItemRarityLevel(ItemID itemID_tuple) {
    return PlayerPrefs::GetInt(ItemKey(EQUIP_ITEM_RARITY_LEVEL, itemID_tuple), 1);
}
void PlayerPrefsController::SetItemRarityLevel(ItemID itemID_tuple, int itemRarityLevel) {
    WriteInt(ItemKey(EQUIP_ITEM_RARITY_LEVEL, itemID_tuple), itemRarityLevel, true);
}
int PlayerPrefsController::GetItemSpecLevel(int itemSpecID, ItemID itemID_tuple) {
    return PlayerPrefs::GetInt(
        ItemKey(EQUIP_ITEM_SPEC_LEVEL, itemID_tuple) + "_" + std::to_string(itemSpecID), 0);
}
void PlayerPrefsController::SetItemSpecLevel(int itemSpecID, ItemID itemID_tuple, int itemSpecLevel) {
    WriteInt(ItemKey(EQUIP_ITEM_SPEC_LEVEL, itemID_tuple) + "_" + std::to_string(itemSpecID), itemSpecLevel,
             true);
}
bool PlayerPrefsController::CheckIfEquipItemIsUnseen(ItemID itemID_tuple) {
    return ReadFlag(ItemKey(NEW_UNSEEN_EQUIP, itemID_tuple));
}
void PlayerPrefsController::SetEquipItemUnseenState(ItemID itemID_tuple, bool unseen) {
    WriteFlag(ItemKey(NEW_UNSEEN_EQUIP, itemID_tuple), unseen, true);
}
int PlayerPrefsController::GetUpgradeCardsOfEquipType(int eqUpgradeTypeID) {
    return PlayerPrefs::GetInt(Key(UPGRADE_CARDS_OF_EQUIPTYPE, eqUpgradeTypeID), 0);
}
void PlayerPrefsController::SetUpgradeCardsOfEquipType(int eqUpgradeTypeID, int amount) {
    WriteInt(Key(UPGRADE_CARDS_OF_EQUIPTYPE, eqUpgradeTypeID), amount, true);
}

// ---------------------------------------------------------------- customisation

int PlayerPrefsController::GetOutfitPaidAmount(CustomizationType customizationType, int outfitID) {
    return PlayerPrefs::GetInt(Key(OUTFIT_PAID_AMOUNT_OF_TYPE_AND_ID, I(customizationType), outfitID), 0);
}
void PlayerPrefsController::SetOutfitPaidAmount(CustomizationType customizationType, int outfitID,
                                                int paidAmount, bool write) {
    WriteInt(Key(OUTFIT_PAID_AMOUNT_OF_TYPE_AND_ID, I(customizationType), outfitID), paidAmount, write);
}
bool PlayerPrefsController::CheckIfOutfitIsUnseen(CustomizationType customizationType, int outfitID) {
    return ReadFlag(Key(NEW_UNSEEN_OUTFIT_OF_TYPE_AND_ID, I(customizationType), outfitID));
}
void PlayerPrefsController::SetOutfitUnseenState(CustomizationType customizationType, int outfitID,
                                                 bool unseen, bool write) {
    WriteFlag(Key(NEW_UNSEEN_OUTFIT_OF_TYPE_AND_ID, I(customizationType), outfitID), unseen, write);
}
int PlayerPrefsController::GetSelectedOutfitIdOfType(CustomizationType customizationType) {
    return PlayerPrefs::GetInt(Key(OUTFIT_SELECTED_ID_OF_TYPE, I(customizationType)), 0);
}
void PlayerPrefsController::SetSelectedOutfitIdOfType(CustomizationType customizationType, int outfitID) {
    WriteInt(Key(OUTFIT_SELECTED_ID_OF_TYPE, I(customizationType)), outfitID, true);
}

// ---------------------------------------------------------------- loot boxes, rewards, patrol, rating

int PlayerPrefsController::GetLootBoxesOfTypeQuantity(LootBoxType lootBoxType) {
    return PlayerPrefs::GetInt(Key(LOOT_BOXES_OF_TYPE, I(lootBoxType)), 0);
}
void PlayerPrefsController::SetLootBoxesOfTypeQuantity(LootBoxType lootBoxType, int quantity, bool write) {
    WriteInt(Key(LOOT_BOXES_OF_TYPE, I(lootBoxType)), quantity, write);
    if (MM_Btn_Lootboxes::inst) MM_Btn_Lootboxes::inst->CheckAndStartNotif();
}
void PlayerPrefsController::AddLootBoxesOfTypeQuantity(LootBoxType lootBoxType, int quantityToAdd,
                                                       bool write) {
    SetLootBoxesOfTypeQuantity(lootBoxType,
                               SaturatingAdd(GetLootBoxesOfTypeQuantity(lootBoxType), quantityToAdd), write);
}
int PlayerPrefsController::GetGuaranteeItemIDforLBtype(LootBoxType lootBoxType) {
    return PlayerPrefs::GetInt(Key(GUARANTEE_ITEM_ID_FOR_LBTYPE, I(lootBoxType)), -1);
}
void PlayerPrefsController::SetGuaranteeItemIDforLBtype(LootBoxType lootBoxType, int itemID) {
    WriteInt(Key(GUARANTEE_ITEM_ID_FOR_LBTYPE, I(lootBoxType)), itemID, true);
}
int PlayerPrefsController::GetGuaranteeStepsLeftForLBtype(LootBoxType lootBoxType) {
    return PlayerPrefs::GetInt(Key(GUARANTEE_STEPS_LEFT_FOR_LBTYPE, I(lootBoxType)), -1);
}
void PlayerPrefsController::SetGuaranteeStepsLeftForLBtype(LootBoxType lootBoxType, int stepsLeft) {
    WriteInt(Key(GUARANTEE_STEPS_LEFT_FOR_LBTYPE, I(lootBoxType)), stepsLeft, true);
}
int PlayerPrefsController::LastTimeOpenedLootBoxes_get() {
    return PlayerPrefs::GetInt(LAST_TIME_OPENED_LB, 0);
}
void PlayerPrefsController::LastTimeOpenedLootBoxes_set(int value) {
    WriteInt(LAST_TIME_OPENED_LB, value, true);
}

void PlayerPrefsController::UpCardsRewardToShow_Set(int cardsMeele, int cardsGun, int cardsShield,
                                                    int cardsArmour) {
    PlayerPrefs::SetString(IN_MENU_UPCARDS_REWARD_TO_SHOW,
                           fmt::format("{}.{}.{}.{}", cardsMeele, cardsGun, cardsShield, cardsArmour));
    PlayerPrefs::Save();
}
std::tuple<int, int, int, int> PlayerPrefsController::UpCardsRewardToShow_Get() {
    const auto r = ParseRecord<4>(TakeRecord(IN_MENU_UPCARDS_REWARD_TO_SHOW));
    if (!r) return {0, 0, 0, 0};
    return {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
}
void PlayerPrefsController::UpCardsRewardToShow_Clear() {
    PlayerPrefs::SetString(IN_MENU_UPCARDS_REWARD_TO_SHOW, "");
    PlayerPrefs::Save();
}
void PlayerPrefsController::LootBoxesRewardToShow_Set(int lbSimple, int lbAdvanced, int lbUltra) {
    PlayerPrefs::SetString(IN_MENU_LBOXES_REWARD_TO_SHOW,
                           fmt::format("{}.{}.{}", lbSimple, lbAdvanced, lbUltra));
    PlayerPrefs::Save();
}
std::tuple<int, int, int> PlayerPrefsController::LootBoxesRewardToShow_Get() {
    const auto r = ParseRecord<3>(TakeRecord(IN_MENU_LBOXES_REWARD_TO_SHOW));
    if (!r) return {0, 0, 0};
    return {(*r)[0], (*r)[1], (*r)[2]};
}
void PlayerPrefsController::LootBoxesRewardToShow_Clear() {
    PlayerPrefs::SetString(IN_MENU_LBOXES_REWARD_TO_SHOW, "");
    PlayerPrefs::Save();
}
int PlayerPrefsController::GetPatrolEarningIDquantity(const std::string& earningID) {
    return PlayerPrefs::GetInt(PATROL_EARNING_ID_QUANTITY + earningID, 0);
}
void PlayerPrefsController::SetPatrolEarningIDquantity(const std::string& earningID, int quantity) {
    WriteInt(PATROL_EARNING_ID_QUANTITY + earningID, quantity, true);
}
bool PlayerPrefsController::GetRateUsOk() {
    return ReadFlag(RATE_US_OK);
}
void PlayerPrefsController::SetRateUsOk() {
    WriteInt(RATE_US_OK, 1, true);
}
bool PlayerPrefsController::GetRateUs_ShownFirst() {
    return ReadFlag(RATE_US_SHOWN_FIRST);
}
void PlayerPrefsController::SetRateUs_ShownFirst() {
    WriteInt(RATE_US_SHOWN_FIRST, 1, true);
}
bool PlayerPrefsController::GetRateUs_ShownLast() {
    return ReadFlag(RATE_US_SHOWN_LAST);
}
void PlayerPrefsController::SetRateUs_ShownLast() {
    WriteInt(RATE_US_SHOWN_LAST, 1, true);
}

// ---------------------------------------------------------------- time stamps and vectors

std::string PlayerPrefsController::GetTimeTicks_byID(const std::string& timeID) {
    return PlayerPrefs::GetString(TIME_TICKS_ID_KEY + timeID, "");
}
void PlayerPrefsController::SetTimeTicks_byID(const std::string& timeID,
                                              const std::string& timeTicksAsString) {
    PlayerPrefs::SetString(TIME_TICKS_ID_KEY + timeID, timeTicksAsString);
    PlayerPrefs::Save();
}
void PlayerPrefsController::WriteVector3_byID(const std::string& id, engine::Vector3 vector, bool write) {
    const std::string base = VECTOR_3_ID_COMPONET + id;
    PlayerPrefs::SetFloat(base + "_x", vector.x);
    PlayerPrefs::SetFloat(base + "_y", vector.y);
    PlayerPrefs::SetFloat(base + "_z", vector.z);
    if (write) PlayerPrefs::Save();
}
engine::Vector3 PlayerPrefsController::ReadVector3_byID(const std::string& id) {
    const std::string base = VECTOR_3_ID_COMPONET + id;
    return {PlayerPrefs::GetFloat(base + "_x", 0.0f), PlayerPrefs::GetFloat(base + "_y", 0.0f),
            PlayerPrefs::GetFloat(base + "_z", 0.0f)};
}

// ---------------------------------------------------------------- attribution tracking

void PlayerPrefsController::AddTrackedUpgradesQuantity(int add, bool write) {
    WriteInt(TRACK_UPGRADES_DONE, SaturatingAdd(PlayerPrefs::GetInt(TRACK_UPGRADES_DONE, 0), add), write);
}
int PlayerPrefsController::GetTrackedUpgradesQuantity(bool write) {
    const int count = PlayerPrefs::GetInt(TRACK_UPGRADES_DONE, 0);
    WriteInt(TRACK_UPGRADES_DONE, 0, write);
    return count;
}
void PlayerPrefsController::AddTrackedLootBoxesOpened(int add, bool write) {
    WriteInt(TRACK_LOOT_BOXES_OPENED, SaturatingAdd(PlayerPrefs::GetInt(TRACK_LOOT_BOXES_OPENED, 0), add),
             write);
}
int PlayerPrefsController::GetTrackedLootBoxesOpened(bool write) {
    const int count = PlayerPrefs::GetInt(TRACK_LOOT_BOXES_OPENED, 0);
    WriteInt(TRACK_LOOT_BOXES_OPENED, 0, write);
    return count;
}

void PlayerPrefsController::TrackLastBattleResult_set(bool win, bool pvp) {
    const PlayerController* player = PlayerController::inst.Get();
    const EnemyController* enemies = EnemyController::inst.Get();
    const int playerHealth = RoundHalfEven100(player ? player->healthMax : 0.0f);
    const int enemyHealth = RoundHalfEven100(enemies ? enemies->getHealthTotal() : 0.0f);
    const int oneStrike = RoundHalfEven100(player ? player->GetOneStrikeDamage() : 0.0f);
    const int enemyDamage = RoundHalfEven100(enemies ? enemies->GetAverageDamageCurr() : 0.0f);
    LevelType type = LevelType::ORDINARY;
    if (pvp)
        type = LevelType::PVP;
    else if (enemies && enemies->currEnemyType() == EnemyType::BOSS)
        type = LevelType::BOSS;
    else if (PlanetsMenu::inst && PlanetsMenu::inst->LastMissionIsCoreBoosted())
        type = LevelType::CORE_BOOSTED;
    else if (PlanetsMenu::inst && PlanetsMenu::inst->LastMissionIsChallenge())
        type = LevelType::CHALLENGE;
    PlayerPrefs::SetString(TRACK_LAST_BATTLE_RESULT,
                           fmt::format("{}.{}.{}.{}.{}.{}.{}", level, win ? 1 : 0, playerHealth, enemyHealth,
                                       oneStrike, enemyDamage, I(type)));
    PlayerPrefs::Save();
}

std::tuple<int, int, int, int, int, int, LevelType> PlayerPrefsController::TrackLastBattleResult_get() {
    const std::string text = TakeRecord(TRACK_LAST_BATTLE_RESULT);
    if (const auto r = ParseRecord<7>(text))
        return {(*r)[0], (*r)[1], (*r)[2], (*r)[3], (*r)[4], (*r)[5], static_cast<LevelType>((*r)[6])};
    if (const auto r = ParseRecord<6>(text))
        return {(*r)[0], (*r)[1], (*r)[2], (*r)[3], (*r)[4], (*r)[5], LevelType::ORDINARY};
    return {-1, -1, -1, -1, -1, -1, LevelType::ORDINARY};
}

// ---------------------------------------------------------------- planet map and missions

bool PlayerPrefsController::GetPlanetUnlockedByType(PlanetType planetType) {
    return ReadFlag(Key(PLANET_UNLOCKED_BY_TYPE, I(planetType)));
}
void PlayerPrefsController::SetPlanetUnlockedByType(PlanetType planetType) {
    WriteInt(Key(PLANET_UNLOCKED_BY_TYPE, I(planetType)), 1, true);
}
bool PlayerPrefsController::CheckPlanetUnlockRewardReceived(PlanetType planetType) {
    return ReadFlag(Key(PLANET_UNLOCK_REWARD_RECEIVED_BY_TYPE, I(planetType)));
}
void PlayerPrefsController::SetPlanetUnlockRewardReceived(PlanetType planetType) {
    WriteInt(Key(PLANET_UNLOCK_REWARD_RECEIVED_BY_TYPE, I(planetType)), 1, true);
}
float PlayerPrefsController::GetPlanetRotationByType(PlanetType planetType) {
    return PlayerPrefs::GetFloat(Key(PLANET_ROTATION_BY_TYPE, I(planetType)), -1.0f);
}
void PlayerPrefsController::SetPlanetRotationByType(PlanetType planetType, float rotation) {
    PlayerPrefs::SetFloat(Key(PLANET_ROTATION_BY_TYPE, I(planetType)), rotation);
    PlayerPrefs::Save();
}
PlanetType PlayerPrefsController::GetPlanetTypeSelected() {
    return static_cast<PlanetType>(PlayerPrefs::GetInt(PLANET_TYPE_SELECTED, 0));
}
void PlayerPrefsController::SetPlanetTypeSelected(PlanetType planetType) {
    WriteInt(PLANET_TYPE_SELECTED, I(planetType), true);
}
std::pair<PlanetType, int> PlayerPrefsController::GetPlanetBGselected() {
    return {static_cast<PlanetType>(PlayerPrefs::GetInt(PLANET_BG_SELECTED_PLANET_TYPE, 0)),
            PlayerPrefs::GetInt(PLANET_BG_SELECTED_BG_ID, 0)};
}
void PlayerPrefsController::SetPlanetBGselected(PlanetType planetType, int bgID) {
    PlayerPrefs::SetInt(PLANET_BG_SELECTED_PLANET_TYPE, I(planetType));
    WriteInt(PLANET_BG_SELECTED_BG_ID, bgID, true);
}
MissionPointerState PlayerPrefsController::GetMissionPointerState(PlanetType planetType, int pointerID) {
    return static_cast<MissionPointerState>(
        PlayerPrefs::GetInt(Key(PLANET_MPOINTER_STATE, I(planetType), pointerID), 0));
}
void PlayerPrefsController::SetMissionPointerState(PlanetType planetType, int pointerID,
                                                   MissionPointerState state, bool write) {
    WriteInt(Key(PLANET_MPOINTER_STATE, I(planetType), pointerID), I(state), write);
}

namespace {
int PointerIdOf(const MissionDescription& m) {
    return m.missionPointer ? m.missionPointer->pointerID : 0;
}
}  // namespace

void PlayerPrefsController::SetDataForPlanetMission(const MissionDescription& m, bool write) {
    const int planet = I(m.missionPlanet);
    const int pointer = PointerIdOf(m);
    const int enemyID = m.enemy ? m.enemy->id : -1;
    const int bgID = m.background ? m.background->tupleID.second : 0;
    PlayerPrefs::SetString(Key(PLANET_MISSION_DATA, planet, pointer),
                           fmt::format("{}.{}.{}.{}.{}.{}.{}", I(m.missionHardType), m.missionLevel, enemyID,
                                       m.enemyAltered ? 1 : 0, bgID, m.coinsReward, m.planetPointsReward));
    std::string challenge;
    for (const engine::Ref<Enemy>& e : m.challengeEnemies)
        if (e) challenge += std::to_string(e->id) + ".";
    PlayerPrefs::SetString(Key(CHALLENGE_MISSION_ENEMIES_DATA, planet, pointer), challenge);
    PlayerPrefs::SetInt(Key(PLANET_MISSION_WEAKEN, planet, pointer), m.isWeaken ? 1 : -1);
    WriteInt(Key(PLANET_MISSION_ATTEMPTS, planet, pointer), m.attempts, write);
}

bool PlayerPrefsController::GetDataForPlanetMission(MissionDescription& m) {
    const int planet = I(m.missionPlanet);
    const int pointer = PointerIdOf(m);
    const auto r = ParseRecord<7>(PlayerPrefs::GetString(Key(PLANET_MISSION_DATA, planet, pointer), ""));
    if (!r) return false;
    const EnemyController* director = EnemyController::inst.Get();
    m.missionHardType = static_cast<MissionHardType>((*r)[0]);
    m.missionLevel = (*r)[1];
    m.enemy = director ? director->GetEnemyByID((*r)[2]) : nullptr;
    m.enemyAltered = (*r)[3] > 0;
    const PlanetScene* planetScene = m.missionPointer ? m.missionPointer->parentPlanet.Get() : nullptr;
    m.background = planetScene ? planetScene->GetBackgroundByID((*r)[4]) : nullptr;
    m.coinsReward = (*r)[5];
    m.planetPointsReward = (*r)[6];

    m.challengeEnemies.clear();
    const std::string list = PlayerPrefs::GetString(Key(CHALLENGE_MISSION_ENEMIES_DATA, planet, pointer), "");
    size_t i = 0;
    while (i < list.size()) {
        size_t end = list.find_first_of(std::string_view(splitSeparator.data(), splitSeparator.size()), i);
        if (end == std::string::npos) end = list.size();
        int id = 0;
        // The lookup falls back to the first regular enemy for an unknown id; the list keeps
        // only the enemies its ids name.
        if (end > i && ParseInt32(std::string_view(list).substr(i, end - i), id) && director)
            if (Enemy* e = director->GetEnemyByID(id); e && e->id == id) m.challengeEnemies.emplace_back(e);
        i = end + 1;
    }
    m.isWeaken = ReadFlag(Key(PLANET_MISSION_WEAKEN, planet, pointer));
    m.attempts = PlayerPrefs::GetInt(Key(PLANET_MISSION_ATTEMPTS, planet, pointer), 0);
    return true;
}

void PlayerPrefsController::AddPlanetMissionAttempts(MissionDescription& m) {
    m.attempts = SaturatingAdd(m.attempts, 1);
    WriteInt(Key(PLANET_MISSION_ATTEMPTS, I(m.missionPlanet), PointerIdOf(m)), m.attempts, true);
}

void PlayerPrefsController::SetLastCompleteMission_PPreward(const MissionDescription& m, bool write) {
    PlayerPrefs::SetString(PLANET_LAST_COMPLETE_MISSION_PP_REWARD,
                           fmt::format("{}.{}.{}", I(m.missionPlanet), PointerIdOf(m), m.planetPointsReward));
    if (write) PlayerPrefs::Save();
}
std::tuple<int, int, int> PlayerPrefsController::GetLastCompleteMission_PPreward() {
    const auto r = ParseRecord<3>(TakeRecord(PLANET_LAST_COMPLETE_MISSION_PP_REWARD));
    if (!r) return {-1, -1, -1};
    return {(*r)[0], (*r)[1], (*r)[2]};
}
void PlayerPrefsController::ClearLastCompleteMission_PPreward() {
    PlayerPrefs::SetString(PLANET_LAST_COMPLETE_MISSION_PP_REWARD, "");
    PlayerPrefs::Save();
}
std::pair<PlanetType, int> PlayerPrefsController::GetCoreBoostedMissionData() {
    const auto r = ParseRecord<2>(PlayerPrefs::GetString(PLANET_MISSION_CORE_BOOSTED, ""));
    if (!r) return {PlanetType::EARTH, -1};
    return {static_cast<PlanetType>((*r)[0]), (*r)[1]};
}
void PlayerPrefsController::SetCoreBoostedMissionData(const MissionDescription* mission, bool save) {
    PlayerPrefs::SetString(
        PLANET_MISSION_CORE_BOOSTED,
        mission ? fmt::format("{}.{}", I(mission->missionPlanet), PointerIdOf(*mission)) : "");
    if (save) PlayerPrefs::Save();
}
int PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl() {
    return PlayerPrefs::GetInt(CORE_BOOSTED_MISSION_COOLDOWN_UNTIL_LVL, -1);
}
void PlayerPrefsController::SetCoreBoostedMissionCooldownUntilLvl(int lvl, bool write) {
    WriteInt(CORE_BOOSTED_MISSION_COOLDOWN_UNTIL_LVL, lvl, write);
}
CoreBoostedLvlController::CurrState PlayerPrefsController::GetCoreBoostedLvlCurrState() {
    return static_cast<CoreBoostedLvlController::CurrState>(
        PlayerPrefs::GetInt(CORE_BOOSTED_MISSION_STATE, 0));
}
void PlayerPrefsController::SetCoreBoostedLvlCurrState(CoreBoostedLvlController::CurrState state,
                                                       bool write) {
    WriteInt(CORE_BOOSTED_MISSION_STATE, I(state), write);
}
int PlayerPrefsController::GetWeakenTimesUsedCurr() {
    return PlayerPrefs::GetInt(WEAKEN_TIMES_USED_CURR, 0);
}
void PlayerPrefsController::SetWeakenTimesUsedCurr(int val, bool write) {
    WriteInt(WEAKEN_TIMES_USED_CURR, val, write);
}
SequencesController::CurrState PlayerPrefsController::GetMissionsSequenceState(PlanetType planet) {
    return static_cast<SequencesController::CurrState>(
        PlayerPrefs::GetInt(Key(MISSIONS_SEQUENCE_ONPLANET_STATE, I(planet)), 0));
}
void PlayerPrefsController::SetMissionsSequenceState(PlanetType planet, SequencesController::CurrState state,
                                                     bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_STATE, I(planet)), I(state), write);
}
int PlayerPrefsController::GetMissionsSequencePatternID_inUse(PlanetType planet) {
    return PlayerPrefs::GetInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_IN_USE, I(planet)), -1);
}
void PlayerPrefsController::SetMissionsSequencePatternID_inUse(PlanetType planet, int patternID, bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_IN_USE, I(planet)), patternID, write);
}
int PlayerPrefsController::GetMissionsSequencePatternID_timesUsed(int patternID) {
    return PlayerPrefs::GetInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_TIMES_USED, patternID), 0);
}
void PlayerPrefsController::SetMissionsSequencePatternID_timesUsed(int patternID, int timesUsed, bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_TIMES_USED, patternID), timesUsed, write);
}
int PlayerPrefsController::GetMissionsSequencePatternID_rotation(PlanetType planet, int patternID) {
    return PlayerPrefs::GetInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_ROTATION, I(planet), patternID), 0);
}
void PlayerPrefsController::SetMissionsSequencePatternID_rotation(PlanetType planet, int patternID,
                                                                  int rotation, bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_ROTATION, I(planet), patternID), rotation, write);
}
int PlayerPrefsController::GetMissionsSequencePatternID_scale(PlanetType planet, int patternID) {
    return PlayerPrefs::GetInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_SCALE, I(planet), patternID), 1);
}
void PlayerPrefsController::SetMissionsSequencePatternID_scale(PlanetType planet, int patternID, int scale,
                                                               bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_ONPLANET_PATT_ID_SCALE, I(planet), patternID), scale, write);
}
int PlayerPrefsController::GetMissionsSequence_nextAfterPack(PlanetType planet) {
    return PlayerPrefs::GetInt(Key(MISSIONS_SEQUENCE_NEXT_AFTER_PACK, I(planet)), -1);
}
void PlayerPrefsController::SetMissionsSequence_nextAfterPack(PlanetType planet, int nextAfterPack,
                                                              bool write) {
    WriteInt(Key(MISSIONS_SEQUENCE_NEXT_AFTER_PACK, I(planet)), nextAfterPack, write);
}
int PlayerPrefsController::GetChallengeMission_nextAfterPack(PlanetType planet) {
    return PlayerPrefs::GetInt(Key(CHALLENGE_MISSION_NEXT_AFTER_PACK, I(planet)), -1);
}
void PlayerPrefsController::SetChallengeMission_nextAfterPack(PlanetType planet, int nextAfterPack,
                                                              bool write) {
    WriteInt(Key(CHALLENGE_MISSION_NEXT_AFTER_PACK, I(planet)), nextAfterPack, write);
}

// ---------------------------------------------------------------- medal tournament

MedalTournament::CurrState PlayerPrefsController::GetTournamentCurrState() {
    return static_cast<MedalTournament::CurrState>(PlayerPrefs::GetInt(TOURNAMENT_STATE_KEY, 0));
}
void PlayerPrefsController::SetTournamentCurrState(MedalTournament::CurrState currState) {
    WriteInt(TOURNAMENT_STATE_KEY, I(currState), true);
}
int PlayerPrefsController::GetTournamentEarnedPP() {
    return PlayerPrefs::GetInt(TOURNAMENT_EARNED_PP_KEY, 0);
}
void PlayerPrefsController::SetTournamentEarnedPP(int amount) {
    WriteInt(TOURNAMENT_EARNED_PP_KEY, amount, true);
}
int PlayerPrefsController::GetQuantFakeOpponentsReachedHiscore() {
    return PlayerPrefs::GetInt(TOURNAMENT_QUANT_FAKE_OPPONENTS_REACHED_HISCORE, 0);
}
void PlayerPrefsController::SetQuantFakeOpponentsReachedHiscore(int quanity) {
    WriteInt(TOURNAMENT_QUANT_FAKE_OPPONENTS_REACHED_HISCORE, quanity, true);
}
std::string PlayerPrefsController::GetFakeOpponentNameForLbrd(int place) {
    return PlayerPrefs::GetString(Key(FAKE_OPPONENT_NAME_FOR_LBRD_KEY, place), "");
}
int PlayerPrefsController::GetFakeOpponentPPointsForLbrd(int place) {
    return PlayerPrefs::GetInt(Key(FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY, place), -1);
}
void PlayerPrefsController::SetFakeOpponentDataForLbrd(int place, const std::optional<std::string>& name,
                                                       int ppAmount, bool save) {
    if (name) PlayerPrefs::SetString(Key(FAKE_OPPONENT_NAME_FOR_LBRD_KEY, place), *name);
    WriteInt(Key(FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY, place), ppAmount, save);
}
int PlayerPrefsController::GetTournamentPrevPlaceForLbrd_player() {
    return PlayerPrefs::GetInt(TOURNAMENT_PREVIOUS_PLACE_FOR_LBRD_PLAYER_KEY, -1);
}
void PlayerPrefsController::SetTournamentPrevPlaceForLbrd_player(int place) {
    WriteInt(TOURNAMENT_PREVIOUS_PLACE_FOR_LBRD_PLAYER_KEY, place, true);
}

// ---------------------------------------------------------------- league

int PlayerPrefsController::GetPVPpoints() {
    return PlayerPrefs::GetInt(PVP_POINTS_KEY, 0);
}
void PlayerPrefsController::SetPVPpoints(int pvpPoints, bool write) {
    WriteInt(PVP_POINTS_KEY, pvpPoints, write);
}
int PlayerPrefsController::GetPVPplace() {
    return PlayerPrefs::GetInt(PVP_REAL_PLAYER_PLACE_KEY, -1);
}
void PlayerPrefsController::SetPVPplace(int pvpPlace, bool write) {
    WriteInt(PVP_REAL_PLAYER_PLACE_KEY, pvpPlace, write);
}
int PlayerPrefsController::RenewPVPprevPlace(int pvpCurrPlace, bool write) {
    const int previous = PlayerPrefs::GetInt(PVP_REAL_PLAYER_PREV_PLACE_KEY, -1);
    WriteInt(PVP_REAL_PLAYER_PREV_PLACE_KEY, pvpCurrPlace, write);
    return previous;
}
int PlayerPrefsController::GetPVPleagueID() {
    return PlayerPrefs::GetInt(PVP_REAL_PLAYER_LEAGUE_ID, -1);
}
void PlayerPrefsController::SetPVPleagueID(int pvpLeagueID, bool write) {
    WriteInt(PVP_REAL_PLAYER_LEAGUE_ID, pvpLeagueID, write);
}
bool PlayerPrefsController::GetPVPnotificationActive() {
    return ReadFlag(PVP_NOTIFICATION_KEY);
}
void PlayerPrefsController::SetPVPnotificationActive(bool active, bool write) {
    WriteFlag(PVP_NOTIFICATION_KEY, active, write);
}
PVPscreenMenu::PvpCurrState PlayerPrefsController::GetPVPcurrState() {
    return static_cast<PVPscreenMenu::PvpCurrState>(PlayerPrefs::GetInt(PVP_CURR_STATE_KEY, 0));
}
void PlayerPrefsController::SetPVPcurrState(PVPscreenMenu::PvpCurrState state, bool write) {
    WriteInt(PVP_CURR_STATE_KEY, I(state), write);
}
std::string PlayerPrefsController::GetPVPopponentName(int placeholderID) {
    return PlayerPrefs::GetString(Key(PVP_NAME_OPPONENT_PLACEHOLDER_ID, placeholderID), "");
}
void PlayerPrefsController::SetPVPopponentName(int placeholderID, const std::string& name, bool write) {
    PlayerPrefs::SetString(Key(PVP_NAME_OPPONENT_PLACEHOLDER_ID, placeholderID), name);
    if (write) PlayerPrefs::Save();
}
std::pair<int, int> PlayerPrefsController::GetPVPopponentPlaceAndPoints(int placeholderID) {
    const auto r = ParseRecord<2>(
        PlayerPrefs::GetString(Key(PVP_PLACE_POINTS_OPPONENT_PLACEHOLDER_ID, placeholderID), ""));
    if (!r) return {-1, -1};
    return {(*r)[0], (*r)[1]};
}
void PlayerPrefsController::SetPVPopponentPlaceAndPoints(int placeholderID, int place, int points,
                                                         bool write) {
    PlayerPrefs::SetString(Key(PVP_PLACE_POINTS_OPPONENT_PLACEHOLDER_ID, placeholderID),
                           fmt::format("{}.{}", place, points));
    if (write) PlayerPrefs::Save();
}
int PlayerPrefsController::GetPVPlastPlaceCurrMax() {
    return PlayerPrefs::GetInt(PVP_LAST_PLACE_MAX_CURR_KEY, 50000);
}
void PlayerPrefsController::SetPVPlastPlaceCurrMax(int maxPlace, bool write) {
    WriteInt(PVP_LAST_PLACE_MAX_CURR_KEY, maxPlace, write);
}
int PlayerPrefsController::GetPVPminPointsToWin_curr() {
    return PlayerPrefs::GetInt(PVP_MIN_POINTS_To_WIN_CURR_KEY, 1600000);
}
void PlayerPrefsController::SetPVPminPointsToWin_curr(int minPointsToWin, bool write) {
    WriteInt(PVP_MIN_POINTS_To_WIN_CURR_KEY, minPointsToWin, write);
}
PvpMilestoneReward::MilestoneRewardState PlayerPrefsController::GetPVPmilestoneRewardState(int milestoneID) {
    return static_cast<PvpMilestoneReward::MilestoneRewardState>(
        PlayerPrefs::GetInt(Key(PVP_MILESTONE_REWARD_STATE_ID_KEY, milestoneID), 0));
}
void PlayerPrefsController::SetPVPmilestoneRewardState(int milestoneID,
                                                       PvpMilestoneReward::MilestoneRewardState state,
                                                       bool write) {
    WriteInt(Key(PVP_MILESTONE_REWARD_STATE_ID_KEY, milestoneID), I(state), write);
}

// ---------------------------------------------------------------- daily missions

int PlayerPrefsController::DailyMissins_timesPrepared_get() {
    return PlayerPrefs::GetInt(DM_TIMES_PREPARED, 0);
}
void PlayerPrefsController::DailyMissins_timesPrepared_set(int quantity, bool write) {
    WriteInt(DM_TIMES_PREPARED, quantity, write);
}
int PlayerPrefsController::DM_refreshTimesUsedToday_get() {
    return PlayerPrefs::GetInt(DM_REFRESH_TIMES_USED_TODAY, 0);
}
void PlayerPrefsController::DM_refreshTimesUsedToday_set(int quantity, bool write) {
    WriteInt(DM_REFRESH_TIMES_USED_TODAY, quantity, write);
}
int PlayerPrefsController::DM_addTimesUsedToday_get() {
    return PlayerPrefs::GetInt(DM_ADD_TIMES_USED_TODAY, 0);
}
void PlayerPrefsController::DM_addTimesUsedToday_set(int quantity, bool write) {
    WriteInt(DM_ADD_TIMES_USED_TODAY, quantity, write);
}
int PlayerPrefsController::DailyMission_siblingID_get(int missionID) {
    return PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_SIBLING_ID, missionID), 0);
}
void PlayerPrefsController::DailyMission_siblingID_set(int missionID, int siblingID, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_SIBLING_ID, missionID), siblingID, write);
}
DailyMission::State PlayerPrefsController::DailyMissinID_state_get(int dailyMissionID) {
    return static_cast<DailyMission::State>(
        PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_STATE, dailyMissionID), 0));
}
void PlayerPrefsController::DailyMissinID_state_set(int dailyMissionID, DailyMission::State state,
                                                    bool write) {
    WriteInt(Key(DAILY_MISSION_ID_STATE, dailyMissionID), I(state), write);
}
int PlayerPrefsController::DailyMissinID_amountHas_get(int dailyMissionID) {
    return PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_AMOUNT_HAS, dailyMissionID), 0);
}
void PlayerPrefsController::DailyMissinID_amountHas_set(int dailyMissionID, int amount, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_AMOUNT_HAS, dailyMissionID), amount, write);
}
int PlayerPrefsController::DailyMissinID_amountNeed_get(int dailyMissionID) {
    return PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_AMOUNT_NEED, dailyMissionID), 0);
}
void PlayerPrefsController::DailyMissinID_amountNeed_set(int dailyMissionID, int amount, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_AMOUNT_NEED, dailyMissionID), amount, write);
}
int PlayerPrefsController::DailyMissinID_timesUsed_get(int dailyMissionID) {
    return PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_TIMES_USED, dailyMissionID), 0);
}
void PlayerPrefsController::DailyMissinID_timesUsed_set(int dailyMissionID, int timesUsed, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_TIMES_USED, dailyMissionID), timesUsed, write);
}
DM_MsReward::State PlayerPrefsController::DmMsRewardID_state_get(int rewardID) {
    return static_cast<DM_MsReward::State>(
        PlayerPrefs::GetInt(Key(DM_MILESTONE_REWARD_ID_STATE, rewardID), 0));
}
void PlayerPrefsController::DmMsRewardID_state_set(int rewardID, DM_MsReward::State state, bool write) {
    WriteInt(Key(DM_MILESTONE_REWARD_ID_STATE, rewardID), I(state), write);
}
int PlayerPrefsController::DM_WeeklyMissionsComplete_get() {
    return PlayerPrefs::GetInt(DM_WEEKLY_MISSIONS_COMPLETE, 0);
}
void PlayerPrefsController::DM_WeeklyMissionsComplete_set(int count, bool write) {
    WriteInt(DM_WEEKLY_MISSIONS_COMPLETE, count, write);
}
bool PlayerPrefsController::DM_hasNewUnseenPack_get() {
    return ReadFlag(DM_HAS_NEW_UNSEEN_PACK);
}
void PlayerPrefsController::DM_hasNewUnseenPack_set(bool newPack, bool write) {
    WriteFlag(DM_HAS_NEW_UNSEEN_PACK, newPack, write);
}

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
    inited = false;
    RATE_US_OK = "s0id4434";
    RATE_US_SHOWN_FIRST = "s0id4479";
    RATE_US_SHOWN_LAST = "s0id44ag";
}

}  // namespace game
