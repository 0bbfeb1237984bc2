#pragma once
// The mission card of the planet map. So far the least the mission flow needs: it takes the
// tapped mission, shows its Play button, and Play closes the map with the mission's start.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class MissionDescription;

class PlanetMissionScreen : public engine::Behaviour {
public:
    void Init();
    // False for a mission without an enemy (nothing to fight).
    bool PrepareAndShow(MissionDescription* mission, engine::Transform* targetPoint);
    void HideDown();
    bool IsShown() const { return shown; }
    // The card's Play button.
    void OnPlayClicked();

    static inline engine::Ref<PlanetMissionScreen> inst;
    engine::Ref<engine::GameObject> go_btnPlay;
    MissionDescription* mission = nullptr;
    engine::Ref<engine::Transform> target;
    bool shown = false;
};

}  // namespace game
