#pragma once
// The planets screen, entry and exit of planet missions. So far only what the last-battle record asks of the
// started mission.
#include "engine/scene/Behaviour.h"
#include "game/battle/MissionDescription.h"

namespace game {

class PlanetsMenu : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    bool LastMissionIsCoreBoosted() const;
    bool LastMissionIsChallenge() const;

    static inline PlanetsMenu* inst = nullptr;
    // The planet mission being fought or just ended; none outside planet missions.
    const MissionDescription* startedMission = nullptr;
};

}  // namespace game
