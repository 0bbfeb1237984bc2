#include "game/planets/PlanetLock.h"

#include "engine/scene/GameObject.h"
#include "game/planets/PlanetScene.h"

namespace game {

void PlanetLock::Init(bool unlocked, PlanetScene* planet) {
    parentPlanet = planet;
    GetGameObject().SetActive(!unlocked);
}

void PlanetLock::Prepare(bool /*onPrepare*/) {
    GetGameObject().SetActive(!parentPlanet || !parentPlanet->unlocked);
}

void PlanetLock::Show() {
    GetGameObject().SetActive(true);
}

void PlanetLock::StartHide() {
    GetGameObject().SetActive(false);
}

}  // namespace game
