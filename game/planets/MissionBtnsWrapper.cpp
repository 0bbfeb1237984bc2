#include "game/planets/MissionBtnsWrapper.h"

#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequencesController.h"

namespace game {

void MissionBtnsWrapper::Init() {
    inst = this;
    Deact();
}

void MissionBtnsWrapper::Deact() {
    active = false;
    for (const engine::Ref<engine::GameObject>& b : pointerButtons)
        if (b) b->SetActive(false);
    if (unlockButton) unlockButton->SetActive(false);
    if (sequenceBoxButton) sequenceBoxButton->SetActive(false);
}

void MissionBtnsWrapper::PreparePlanetButtons() {
    active = true;
    UpdatePos();
}

void MissionBtnsWrapper::UpdatePos() {
    if (!active) return;
    const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    const PlanetScene* planet = map ? map->currPlanet.Get() : nullptr;
    for (size_t i = 0; i < pointerButtons.size(); ++i) {
        engine::GameObject* b = pointerButtons[i].Get();
        if (!b) continue;
        const MissionPointer* p = planet && static_cast<int>(i) < planet->list_pointers.Count()
                                      ? planet->list_pointers[static_cast<int>(i)]
                                      : nullptr;
        const bool on = p && p->state == MissionPointerState::HAS_MISSION &&
                        p->flowChecker.currState != FlowChecker::FlowState::OFF;
        if (b->ActiveSelf() != on) b->SetActive(on);
    }
    if (engine::GameObject* lock = unlockButton.Get()) {
        const bool on = planet && !planet->unlocked;
        if (lock->ActiveSelf() != on) lock->SetActive(on);
    }
    if (engine::GameObject* box = sequenceBoxButton.Get()) {
        const SequencesController* sequences = planet ? planet->sequencesController.Get() : nullptr;
        const bool on = sequences && sequences->LootboxClaim();
        if (box->ActiveSelf() != on) box->SetActive(on);
    }
}

void MissionBtnsWrapper::OnPointerButton(int pointerID) {
    if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->OnMissionClicked(pointerID);
}

void MissionBtnsWrapper::OnSequenceBoxButton() {
    PlanetsMenu* menu = PlanetsMenu::inst.Get();
    const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    PlanetScene* planet = map ? map->currPlanet.Get() : nullptr;
    SequencesController* sequences = planet ? planet->sequencesController.Get() : nullptr;
    if (!menu || !sequences || !menu->CanClick()) return;
    // The box's flight ends in the menu, which hides the box or makes the next pack.
    if (sequences->OnLootboxClick()) menu->MissionsAnimActive_true();
}

void MissionBtnsWrapper::OnUnlockButton() {
    if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->OnPlanetUnlockClicked();
}

}  // namespace game
