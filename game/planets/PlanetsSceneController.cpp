#include "game/planets/PlanetsSceneController.h"

#include "game/battle/Background.h"
#include "game/core/save/PlayerPrefsController.h"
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

void PlanetsSceneController::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

bool PlanetsSceneController::CanUnlockNewPlanet() const {
    for (const auto& ref : planets) {
        const PlanetScene* planet = ref.Get();
        // The first planet is open from the start.
        if (!planet || planet->planetType == PlanetType::EARTH) continue;
        if (PlayerPrefsController::GetPlanetUnlockedByType(planet->planetType)) continue;
        if (planet->costPlanetPointsToUnlock <= PlayerPrefsController::planetPoints) return true;
    }
    return false;
}

}  // namespace game
