/*
 * Records tutorial progress in three ways. Some steps set a cached int and write 1 on each call,
 * others pass a cached bool and its key to SwitchOnce, and the last group has no cached field, so
 * both its getters and setters work on the store directly. The loot box tutorial is the exception,
 * counting stages instead of holding a finished flag.
 */
#include "game/core/save/PrefsTutorials.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {
using engine::PlayerPrefs;

void PrefsTutorials::SetTutorialBlockComplete() {
    tutorialBlockComplete = 1;
    WriteInt(TUTORIAL_BLOCK, 1, true);
}

void PrefsTutorials::SetTutorialChargeGunComplete() {
    tutorialChargeGunComplete = 1;
    WriteInt(TUTORIAL_CHARGE_GUN, 1, true);
}

void PrefsTutorials::SetTutorialSwordComplete() {
    tutorialSwordComplete = 1;
    WriteInt(TUTORIAL_SWORD, 1, true);
}

void PrefsTutorials::SetTutorialEnergyShieldComplete() {
    tutorialEnergyShieldComplete = 1;
    WriteInt(TUTORIAL_ENERGY_SHIELD, 1, true);
}

void PrefsTutorials::AddTutorialLootBoxStage() {
    // Stage 2 is the last: calls move it from 0 to 1 to 2, and further ones return without
    // writing.
    if (tutorialLootBoxStage >= 2) return;
    ++tutorialLootBoxStage;
    WriteInt(TUTORIAL_LOOTBOX, tutorialLootBoxStage, true);
}

void PrefsTutorials::SetTutorialIAP_Complete() {
    // The cached field and its key must belong to the same tutorial; a mismatched pair would mark
    // one as done in memory and another in the save.
    SwitchOnce(tutorialIAP_Complete, TUTORIAL_IAP);
}

void PrefsTutorials::SetTutorialMergeComplete() {
    SwitchOnce(tutorialMergeComplete, TUTORIAL_MRG);
}

void PrefsTutorials::SetTutorialUpgradeComplete() {
    SwitchOnce(tutorialUpgradeComplete, TUTORIAL_UPGR);
}

void PrefsTutorials::SetTutorialPvpComplete() {
    SwitchOnce(tutorialPvpComplete, TUTORIAL_PVP);
}

void PrefsTutorials::SetTutorialCoreBoostedComplete() {
    SwitchOnce(tutorialCoreBoostedComplete, TUTORIAL_CORE_BOOSTED);
}

void PrefsTutorials::SetTutorialWorldMapComplete() {
    SwitchOnce(tutorialWorldMapComplete, TUTORIAL_WORLD_MAP);
}

// Reads the store on each call, so it needs no loading step and sees a change as soon as the entry
// is set.
bool PrefsTutorials::CheckTutorial_LBox11_Complete() {
    return ReadFlag(TUTORIAL_LBOX11);
}

void PrefsTutorials::SetTutorial_LBox11_Complete() {
    WriteInt(TUTORIAL_LBOX11, 1, true);
}

bool PrefsTutorials::DM_firstTimeClaim_tutorComplete_get() {
    return ReadFlag(DM_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE);
}

void PrefsTutorials::DM_firstTimeClaim_tutorComplete_set() {
    WriteInt(DM_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE, 1, true);
}

bool PrefsTutorials::DM_milestone_firstTimeClaim_tutorComplete_get() {
    return ReadFlag(DM_MILESTONE_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE);
}

void PrefsTutorials::DM_milestone_firstTimeClaim_tutorComplete_set() {
    WriteInt(DM_MILESTONE_FIRST_TIME_CLAIM_TUTORIAL_COMPLETE, 1, true);
}

}  // namespace game
