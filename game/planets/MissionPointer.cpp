#include "game/planets/MissionPointer.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void MissionPointer::Init(PlanetScene* planet, int id) {
    parentPlanet = planet;
    pointerID = id;
    missionDescription = MissionDescription(planet ? planet->planetType : PlanetType::EARTH, this);
}

void MissionPointer::SetState(MissionPointerState newState, bool toggleOff, bool writeData) {
    state = newState;
    const PlanetType planet = parentPlanet ? parentPlanet->planetType : missionDescription.missionPlanet;
    PlayerPrefsController::SetMissionPointerState(planet, pointerID, newState, writeData);
    if (toggleOff && newState == MissionPointerState::WITHOUT_MISSION) GetGameObject().SetActive(false);
}

void MissionPointer::SetPosition(engine::Vector3 point, bool write) {
    const engine::Transform* parent = GetTransform().Parent();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(point) : point;
    const PlanetType planet = parentPlanet ? parentPlanet->planetType : missionDescription.missionPlanet;
    PlayerPrefsController::WriteVector3_byID(fmt::format("mptr_{}_{}", static_cast<int>(planet), pointerID), local,
                                             write);
}

bool MissionPointer::IsLocked() const {
    return missionLock && missionLock->ActiveSelf();
}

}  // namespace game
