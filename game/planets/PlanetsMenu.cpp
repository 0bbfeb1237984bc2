#include "game/planets/PlanetsMenu.h"

namespace game {

void PlanetsMenu::Awake() {
    inst = this;
}

void PlanetsMenu::OnDestroy() {
    if (inst == this) inst = nullptr;
}

bool PlanetsMenu::LastMissionIsCoreBoosted() const {
    return startedMission && startedMission->isCoreBoosted;
}

bool PlanetsMenu::LastMissionIsChallenge() const {
    return startedMission && !startedMission->challengeEnemies.empty();
}

}  // namespace game
