/*
 * Keeps the player's progress, settings and counters in static fields that mirror the key-value
 * store. Init loads the fields once, repairs missing or impossible values and writes the repairs
 * back; it has to run before the fields are read. After that, setters change the field and the
 * store together, and the currency ones also signal listeners. The daily-mission values and a few
 * tutorial flags have no field and go to the store on each call. ResetStatics clears the memory
 * side only, so that Init can load again.
 */
#include "game/core/save/PlayerPrefsController.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/core/SoundPlayer.h"

namespace game {
namespace {
using engine::PlayerPrefs;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// A currency total stays within 0..2147483647: a spend past the balance leaves 0, an
// addition past the top leaves the top.
int ClampedCurrency(int field, int amount) {
    // Summed in 64 bits because an int overflow is undefined. A balance of 30 with an amount of
    // -50 gives -20 and so 0; 2147483600 plus 100 gives the top value.
    const int64_t s = int64_t{field} + amount;
    return s < 0 ? 0 : s > kIntMax ? kIntMax : static_cast<int>(s);
}

// Length in 16-bit text units of UTF-8 text; a byte that starts no valid sequence counts one.
size_t SequenceLength(const std::string& s, size_t i, size_t& units) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte tell the length: 0xxxxxxx is one byte, 110xxxxx two,
    // 1110xxxx three, 11110xxx four. So 0xE2 starts a three-byte sequence, while 0x82, a
    // continuation byte standing alone, falls through to 1.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text counts as a single byte, which also keeps the loop
    // below inside the string.
    if (i + len > s.size()) len = 1;
    // Each following byte must look like 10xxxxxx. Setting len to 1 marks the sequence as broken
    // and ends the loop as well.
    for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) len = 1;
    // Only four-byte characters lie beyond the 16-bit range and need a surrogate pair. This is
    // worked out after the fallbacks, so a broken four-byte start counts one unit.
    units = len == 4 ? 2 : 1;
    return len;
}

size_t Utf16Length(const std::string& s) {
    size_t total = 0;
    for (size_t i = 0; i < s.size();) {
        size_t units = 0;
        // The length is at least 1 even for broken text, so the loop always moves on.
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
        // With a limit of 3, "ab" followed by a four-byte character stops here: 2 units are taken
        // and 2 more would make 4, so the result is "ab". Text that fits exactly is returned
        // whole.
        if (total + units > maxUnits) break;
        total += units;
        i += len;
    }
    return s.substr(0, i);
}
}  // namespace

// ---------------------------------------------------------------- helpers

int PlayerPrefsController::SaturatingAdd(int a, int b) {
    // The counters in this class go through here, so one that reaches 2147483647 stays there
    // instead of wrapping to a negative number, which Init would take for a missing value.
    const int64_t s = int64_t{a} + b;
    return s > kIntMax ? kIntMax : s < kIntMin ? kIntMin : static_cast<int>(s);
}

std::string PlayerPrefsController::Key(const char* prefix, int id) {
    return fmt::format("{}{}", prefix, id);
}

std::string PlayerPrefsController::Key(const char* prefix, int a, int b) {
    return fmt::format("{}{}_{}", prefix, a, b);
}

std::string PlayerPrefsController::ItemKey(const char* prefix, ItemID itemID) {
    // A second part of 0 or less is left out of the key: {7, 0} gives the prefix and "7", {7, 2}
    // gives the prefix and "7_2". The buffer form below must build the same text, or the two would
    // address different entries.
    if (itemID.second <= 0) return Key(prefix, itemID.first);
    return Key(prefix, itemID.first, itemID.second);
}

// Builds the key in the caller's buffer without allocating a string. The returned view points into
// that buffer, so it holds only until the buffer is reused or goes away.
std::string_view PlayerPrefsController::ItemKey(KeyBuffer& buffer, const char* prefix, ItemID itemID) {
    const auto written = itemID.second <= 0
                             ? fmt::format_to_n(buffer.data(), buffer.size(), "{}{}", prefix, itemID.first)
                             : fmt::format_to_n(buffer.data(), buffer.size(), "{}{}_{}", prefix, itemID.first,
                                                itemID.second);
    // format_to_n reports the length the full text would need, not what it wrote. The smaller of
    // the two keeps the view inside the buffer when a key is too long and was cut.
    return {buffer.data(), std::min(written.size, buffer.size())};
}

bool PlayerPrefsController::ParseInt32(std::string_view piece, int& out) {
    // from_chars takes a minus sign but not a plus, so a leading plus is removed by hand. "+-5" is
    // refused here because it would otherwise be read as -5.
    if (!piece.empty() && piece[0] == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece[0] == '-') return false;
    }
    if (piece.empty()) return false;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    // The whole piece must be used up: "12a" fails although 12 was read. As `out` may already be
    // changed by then, it means something only when the result is true.
    return ec == std::errc() && end == piece.data() + piece.size();
}

bool PlayerPrefsController::ReadFlag(std::string_view key, int defaultValue) {
    // A flag is on for any value above 0, so both the -1 and the 0 found in the store mean off.
    return PlayerPrefs::GetInt(key, defaultValue) > 0;
}

void PlayerPrefsController::WriteFlag(std::string_view key, bool value, bool write) {
    // Off is stored as -1, so this form does not suit keys where Init takes a negative number as
    // never set.
    WriteInt(key, value ? 1 : -1, write);
}

// Returns the stored number if it lies within the limits; otherwise it logs, puts the default in
// the store and returns that. A default outside the limits would take this path for a missing key
// too, so Init asks HasKey first in such cases.
int PlayerPrefsController::ReadBounded(std::string_view key, int defaultValue, int min, int max) {
    const int v = PlayerPrefs::GetInt(key, defaultValue);
    if (v >= min && v <= max) return v;
    engine::Log::Warning(fmt::format("stored {} = {} is outside {}..{}; read as {}", key, v, min, max, defaultValue));
    PlayerPrefs::SetInt(key, defaultValue);
    return defaultValue;
}

void PlayerPrefsController::WriteInt(std::string_view key, int value, bool write) {
    PlayerPrefs::SetInt(key, value);
    // With `write` false the value is set but not saved, so a caller can change several keys and
    // save once with the last.
    if (write) PlayerPrefs::Save();
}

std::string PlayerPrefsController::TakeRecord(const char* key) {
    std::string text = PlayerPrefs::GetString(key, "");
    if (!text.empty()) {
        // The stored text is emptied and saved before it is handed over, so a record is delivered
        // once: a second call, even after a restart, gets an empty string.
        PlayerPrefs::SetString(key, "");
        PlayerPrefs::Save();
    }
    return text;
}

// ---------------------------------------------------------------- Init

void PlayerPrefsController::Init() {
    // Later calls do nothing until ResetStatics clears the flag, so the fields are not reloaded
    // over changes made during play.
    if (inited) return;
    inited = true;
    const PlayerPrefs::SaveBatch batch;  // a fresh store's defaults, made durable at once
    bool dirty = false;
    // A negative stored value (or a missing key) becomes 0 and is written back.
    const auto zeroIfNegative = [&dirty](const char* key, int& field) {
        // The fallback of -1 sends a missing key down the same path as a negative one.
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

    // Unlike sound, a choice not yet made is not written back: music stays off for now and
    // musicNotDefined records that the player has not decided.
    const int musicValue = PlayerPrefs::GetInt(MUSIC_KEY, -100);
    musicNotDefined = musicValue < 0;
    music = musicValue > 0;

    const int vibroValue = PlayerPrefs::GetInt(VIBRO_KEY, -1);
    if (vibroValue < 0) {
        // Vibration starts switched on, and that default is stored as if it had been chosen.
        WriteVibro(true);
        dirty = true;
    } else {
        vibro = vibroValue != 0;
    }

    // Levels start at 1: a stored 0 would leave the menu without its Play button.
    const int levelValue = PlayerPrefs::HasKey(LEVEL_KEY) ? ReadBounded(LEVEL_KEY, -1, 1, kIntMax) : -1;
    // A new store, or a level refused by ReadBounded, starts from 0 and lets LevelComplete raise
    // it to 1. That call also stores 0 attempts and enemy -1, which is what the reads further down
    // then find, so the level has to be settled before them.
    if (levelValue < 0) {
        level = 0;
        LevelComplete();
        dirty = true;
    } else {
        level = levelValue;
    }

    const int attempts = PlayerPrefs::GetInt(LVL_ATTEMPTS_KEY, -1);
    if (attempts < 0) {
        // Starting from -1 makes the increment land on 0, the count for a level not yet tried.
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

    // Flags need no repair: a missing key reads as off and nothing is written for it.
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

    // -1 is a valid stored value, the one LevelComplete writes when no enemy is chosen. The
    // fallback for a missing key must therefore be lower, and only values below -1 are repaired.
    const int enemyID = PlayerPrefs::GetInt(ENEMY_ID_KEY, -2);
    if (enemyID < -1) {
        currentEnemyID = -1;
        PlayerPrefs::SetInt(ENEMY_ID_KEY, -1);
        dirty = true;
    } else {
        currentEnemyID = enemyID;
    }
    zeroIfNegative(ENEMY_TYPE_KEY, currentEnemyType);

    // The default 0 is within the limits, so a missing key passes quietly and needs no HasKey
    // test.
    planetMissionsPacksCount = ReadBounded(PLANET_MISSIONS_PACKS_COUNT, 0, 0, kIntMax);

    // A missing name is written too, so the first launch leaves the default name stored.
    const bool nameStored = PlayerPrefs::HasKey(PLAYER_NAME_KEY);
    playerName = PlayerPrefs::GetString(PLAYER_NAME_KEY, DEFAULT_PLAYER_NAME);
    if (playerName.empty() || !nameStored) {
        playerName = DEFAULT_PLAYER_NAME;
        PlayerPrefs::SetString(PLAYER_NAME_KEY, playerName);
        dirty = true;
    } else if (Utf16Length(playerName) > static_cast<size_t>(MAX_NAME_LENGTH)) {
        // Length is counted in 16-bit units, not bytes, so a name in a non-Latin script is not cut
        // merely because its UTF-8 form is longer.
        playerName = CutToUtf16Units(playerName, MAX_NAME_LENGTH);
        PlayerPrefs::SetString(PLAYER_NAME_KEY, playerName);
        dirty = true;
    }

    // The same repair as zeroIfNegative, done by hand because this value is a float.
    const float weaken = PlayerPrefs::GetFloat(UPGRADE_WEAKEN_BONUS_KEY, -1.0f);
    if (weaken < 0.0f) {
        upgradeWeakenBonus_ = 0.0f;
        PlayerPrefs::SetFloat(UPGRADE_WEAKEN_BONUS_KEY, 0.0f);
        dirty = true;
    } else {
        upgradeWeakenBonus_ = weaken;
    }

    zeroIfNegative(LEVELS_COUNT_SINCE_PREV_WINRATECHECK_KEY, levelsCountSincePrevWinrateCheck_);
    // -2 stands for both a missing key and a number outside the enum's range. Either way the type
    // becomes NORMAL and is stored, replacing the -2 that ReadBounded wrote for a bad value.
    const int multiplier = PlayerPrefs::HasKey(WINRATE_MULTIPLIER_KEY)
                               ? ReadBounded(WINRATE_MULTIPLIER_KEY, -2, I(WinRateMultiplierType::SUPER_LOW),
                                             I(WinRateMultiplierType::SUPER_HIGH))
                               : -2;
    if (multiplier < -1) {
        winrateMultiplierType_ = WinRateMultiplierType::NORMAL;
        PlayerPrefs::SetInt(WINRATE_MULTIPLIER_KEY, I(WinRateMultiplierType::NORMAL));
        dirty = true;
    } else {
        winrateMultiplierType_ = static_cast<WinRateMultiplierType>(multiplier);
    }
    zeroIfNegative(WINRATE_FAILS_COUNT_KEY, winrateFailsCount_);

    // The one flag here that defaults to on: a store without the key still has its first
    // tournament to show.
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
    // Off is stored as 0, which Init tells apart from the -1 of a player who never chose.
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
    // Off must be 0 here. A -1, as WriteFlag would store, reads as never set in Init and would
    // switch vibration on again.
    WriteInt(VIBRO_KEY, enabled ? 1 : 0, true);
}

void PlayerPrefsController::LevelComplete() {
    // Moves to the next level, and with it clears the attempts and the chosen enemy, which belong
    // to the level just left. The three keys are set first and saved together.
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
    // A negative amount is a spend. The field changes before either signal, so listeners already
    // see the new total. OnCurrencyEarned fires for gains only, and before the store is written;
    // OnGoldaChanged fires for every call, after it. Both carry the amount asked for, so spending
    // 50 from a balance of 30 reports -50 although the total falls by 30.
    golda = ClampedCurrency(golda, amount);
    if (amount > 0) OnCurrencyEarned.Emit(Currency::GOLDA, amount);
    WriteInt(GOLD_KEY, golda, true);
    OnGoldaChanged.Emit({amount, updateTxt, checkNotifs});
}

void PlayerPrefsController::AddCores(int amount, bool updateTxt, bool checkNotifs) {
    // Same order of steps as for golda.
    cores = ClampedCurrency(cores, amount);
    if (amount > 0) OnCurrencyEarned.Emit(Currency::CORES, amount);
    WriteInt(CORES_KEY, cores, true);
    OnCoresChanged.Emit({amount, updateTxt, checkNotifs});
}

void PlayerPrefsController::AddSkipits(int amount, bool updateTxt) {
    skipits = ClampedCurrency(skipits, amount);
    WriteInt(SKIPITS_KEY, skipits, true);
    // This currency raises no earned signal, and its listeners get true as the last value each
    // time.
    OnSkipitsChanged.Emit({amount, updateTxt, true});
}

void PlayerPrefsController::AddPlanetPoints(int amount) {
    planetPoints = ClampedCurrency(planetPoints, amount);
    // Only the earned signal exists for planet points; a spend changes the field and the store
    // without telling anyone.
    if (amount > 0) OnCurrencyEarned.Emit(Currency::PLANET_POINTS, amount);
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
    // The value is drawn once. The early return keeps later calls from storing another, and since
    // the range starts at 3, ReadFlag sees it as on.
    if (bannerActivated) return;
    bannerActivated = true;
    WriteInt(BANNER_ACTIVATED, engine::Random::Range(3, 100000), true);
}

void PlayerPrefsController::WritePlayerName(const std::string& name) {
    // The name is kept as passed. Replacing an empty one and cutting a long one happen in Init, at
    // the next load.
    playerName = name;
    PlayerPrefs::SetString(PLAYER_NAME_KEY, name);
    PlayerPrefs::Save();
}

void PlayerPrefsController::SetEnemy(int enemyID, bool enemyType) {
    currentEnemyID = enemyID;
    currentEnemyType = enemyType ? 1 : 0;
    // Set without saving; the WriteInt that follows saves both keys at once.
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
    // The stage climbs from 0 to 1 to 2, and further calls leave it at 2 without a save.
    if (tutorialLootBoxStage >= 2) return;
    ++tutorialLootBoxStage;
    WriteInt(TUTORIAL_LOOTBOX, tutorialLootBoxStage, true);
}

namespace {
void SwitchOnce(bool& field, const char* key) {
    // One-way switch: once on, repeated calls return before touching the store, so callers need
    // not check first.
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
    // Off is written as an explicit -1, because a missing key reads as on for this flag.
    WriteInt(NEED_TO_SHOW_FIRST_TOURNAMENT, -1, true);
}

void PlayerPrefsController::WriteNewTournamentNotification(bool notificationOn) {
    newTournamentNotification = notificationOn;
    WriteFlag(NEW_TOURNAMENT_NOTIFICATION, notificationOn, true);
}

void PlayerPrefsController::SetNotificationPatrolID(int id) {
    // A negative id would not last in this or the setters below it: zeroIfNegative turns it into 0
    // at the next Init.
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
    // Held as 0 or 1 in an int, because Init loads it with zeroIfNegative and not as a flag.
    playerRobotIsDamaged_ = damaged ? 1 : 0;
    WriteInt(PLAYER_BROKEN_KEY, playerRobotIsDamaged_, true);
}
void PlayerPrefsController::upgradeWeakenBonus(float value) {
    // Values are expected to be 0 or more; Init resets a negative one to 0.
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
    // Stored as the enum's number, so renumbering WinRateMultiplierType would change the meaning
    // of existing saves.
    WriteInt(WINRATE_MULTIPLIER_KEY, I(value), true);
}
void PlayerPrefsController::winrateFailsCount(int value) {
    winrateFailsCount_ = value;
    WriteInt(WINRATE_FAILS_COUNT_KEY, value, true);
}

// ---------------------------------------------------------------- tutorials not cached

bool PlayerPrefsController::CheckTutorial_LBox11_Complete() {
    // Read from the store at each call, so this flag and the two below work without a field to
    // load or reset.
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

// ---------------------------------------------------------------- daily missions

int PlayerPrefsController::DailyMissins_timesPrepared_get() {
    // None of the daily-mission values is cached, so the store holds the only copy. Setters that
    // take `write` let a caller update a whole set of missions and save once.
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
    // Each mission has its own entry, with the id appended to the prefix. An id never stored reads
    // as 0.
    return PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_SIBLING_ID, missionID), 0);
}
void PlayerPrefsController::DailyMission_siblingID_set(int missionID, int siblingID, bool write) {
    WriteInt(Key(DAILY_MISSION_ID_SIBLING_ID, missionID), siblingID, write);
}
DailyMissionState PlayerPrefsController::DailyMissinID_state_get(int dailyMissionID) {
    // A mission without an entry reads as 0, which is OFF.
    return static_cast<DailyMissionState>(
        PlayerPrefs::GetInt(Key(DAILY_MISSION_ID_STATE, dailyMissionID), 0));
}
void PlayerPrefsController::DailyMissinID_state_set(int dailyMissionID, DailyMissionState state, bool write) {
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
DM_MsRewardState PlayerPrefsController::DmMsRewardID_state_get(int rewardID) {
    // A reward without an entry reads as 0, which is AWAITING.
    return static_cast<DM_MsRewardState>(PlayerPrefs::GetInt(Key(DM_MILESTONE_REWARD_ID_STATE, rewardID), 0));
}
void PlayerPrefsController::DmMsRewardID_state_set(int rewardID, DM_MsRewardState state, bool write) {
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

// Only memory is cleared; the stored save is left as it is. These are the values from before a
// load, not a new player's defaults: currentEnemyID is 0 here, while Init gives a fresh store -1.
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
    // Without this the next Init would return at once and the fields would stay at the values
    // above.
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
