#pragma once
// Runs the core-boosted mission. So far its saved phase, and the end of the offer once the
// boosted part's cores have been collected in its fight.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/planets/CoreBoostedLvlControllerState.h"

namespace game {

class MissionDescription;
class MissionPointer;

class CoreBoostedLvlController : public engine::Behaviour {
public:
    using CurrState = CoreBoostedLvlControllerState;

    void Awake() override;

    // The boosted cores were dropped: the offer is over and the mission cools down; saved.
    void OnCoresCollectedInBattle();
    // Whether the tab should call the player to the mission; no mission is offered yet.
    bool IsAvailable_checkStartNotif() const { return false; }
    // A pointer of an open mission came in or went; so far the offer is not shown on the map.
    void TryToShowUp(MissionPointer* /*pointer*/) {}
    void TryToHideDown(MissionPointer* /*pointer*/) {}
    // A planet mission starts or is won; so far no mission is boosted, so neither changes anything.
    void OnPlanetMissionStarted(const MissionDescription& /*mission*/) {}
    void OnPlanetMissionComplete(const MissionDescription& /*mission*/) {}
    // The planets screen closed; so far nothing of the offer is shown.
    void Deact() {}

    static inline engine::Ref<CoreBoostedLvlController> inst;
    CurrState currState = CurrState::COOLDOWN;
};

}  // namespace game
