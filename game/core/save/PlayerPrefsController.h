#pragma once
// The one gateway between the game and the preference store: every lasting value of the
// game is read and written here, under keys that must never change so that stored progress
// carries over. Often-read values are loaded once by Init into the public static fields
// below; the game reads those fields directly and changes them only through the setters,
// which update the field and the store together. A setter saves before it returns; one with
// a trailing `write` (or `save`) flag saves only when asked, so a batch saves once.
//
// The definitions are split by key family: PlayerPrefsController.cpp holds start-up, the
// cached values, the uncached tutorials and the daily missions; PlayerPrefsController_Shop,
// _Inventory, _LootBoxes, _Tracking, _Planets (with the enemies) and _League hold the rest.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/scene/Signal.h"
#include "game/core/save/BattleResultNumbers.h"
#include "game/core/save/CoreBoostedLvlControllerState.h"
#include "game/core/save/CustomizationType.h"
#include "game/core/save/DM_MsRewardState.h"
#include "game/core/save/DailyMissionState.h"
#include "game/core/save/EquipSlotType.h"
#include "game/core/save/LevelType.h"
#include "game/core/save/LootBoxType.h"
#include "game/core/save/MedalTournamentState.h"
#include "game/core/save/MissionPointerState.h"
#include "game/core/save/PVPscreenMenuState.h"
#include "game/core/save/PlanetMissionData.h"
#include "game/core/save/PlanetType.h"
#include "game/core/save/PvpMilestoneRewardState.h"
#include "game/core/save/SequencesControllerState.h"
#include "game/core/save/WinRateMultiplierType.h"

namespace game {

class PlayerPrefsController {
public:
    using ItemID =
        std::pair<int, int>;  // (base id, sub id); a sub id of 0 or less shares the base item's keys

    // ---- Announcements ----
    // The store names no screen: a family of values announces its change and whoever shows
    // it listens (connect at set-up, keep the Subscription as a field). A change is announced
    // once it is saved, so a listener reads the cached field; an earning is announced before
    // the save, so what counts it is saved together with the earning.
    enum class Currency { GOLDA, CORES, SKIPITS, PLANET_POINTS };
    struct CurrencyChange {
        int amount = 0;
        bool updateTxt = true;
        bool checkNotifs = true;
    };
    static inline engine::Signal<Currency, int> OnCurrencyEarned;  // a positive amount only
    static inline engine::Signal<const CurrencyChange&> OnGoldaChanged;
    static inline engine::Signal<const CurrencyChange&> OnCoresChanged;
    static inline engine::Signal<const CurrencyChange&> OnSkipitsChanged;
    static inline engine::Signal<LootBoxType> OnLootBoxesChanged;

    // ---- Cached values (Init) ----
    static void Init();
    static void WriteSound(bool enabled);
    static void WriteMusic(bool enabled);
    static void WriteVibro(bool enabled);
    static void LevelComplete();
    static void AddLvlAttemptsCount();
    static void AddGolda(int amount, bool updateTxt = true, bool checkNotifs = true);
    static void AddCores(int amount, bool updateTxt = true, bool checkNotifs = true);
    static void AddSkipits(int amount, bool updateTxt = true);
    static void AddPlanetPoints(int amount);
    static void SetNoAds_permanent();
    static void SetNoAds_temp(bool adsTemporaryDisabled);
    static void WriteBannerActivated();
    static void WritePlayerName(const std::string& name);
    static void SetEnemy(int enemyID, bool enemyType);
    static bool GetEnemyType() { return currentEnemyType > 0; }
    static void OnNewPlanetMissionsPackCreated();
    static bool IsTutuorialBlockComplete() { return tutorialBlockComplete > 0; }
    static bool IsTutuorialChargeGunComplete() { return tutorialChargeGunComplete > 0; }
    static bool IsTutuorialSwordComplete() { return tutorialSwordComplete > 0; }
    static bool IsTutuorialEnergyShieldComplete() { return tutorialEnergyShieldComplete > 0; }
    static void SetTutorialBlockComplete();
    static void SetTutorialChargeGunComplete();
    static void SetTutorialSwordComplete();
    static void SetTutorialEnergyShieldComplete();
    static void AddTutorialLootBoxStage();
    static void SetTutorialIAP_Complete();
    static void SetTutorialMergeComplete();
    static void SetTutorialUpgradeComplete();
    static void SetTutorialPvpComplete();
    static void SetTutorialCoreBoostedComplete();
    static void SetTutorialWorldMapComplete();
    static void SetMergeUnlocked();
    static void WriteFirstTournsmentShown();
    static void WriteNewTournamentNotification(bool notificationOn);
    static void SetNotificationPatrolID(int id);
    static void SetNotificationTournamentID(int id);
    static void SetNotificationPvpLastDayID(int id);
    static void SetNotificationPvpRestartID(int id);
    static void SetNotificationVipPackWeeklyID(int id);
    static void SetNotificationNewDailyMissionID(int id);
    static void SetCurrLocationID(int locID);
    static void SetNextLocationSteps(int steps);

    // Properties over cached fields.
    static bool noAds() { return noAds_permanent_ || noAds_temp_; }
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

    // ---- Tutorials not cached ----
    static bool CheckTutorial_LBox11_Complete();
    static void SetTutorial_LBox11_Complete();
    static bool DM_firstTimeClaim_tutorComplete_get();
    static void DM_firstTimeClaim_tutorComplete_set();
    static bool DM_milestone_firstTimeClaim_tutorComplete_get();
    static void DM_milestone_firstTimeClaim_tutorComplete_set();

    // ---- Enemies ----
    // readOrSave: read the stored count into `timesUsed` (kept when none is stored), else store it.
    static void EnemyTimesUsed_sync(int enemyID, int& timesUsed, bool readOrSave, bool write);
    static int EnemyLastMPackUsed_get(int enemyID);
    static void EnemyLastMPackUsed_set(int enemyID, int currMissionPack, bool write);
    static int GetEnemyLevel(int enemyID);
    static void SetEnemyLevel(int enemyID, int enemyLevel);

    // ---- Adverts, shop and VIP ----
    static bool IsIAPstarterPackReceived();
    static void OnIAPstarterPackReceived();
    static int IAPpromoLastLvlShown();
    static bool IAPstPackPromoFirstShown();
    static bool IAPsubscriptionPromoFirstShown();
    static bool LastIAPpromoShownStpackOrSubscription();  // true: the starter pack
    static void OnIAPstPackPromoShown();
    static void OnIAPsubscriptionPromoShown();
    static int GetIAPsubscriptionWeeklyRewardsReceived();
    static void SetIAPsubscriptionWeeklyRewardsReceived(int quantity, bool write);
    static int GetIAPsubscriptionDailyRewardsReceived();
    static void SetIAPsubscriptionDailyRewardsReceived(int quantity, bool write);
    static bool GetIAPsubscriptionIsActive();
    static void SetIAPsubscriptionIsActive(bool isActive, bool write);

    // ---- Equipment items ----
    static int GetEquipItemInstancesQuantity(int baseItemID);
    static void SetEquipItemInstancesQuantity(int baseItemID, int quantity);
    static bool GetItem_ID_Instance_isAlive(int itemID, int itemSubID);
    static void SetItem_ID_Instance_isAlive(int itemID, int itemSubID, bool alive);
    static ItemID GetEquipSlot_SelectedItemID(EquipSlotType slotType);
    static void SetEquipSlot_SelectedItemID(EquipSlotType slotType, ItemID itemID_tuple);
    static int GetItemID_PaidAmount(ItemID itemID_tuple);
    static void SetItemID_PaidAmount(ItemID itemID_tuple, int paidAmount);
    static int GetItemLevel(ItemID itemID_tuple);
    static void SetItemLevel(ItemID itemID_tuple, int itemLevel);
    static int GetItemRarityLevel(ItemID itemID_tuple);
    static void SetItemRarityLevel(ItemID itemID_tuple, int itemRarityLevel);
    static int GetItemSpecLevel(int itemSpecID, ItemID itemID_tuple);
    static void SetItemSpecLevel(int itemSpecID, ItemID itemID_tuple, int itemSpecLevel);
    static bool CheckIfEquipItemIsUnseen(ItemID itemID_tuple);
    static void SetEquipItemUnseenState(ItemID itemID_tuple, bool unseen);
    static int GetUpgradeCardsOfEquipType(int eqUpgradeTypeID);
    static void SetUpgradeCardsOfEquipType(int eqUpgradeTypeID, int amount);

    // ---- Customisation ----
    static int GetOutfitPaidAmount(CustomizationType customizationType, int outfitID);
    static void SetOutfitPaidAmount(CustomizationType customizationType, int outfitID, int paidAmount,
                                    bool write);
    static bool CheckIfOutfitIsUnseen(CustomizationType customizationType, int outfitID);
    static void SetOutfitUnseenState(CustomizationType customizationType, int outfitID, bool unseen,
                                     bool write);
    static int GetSelectedOutfitIdOfType(CustomizationType customizationType);
    static void SetSelectedOutfitIdOfType(CustomizationType customizationType, int outfitID);

    // ---- Loot boxes, rewards to show, patrol, rating ----
    static int GetLootBoxesOfTypeQuantity(LootBoxType lootBoxType);
    static void SetLootBoxesOfTypeQuantity(LootBoxType lootBoxType, int quantity, bool write);
    static void AddLootBoxesOfTypeQuantity(LootBoxType lootBoxType, int quantityToAdd, bool write);
    static int GetGuaranteeItemIDforLBtype(LootBoxType lootBoxType);
    static void SetGuaranteeItemIDforLBtype(LootBoxType lootBoxType, int itemID);
    static int GetGuaranteeStepsLeftForLBtype(LootBoxType lootBoxType);
    static void SetGuaranteeStepsLeftForLBtype(LootBoxType lootBoxType, int stepsLeft);
    static int LastTimeOpenedLootBoxes_get();
    static void LastTimeOpenedLootBoxes_set(int value);
    static void UpCardsRewardToShow_Set(int cardsMeele, int cardsGun, int cardsShield, int cardsArmour);
    static std::tuple<int, int, int, int> UpCardsRewardToShow_Get();
    static void UpCardsRewardToShow_Clear();
    static void LootBoxesRewardToShow_Set(int lbSimple, int lbAdvanced, int lbUltra);
    static std::tuple<int, int, int> LootBoxesRewardToShow_Get();
    static void LootBoxesRewardToShow_Clear();
    static int GetPatrolEarningIDquantity(const std::string& earningID);
    static void SetPatrolEarningIDquantity(const std::string& earningID, int quantity);
    static bool GetRateUsOk();
    static void SetRateUsOk();
    static bool GetRateUs_ShownFirst();
    static void SetRateUs_ShownFirst();
    static bool GetRateUs_ShownLast();
    static void SetRateUs_ShownLast();

    // ---- Time stamps and vectors ----
    static std::string GetTimeTicks_byID(const std::string& timeID);
    // The same text read in place, for checks that run often: no copy, valid until the store
    // next changes.
    static std::string_view ViewTimeTicks_byID(std::string_view timeID);
    static void SetTimeTicks_byID(const std::string& timeID, const std::string& timeTicksAsString);
    static void WriteVector3_byID(const std::string& id, engine::Vector3 vector, bool write);
    static engine::Vector3 ReadVector3_byID(const std::string& id);

    // ---- Attribution tracking ----
    static void AddTrackedUpgradesQuantity(int add, bool write);
    static int GetTrackedUpgradesQuantity(bool write);
    static void AddTrackedLootBoxesOpened(int add, bool write);
    static int GetTrackedLootBoxesOpened(bool write);
    static void TrackLastBattleResult_set(bool win, const BattleResultNumbers& numbers);
    // (level, win, player health x100, enemy health x100, one strike x100, enemy damage x100, type)
    static std::tuple<int, int, int, int, int, int, LevelType> TrackLastBattleResult_get();

    // ---- Planet map and missions ----
    static bool GetPlanetUnlockedByType(PlanetType planetType);
    static void SetPlanetUnlockedByType(PlanetType planetType);
    static bool CheckPlanetUnlockRewardReceived(PlanetType planetType);
    static void SetPlanetUnlockRewardReceived(PlanetType planetType);
    static float GetPlanetRotationByType(PlanetType planetType);
    static void SetPlanetRotationByType(PlanetType planetType, float rotation);
    static PlanetType GetPlanetTypeSelected();
    static void SetPlanetTypeSelected(PlanetType planetType);
    static std::pair<PlanetType, int> GetPlanetBGselected();
    static void SetPlanetBGselected(PlanetType planetType, int bgID);
    static MissionPointerState GetMissionPointerState(PlanetType planetType, int pointerID);
    static void SetMissionPointerState(PlanetType planetType, int pointerID, MissionPointerState state,
                                       bool write);
    // None when the mission's record is missing or damaged.
    static std::optional<PlanetMissionData> GetDataForPlanetMission(PlanetType planet, int pointerID);
    static void SetDataForPlanetMission(PlanetType planet, int pointerID, const PlanetMissionData& data,
                                        bool write);
    // Returns attempts + 1, saved.
    static int AddPlanetMissionAttempts(PlanetType planet, int pointerID, int attempts);
    static void SetLastCompleteMission_PPreward(PlanetType planet, int pointerID, int planetPointsReward,
                                                bool write);
    static std::tuple<int, int, int> GetLastCompleteMission_PPreward();
    static void ClearLastCompleteMission_PPreward();
    static std::pair<PlanetType, int> GetCoreBoostedMissionData();
    // (planet, pointer id); none: no core-boosted mission.
    static void SetCoreBoostedMissionData(std::optional<std::pair<PlanetType, int>> mission, bool save);
    static int GetCoreBoostedMissionCooldownUntilLvl();
    static void SetCoreBoostedMissionCooldownUntilLvl(int lvl, bool write);
    static CoreBoostedLvlControllerState GetCoreBoostedLvlCurrState();
    static void SetCoreBoostedLvlCurrState(CoreBoostedLvlControllerState state, bool write);
    static int GetWeakenTimesUsedCurr();
    static void SetWeakenTimesUsedCurr(int val, bool write);
    static SequencesControllerState GetMissionsSequenceState(PlanetType planet);
    static void SetMissionsSequenceState(PlanetType planet, SequencesControllerState state, bool write);
    static int GetMissionsSequencePatternID_inUse(PlanetType planet);
    static void SetMissionsSequencePatternID_inUse(PlanetType planet, int patternID, bool write);
    static int GetMissionsSequencePatternID_timesUsed(int patternID);
    static void SetMissionsSequencePatternID_timesUsed(int patternID, int timesUsed, bool write);
    static int GetMissionsSequencePatternID_rotation(PlanetType planet, int patternID);
    static void SetMissionsSequencePatternID_rotation(PlanetType planet, int patternID, int rotation,
                                                      bool write);
    static int GetMissionsSequencePatternID_scale(PlanetType planet, int patternID);
    static void SetMissionsSequencePatternID_scale(PlanetType planet, int patternID, int scale, bool write);
    static int GetMissionsSequence_nextAfterPack(PlanetType planet);
    static void SetMissionsSequence_nextAfterPack(PlanetType planet, int nextAfterPack, bool write);
    static int GetChallengeMission_nextAfterPack(PlanetType planet);
    static void SetChallengeMission_nextAfterPack(PlanetType planet, int nextAfterPack, bool write);

    // ---- Medal tournament ----
    static MedalTournamentState GetTournamentCurrState();
    static void SetTournamentCurrState(MedalTournamentState currState);
    static int GetTournamentEarnedPP();
    static void SetTournamentEarnedPP(int amount);
    static int GetQuantFakeOpponentsReachedHiscore();
    static void SetQuantFakeOpponentsReachedHiscore(int quanity);
    static std::string GetFakeOpponentNameForLbrd(int place);
    static int GetFakeOpponentPPointsForLbrd(int place);
    // Whether medals were ever stored for the place: the player's row is stored as -1, which is
    // also what a place never stored reads as.
    static bool HasFakeOpponentPPointsForLbrd(int place);
    // The name is written only when one is given.
    static void SetFakeOpponentDataForLbrd(int place, const std::optional<std::string>& name, int ppAmount,
                                           bool save);
    static int GetTournamentPrevPlaceForLbrd_player();
    static void SetTournamentPrevPlaceForLbrd_player(int place);

    // ---- League ----
    static int GetPVPpoints();
    static void SetPVPpoints(int pvpPoints, bool write);
    static int GetPVPplace();
    static void SetPVPplace(int pvpPlace, bool write);
    // Returns the stored place and stores pvpCurrPlace in its stead.
    static int RenewPVPprevPlace(int pvpCurrPlace, bool write);
    static int GetPVPleagueID();
    static void SetPVPleagueID(int pvpLeagueID, bool write);
    static bool GetPVPnotificationActive();
    static void SetPVPnotificationActive(bool active, bool write);
    static PVPscreenMenuState GetPVPcurrState();
    static void SetPVPcurrState(PVPscreenMenuState state, bool write);
    static std::string GetPVPopponentName(int placeholderID);
    static void SetPVPopponentName(int placeholderID, const std::string& name, bool write);
    static std::pair<int, int> GetPVPopponentPlaceAndPoints(int placeholderID);
    // The same row, none when the record is missing or unreadable: the player's row is stored
    // as -1 and -1, which is also what the getter gives for a damaged record.
    static std::optional<std::pair<int, int>> ReadPVPopponentPlaceAndPoints(int placeholderID);
    static void SetPVPopponentPlaceAndPoints(int placeholderID, int place, int points, bool write);
    static int GetPVPlastPlaceCurrMax();
    static void SetPVPlastPlaceCurrMax(int maxPlace, bool write);
    static int GetPVPminPointsToWin_curr();
    static void SetPVPminPointsToWin_curr(int minPointsToWin, bool write);
    static PvpMilestoneRewardState GetPVPmilestoneRewardState(int milestoneID);
    static void SetPVPmilestoneRewardState(int milestoneID, PvpMilestoneRewardState state, bool write);

    // ---- Daily missions ----
    static int DailyMissins_timesPrepared_get();
    static void DailyMissins_timesPrepared_set(int quantity, bool write);
    static int DM_refreshTimesUsedToday_get();
    static void DM_refreshTimesUsedToday_set(int quantity, bool write);
    static int DM_addTimesUsedToday_get();
    static void DM_addTimesUsedToday_set(int quantity, bool write);
    static int DailyMission_siblingID_get(int missionID);
    static void DailyMission_siblingID_set(int missionID, int siblingID, bool write);
    static DailyMissionState DailyMissinID_state_get(int dailyMissionID);
    static void DailyMissinID_state_set(int dailyMissionID, DailyMissionState state, bool write);
    static int DailyMissinID_amountHas_get(int dailyMissionID);
    static void DailyMissinID_amountHas_set(int dailyMissionID, int amount, bool write);
    static int DailyMissinID_amountNeed_get(int dailyMissionID);
    static void DailyMissinID_amountNeed_set(int dailyMissionID, int amount, bool write);
    static int DailyMissinID_timesUsed_get(int dailyMissionID);
    static void DailyMissinID_timesUsed_set(int dailyMissionID, int timesUsed, bool write);
    static DM_MsRewardState DmMsRewardID_state_get(int rewardID);
    static void DmMsRewardID_state_set(int rewardID, DM_MsRewardState state, bool write);
    static int DM_WeeklyMissionsComplete_get();
    static void DM_WeeklyMissionsComplete_set(int count, bool write);
    static bool DM_hasNewUnseenPack_get();
    static void DM_hasNewUnseenPack_set(bool newPack, bool write);

    // ---- Records: split at the separators, empty pieces dropped; any fault gives nullopt ----
    template <size_t N>
    static std::optional<std::array<int, N>> ParseRecord(std::string_view text);
    static bool ParseInt32(std::string_view piece, int& out);

    // ---- Cached values, in declared order ----
    static inline bool noAds_permanent_ = false;
    static inline bool noAds_temp_ = false;
    static inline bool bannerActivated = false;
    static inline bool sound = false;
    static inline bool music = false;
    static inline bool musicNotDefined = false;  // in memory only: the remote default decides
    static inline bool vibro = false;
    static inline int level = 0;
    static inline int lvlAttempts = 0;
    static inline int golda = 0;
    static inline int cores = 0;
    static inline int skipits = 0;
    static inline int planetPoints = 0;
    static inline int currLocationID = 0;
    static inline int nextLocationSteps = 0;
    static inline int planetMissionsPacksCount = 0;
    static inline int tutorialBlockComplete = 0;
    static inline int tutorialLootBoxStage = 0;
    static inline int tutorialChargeGunComplete = 0;
    static inline int tutorialEnergyShieldComplete = 0;
    static inline int tutorialSwordComplete = 0;
    static inline bool tutorialIAP_Complete = false;
    static inline bool tutorialMergeComplete = false;
    static inline bool tutorialUpgradeComplete = false;
    static inline bool tutorialPvpComplete = false;
    static inline bool tutorialCoreBoostedComplete = false;
    static inline bool tutorialWorldMapComplete = false;
    static inline int playerRobotIsDamaged_ = 0;
    static inline std::string playerName;
    static inline bool needToShowFirstTournament = false;
    static inline bool newTournamentNotification = false;
    static inline int currentEnemyID = 0;
    static inline int currentEnemyType = 0;
    static inline bool mergeUnlocked = false;
    static inline int notificationPatrolID = 0;
    static inline int notificationTournamentID = 0;
    static inline int notificationPvpLastDayID = 0;
    static inline int notificationPvpRestartID = 0;
    static inline int notificationVipPackWeeklyID = 0;
    static inline int notificationNewDailyMissionsID = 0;
    static inline float upgradeWeakenBonus_ = 0.0f;
    static inline int levelsCountSincePrevWinrateCheck_ = 0;
    static inline WinRateMultiplierType winrateMultiplierType_ = WinRateMultiplierType::NORMAL;
    static inline int winrateFailsCount_ = 0;

    static constexpr int MAX_NAME_LENGTH = 35;  // in 16-bit text units
    static constexpr std::array<char, 2> splitSeparator{'.', ' '};
    static inline bool inited = false;
    static constexpr const char* DEFAULT_PLAYER_NAME = "Player";

    static inline std::string RATE_US_OK = "s0id4434";
    static inline std::string RATE_US_SHOWN_FIRST = "s0id4479";
    static inline std::string RATE_US_SHOWN_LAST = "s0id44ag";

    // ---- Keys ----
    static constexpr const char* SOUND_KEY = "s_id006";
    static constexpr const char* MUSIC_KEY = "sid7m";
    static constexpr const char* VIBRO_KEY = "s_id009";
    static constexpr const char* LEVEL_KEY = "s_id008";
    static constexpr const char* LVL_ATTEMPTS_KEY = "s_id0018";
    static constexpr const char* GOLD_KEY = "s_id010";
    static constexpr const char* CORES_KEY = "s_id011cor";
    static constexpr const char* SKIPITS_KEY = "s_id7k";
    static constexpr const char* PLANET_POINTS_KEY = "s_id0114";
    static constexpr const char* TUTORIAL_BLOCK = "s_id02";
    static constexpr const char* TUTORIAL_LOOTBOX = "s_id02t";
    static constexpr const char* TUTORIAL_LBOX11 = "st11k";
    static constexpr const char* TUTORIAL_CHARGE_GUN = "s_id02chg";
    static constexpr const char* TUTORIAL_ENERGY_SHIELD = "s_id02ensh";
    static constexpr const char* TUTORIAL_SWORD = "s_id02swrd";
    static constexpr const char* TUTORIAL_IAP = "s_id02iap";
    static constexpr const char* TUTORIAL_MRG = "s_id02mrg";
    static constexpr const char* TUTORIAL_UPGR = "s_id02upgr";
    static constexpr const char* TUTORIAL_PVP = "s_id02pvp";
    static constexpr const char* TUTORIAL_CORE_BOOSTED = "s_id02crbst";
    static constexpr const char* TUTORIAL_WORLD_MAP = "s_id02wdmp";
    static constexpr const char* DM_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE = "dm_9t";
    static constexpr const char* DM_MILESTONE_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE = "dm_10t";
    static constexpr const char* PLAYER_BROKEN_KEY = "plr_03314";
    static constexpr const char* PLAYER_NAME_KEY = "plr_03382";
    static constexpr const char* UPGRADE_WEAKEN_BONUS_KEY = "s_idupgwb0";
    static constexpr const char* LEVELS_COUNT_SINCE_PREV_WINRATECHECK_KEY = "s_idwr3ch7";
    static constexpr const char* WINRATE_MULTIPLIER_KEY = "s_idwr4mt8";
    static constexpr const char* WINRATE_FAILS_COUNT_KEY = "s_idfs5cnt";
    static constexpr const char* ENEMY_ID_KEY = "enm_3814";
    static constexpr const char* ENEMY_TYPE_KEY = "enm_3814_t";
    static constexpr const char* ENEMY_TIMES_USED_ID = "enm_d_";
    static constexpr const char* ENEMY_LAST_MPACK_USED_ID = "enmp_";
    static constexpr const char* ENEMY_LEVEL_KEY = "enm_x0uj4_";
    static constexpr const char* CURR_LOC_ID_KEY = "lc_95681";
    static constexpr const char* NEXT_LOC_STEPS_KEY = "lc_17404";
    static constexpr const char* NO_ADS_PERMANENT = "s_id893";
    static constexpr const char* NO_ADS_TEMP = "s_id892";
    static constexpr const char* BANNER_ACTIVATED = "s_id8944";
    static constexpr const char* IAP_STARTER_PACK_OK = "s_id897";
    static constexpr const char* IAP_PROMO_LAST_LVL_SHOWN = "s_id893a";
    static constexpr const char* IAP_STARTER_PACK_PROMO_FIRST_SHOWN = "s_id884b";
    static constexpr const char* IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN = "s_id885b";
    static constexpr const char* IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION = "s_id883a";
    static constexpr const char* IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED = "s_id895n";
    static constexpr const char* IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED = "s_id896n";
    static constexpr const char* IAP_SUBSCRIPTION_ACTIVE_KEY = "s_id89k";
    static constexpr const char* NOTIFICATION_PATROL_ID_KEY = "n_id6735";
    static constexpr const char* NOTIFICATION_TOURNAMENT_ID_KEY = "n_id6737";
    static constexpr const char* NOTIFICATION_PVP_LAST_DAY_ID_KEY = "n_id6749";
    static constexpr const char* NOTIFICATION_PVP_RESTART_ID_KEY = "n_id6755";
    static constexpr const char* NOTIFICATION_VIP_PACK_WEEKLY_ID_KEY = "n_id6729";
    static constexpr const char* NOTIFICATION_NEW_DAILY_MISSIONS_ID_KEY = "n_id6783";
    static constexpr const char* EQUIP_ITEM_ID_INSTANCES_QUANT = "s_id085_";
    static constexpr const char* EQUIP_ITEM_ID_INSTANCE_IS_ALIVE = "id_3d95l_";
    static constexpr const char* EQUIPSLOT_SELECTED_ITEM_ID = "s_id015_";
    static constexpr const char* EQUIPSLOT_SELECTED_ITEM_SUB_ID = "s_id0155_";
    static constexpr const char* ITEM_PAID_AMOUNT = "s_id016_";
    static constexpr const char* EQUIP_ITEM_LEVEL = "44p5ng_";
    static constexpr const char* EQUIP_ITEM_RARITY_LEVEL = "44lt0e_";
    static constexpr const char* EQUIP_ITEM_SPEC_LEVEL = "44p5fa_";
    static constexpr const char* NEW_UNSEEN_EQUIP = "8k4lgg1eq_";
    static constexpr const char* MERGE_UNLOCKED = "s_id22298";
    static constexpr const char* UPGRADE_CARDS_OF_EQUIPTYPE = "m_id0175_";
    static constexpr const char* OUTFIT_PAID_AMOUNT_OF_TYPE_AND_ID = "c_721d_";
    static constexpr const char* NEW_UNSEEN_OUTFIT_OF_TYPE_AND_ID = "c_732d_";
    static constexpr const char* OUTFIT_SELECTED_ID_OF_TYPE = "c_733d_";
    static constexpr const char* LOOT_BOXES_OF_TYPE = "sid_43505_";
    static constexpr const char* GUARANTEE_ITEM_ID_FOR_LBTYPE = "sid_43733_";
    static constexpr const char* GUARANTEE_STEPS_LEFT_FOR_LBTYPE = "sid_43622_";
    static constexpr const char* LAST_TIME_OPENED_LB = "si98b";
    static constexpr const char* IN_MENU_UPCARDS_REWARD_TO_SHOW = "m726";
    static constexpr const char* IN_MENU_LBOXES_REWARD_TO_SHOW = "m727";
    static constexpr const char* PATROL_EARNING_ID_QUANTITY = "enm_5042_";
    static constexpr const char* TIME_TICKS_ID_KEY = "s_id0955_";
    static constexpr const char* VECTOR_3_ID_COMPONET = "hf773k_";
    static constexpr const char* TRACK_UPGRADES_DONE = "t_06jl";
    static constexpr const char* TRACK_LOOT_BOXES_OPENED = "t_07jl";
    static constexpr const char* TRACK_LAST_BATTLE_RESULT = "t_11jl";
    static constexpr const char* PLANET_UNLOCKED_BY_TYPE = "m_7943_";
    static constexpr const char* PLANET_UNLOCK_REWARD_RECEIVED_BY_TYPE = "m_7h3_";
    static constexpr const char* PLANET_ROTATION_BY_TYPE = "m_79444_";
    static constexpr const char* PLANET_TYPE_SELECTED = "m_7945";
    static constexpr const char* PLANET_BG_SELECTED_PLANET_TYPE = "m_7953";
    static constexpr const char* PLANET_BG_SELECTED_BG_ID = "m_7954";
    static constexpr const char* PLANET_MPOINTER_STATE = "m_7938_";
    static constexpr const char* PLANET_MISSION_DATA = "m_7939_";
    static constexpr const char* CHALLENGE_MISSION_ENEMIES_DATA = "mj73_";
    static constexpr const char* PLANET_MISSION_WEAKEN = "m_793f_";
    static constexpr const char* PLANET_MISSION_ATTEMPTS = "m_792n_";
    static constexpr const char* PLANET_LAST_COMPLETE_MISSION_PP_REWARD = "m_79578";
    static constexpr const char* PLANET_MISSIONS_PACKS_COUNT = "m_7954c";
    static constexpr const char* PLANET_MISSION_CORE_BOOSTED = "m_793c";
    static constexpr const char* CORE_BOOSTED_MISSION_COOLDOWN_UNTIL_LVL = "m_78p";
    static constexpr const char* CORE_BOOSTED_MISSION_STATE = "m_78d";
    static constexpr const char* WEAKEN_TIMES_USED_CURR = "w12k";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_STATE = "sq11a_";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_PATT_ID_IN_USE = "sq12b_";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_PATT_ID_TIMES_USED = "sq32b_";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_PATT_ID_ROTATION = "sq22l_";
    static constexpr const char* MISSIONS_SEQUENCE_ONPLANET_PATT_ID_SCALE = "sq23n_";
    static constexpr const char* MISSIONS_SEQUENCE_NEXT_AFTER_PACK = "sq3_";
    static constexpr const char* CHALLENGE_MISSION_NEXT_AFTER_PACK = "sq4_";
    static constexpr const char* NEED_TO_SHOW_FIRST_TOURNAMENT = "mn4489";
    static constexpr const char* NEW_TOURNAMENT_NOTIFICATION = "mn4490";
    static constexpr const char* TOURNAMENT_STATE_KEY = "mn4491";
    static constexpr const char* TOURNAMENT_EARNED_PP_KEY = "mn4488p";
    static constexpr const char* TOURNAMENT_QUANT_FAKE_OPPONENTS_REACHED_HISCORE = "mn4383";
    static constexpr const char* FAKE_OPPONENT_NAME_FOR_LBRD_KEY = "mn4492n_";
    static constexpr const char* FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY = "mn4492a_";
    static constexpr const char* TOURNAMENT_PREVIOUS_PLACE_FOR_LBRD_PLAYER_KEY = "mn4493a";
    static constexpr const char* PVP_POINTS_KEY = "km11910";
    static constexpr const char* PVP_REAL_PLAYER_PLACE_KEY = "km11920";
    static constexpr const char* PVP_REAL_PLAYER_PREV_PLACE_KEY = "km11820";
    static constexpr const char* PVP_REAL_PLAYER_LEAGUE_ID = "km1192p";
    static constexpr const char* PVP_NOTIFICATION_KEY = "km11911";
    static constexpr const char* PVP_CURR_STATE_KEY = "km1191j";
    static constexpr const char* PVP_NAME_OPPONENT_PLACEHOLDER_ID = "km1192n_";
    static constexpr const char* PVP_PLACE_POINTS_OPPONENT_PLACEHOLDER_ID = "km1193n_";
    static constexpr const char* PVP_LAST_PLACE_MAX_CURR_KEY = "km11914";
    static constexpr const char* PVP_MIN_POINTS_To_WIN_CURR_KEY = "km119g";
    static constexpr const char* PVP_MILESTONE_REWARD_STATE_ID_KEY = "km118u_";
    static constexpr const char* DM_TIMES_PREPARED = "dm_0i";
    static constexpr const char* DM_REFRESH_TIMES_USED_TODAY = "dm_r";
    static constexpr const char* DM_ADD_TIMES_USED_TODAY = "dm_a";
    static constexpr const char* DAILY_MISSION_ID_SIBLING_ID = "dm1x_";
    static constexpr const char* DAILY_MISSION_ID_STATE = "dm22_";
    static constexpr const char* DAILY_MISSION_ID_AMOUNT_HAS = "dm23_";
    static constexpr const char* DAILY_MISSION_ID_AMOUNT_NEED = "dm24_";
    static constexpr const char* DAILY_MISSION_ID_TIMES_USED = "dm25_";
    static constexpr const char* DM_MILESTONE_REWARD_ID_STATE = "dm26_";
    static constexpr const char* DM_WEEKLY_MISSIONS_COMPLETE = "dm27a";
    static constexpr const char* DM_HAS_NEW_UNSEEN_PACK = "dm28n";

    // Stored counts that build objects or loops are bounded on read: more instances of one
    // item, or more held boxes of one kind, than any play gathers read as none.
    static constexpr int MAX_ITEM_INSTANCES = 1000;
    static constexpr int MAX_LOOT_BOXES_OF_TYPE = 10000;

    // Family keys: prefix + id, prefix + a + "_" + b, an item id (short form for sub id <= 0).
    static std::string Key(const char* prefix, int id);
    static std::string Key(const char* prefix, int a, int b);
    static std::string ItemKey(const char* prefix, ItemID itemID);
    // The same key written into `buffer`, for reads in a scan over every owned item (such a key
    // is longer than a short string keeps in place).
    using KeyBuffer = std::array<char, 64>;
    static std::string_view ItemKey(KeyBuffer& buffer, const char* prefix, ItemID itemID);

    // The cached fields as before the first Init, which then reads the store again. The store
    // itself is the engine's to reset.
    static void ResetStatics();

private:
    static bool ReadFlag(std::string_view key, int defaultValue = -1);
    static void WriteFlag(std::string_view key, bool value, bool write);
    static void WriteInt(std::string_view key, int value, bool write);
    // A stored int outside min..max reads as `defaultValue`, as one of the wrong kind does: the
    // default is put in its place (saved with the next save) and one line names the key.
    static int ReadBounded(std::string_view key, int defaultValue, int min, int max);
    // Reads a read-once record: a non-empty text is cleared (and saved) before it is returned.
    static std::string TakeRecord(const char* key);
    // Sums that the stored counts could push past the int range saturate instead of wrapping.
    static int SaturatingAdd(int a, int b);
    // An enum's stored value.
    template <class E>
    static int I(E e) {
        return static_cast<int>(e);
    }
};

template <size_t N>
std::optional<std::array<int, N>> PlayerPrefsController::ParseRecord(std::string_view text) {
    std::array<int, N> out{};
    size_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == splitSeparator[0] || text[i] == splitSeparator[1]))
            ++i;
        if (i >= text.size()) break;
        size_t end = i;
        while (end < text.size() && text[end] != splitSeparator[0] && text[end] != splitSeparator[1])
            ++end;
        if (count >= N || !ParseInt32(text.substr(i, end - i), out[count])) return std::nullopt;
        ++count;
        i = end;
    }
    if (count != N) return std::nullopt;
    return out;
}

}  // namespace game
