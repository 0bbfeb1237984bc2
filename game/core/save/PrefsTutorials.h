/*
 * Holds tutorial progress as static fields beside the keys they are stored under. Code asks the
 * inline checks or reads the fields directly, and reports progress through the setters, which keep
 * field and entry in step. Assigning a field directly changes only memory, and the step would be
 * open again after a restart.
 */
#pragma once
// The save store's tutorials: the cached steps read at start-up, and the few that are read
// from the store when asked.
#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsTutorials : PrefsFamily {
    // Any positive value counts as finished, so the default 0 means the tutorial is still open.
    static bool IsTutuorialBlockComplete() { return tutorialBlockComplete > 0; }
    static bool IsTutuorialChargeGunComplete() { return tutorialChargeGunComplete > 0; }
    static bool IsTutuorialSwordComplete() { return tutorialSwordComplete > 0; }
    static bool IsTutuorialEnergyShieldComplete() { return tutorialEnergyShieldComplete > 0; }
    static void SetTutorialBlockComplete();
    static void SetTutorialChargeGunComplete();
    static void SetTutorialSwordComplete();
    static void SetTutorialEnergyShieldComplete();
    // Unlike the Set methods, each call here moves one stage on, so call it once per finished
    // stage.
    static void AddTutorialLootBoxStage();
    static void SetTutorialIAP_Complete();
    static void SetTutorialMergeComplete();
    static void SetTutorialUpgradeComplete();
    static void SetTutorialPvpComplete();
    static void SetTutorialCoreBoostedComplete();
    static void SetTutorialWorldMapComplete();

    // Not cached.
    static bool CheckTutorial_LBox11_Complete();
    // There is no field to refresh for this group; the entry in the store is the only state.
    static void SetTutorial_LBox11_Complete();
    static bool DM_firstTimeClaim_tutorComplete_get();
    static void DM_firstTimeClaim_tutorComplete_set();
    static bool DM_milestone_firstTimeClaim_tutorComplete_get();
    static void DM_milestone_firstTimeClaim_tutorComplete_set();

    // The zeros and false values below mean not done. They must be replaced from the store before
    // the checks are used, or finished tutorials look open again.
    static inline int tutorialBlockComplete = 0;
    // Runs from 0 to 2 through AddTutorialLootBoxStage, so test it as a number and not as a
    // finished flag.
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

    // Each key must stay unique and unchanged: two tutorials sharing one would complete each
    // other, and a renamed key loses the progress saved under the old name.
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
};

}  // namespace game
