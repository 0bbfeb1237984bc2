#include "game/planets/PlanetMissionScreen.h"

#include "game/battle/MissionDescription.h"
#include "game/planets/PlanetsMenu.h"

namespace game {

void PlanetMissionScreen::Init() {
    inst = this;
    HideDown();
}

bool PlanetMissionScreen::PrepareAndShow(MissionDescription* newMission, engine::Transform* targetPoint) {
    if (!newMission || (!newMission->enemy && newMission->challengeEnemies.empty())) return false;
    mission = newMission;
    target = targetPoint;
    shown = true;
    if (go_btnPlay) go_btnPlay->SetActive(true);
    return true;
}

void PlanetMissionScreen::HideDown() {
    shown = false;
    if (go_btnPlay) go_btnPlay->SetActive(false);
}

void PlanetMissionScreen::OnPlayClicked() {
    PlanetsMenu* menu = PlanetsMenu::inst.Get();
    if (!shown || !menu || !menu->CanClick()) return;
    menu->HideDown(true);
}

}  // namespace game
