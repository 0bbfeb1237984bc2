#pragma once
// A mission slot on a planet: its number, its planet, the mission record it carries for its
// whole life and the saved state of that mission. So far the state, the stored place and the lock; the
// pointer's looks and its show and hide come with the planet scene.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/battle/MissionDescription.h"
#include "game/planets/MissionPointerState.h"
#include "game/planets/PlanetScene.h"

namespace game {

class MissionPointer : public engine::Behaviour {
public:
    // Once, from the planet: the record is made for (planet type, this pointer).
    void Init(PlanetScene* planet, int id);
    // Stored; saved at once with writeData. toggleOff hides a pointer left without a mission.
    void SetState(MissionPointerState newState, bool toggleOff, bool writeData);
    // Stores the local position the world point has under the pointer's parent (saved at once
    // with write); the pointer itself stays where it is until it is shown.
    void SetPosition(engine::Vector3 point, bool write);

    // A sequence mission whose way is not open yet shows its lock.
    bool IsLocked() const;

    int pointerID = 0;
    engine::Ref<engine::GameObject> missionLock;
    engine::Ref<PlanetScene> parentPlanet;
    MissionDescription missionDescription;
    MissionPointerState state = MissionPointerState::WITHOUT_MISSION;
};

}  // namespace game
