#include "game/planets/PlanetsSceneController.h"

#include "game/battle/Background.h"
#include "game/planets/PlanetScene.h"

namespace game {

void PlanetsSceneController::Awake() {
    inst = this;
}

Background* PlanetsSceneController::GetCurrentBG() const {
    return currentBG.Get();
}

PlanetScene* PlanetsSceneController::GetPlanetByType(PlanetType planetType) const {
    for (const engine::Ref<PlanetScene>& p : planets)
        if (p && p->planetType == planetType) return p.Get();
    return nullptr;
}

bool PlanetsSceneController::CheckIfPlanetUnlocked(PlanetType planetType) const {
    const PlanetScene* planet = GetPlanetByType(planetType);
    return planet && planet->unlocked;
}

void PlanetsSceneController::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
