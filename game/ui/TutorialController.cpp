#include "game/ui/TutorialController.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void TutorialController::Awake() {
    inst = this;
}

void TutorialController::StartTutorial() {
    tutorialStarted = true;
}

void TutorialController::StartBlockTutorial() {
    blockTutorialActive = true;
}

bool TutorialController::IsTutorialBlockRequired() const {
    return tutorialsOn && !PlayerPrefsController::IsTutuorialBlockComplete() &&
           PlayerPrefsController::level == 2;
}

void TutorialController::EnsureBlockIsEquipped() {
    ++blockEquipChecks;
}

void TutorialController::CheckEquipItemIsSelected() {}

void TutorialController::OnMergeableItemClicked() {}

void TutorialController::CheckOnDodgePressed() {}

void TutorialController::CheckOnPunchPrepared() {}

void TutorialController::CheckOnPunchReleased() {}

void TutorialController::CheckOnBlockPressed() {}

}  // namespace game
