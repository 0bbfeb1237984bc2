#pragma once
// A planet's mission sequences: authored patterns of missions linked into a small graph that
// ends in a reward box. A mission opens once it has no predecessor or one of them is complete;
// the box can be claimed once one of the missions leading into it is complete, and claiming it
// grants one SIMPLE loot box and opens the rest of the pack. The controller keeps the planet's
// sequence phase in the store, chooses the least used pattern for the generator, shows and hides
// the current pattern's locks, arrows and box, and answers the menu's taps.
//
// The template: patterns among the controller's descendants, one box among them, and the arrow
// pool on the last direct child. A pattern's children 0 .. k-2 are its missions, the last its
// box place.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/core/save/PlanetType.h"
#include "game/core/save/SequencesControllerState.h"
#include "game/enemies/MissionHardType.h"

namespace game {

class ArrowRenderer;
class Lootbox_Planet_Simple;
class PlanetScene;
class SequenceArrowsPool;
class SequenceMission;

// The box's place in a pattern, and the missions that lead into it.
class SequenceLootboxPos : public engine::Behaviour {
public:
    std::vector<engine::Ref<SequenceMission>> prevMissions;
};

// One mission of a pattern; its difficulty counts only for a pattern with specificHardTypes.
class SequenceMission : public engine::Behaviour {
public:
    void Init(engine::Transform* lootboxPosTransform, SequenceArrowsPool* pool);
    // Each out-arrow aimed at its next mission, or one at the box; they fade in after `delay`.
    void ShowArrows(float delay);
    void HideArrows();

    std::vector<engine::Ref<SequenceMission>> prevMissions;
    std::vector<engine::Ref<SequenceMission>> nextMissions;
    MissionHardType missionHardType = MissionHardType::EASY;
    bool isComplete = false;
    engine::Ref<SequenceArrowsPool> arrowsPool;
    std::vector<engine::Ref<ArrowRenderer>> outArrows;
    engine::Ref<engine::Transform> lootboxPos;
    TweenValue tween_showDelay;
};

class SequencePattern : public engine::Behaviour {
public:
    void Init(PlanetScene* planet, SequenceArrowsPool* pool);
    void Deact();
    // newVariant draws a turn (whole degrees 0..360) and a mirror and stores them for the
    // planet, else the stored ones are read; the pattern's object takes them.
    void PrepareTransform(bool newVariant);
    // Switched on, locks by the unlock rule, arrows after startDelay plus a step per mission;
    // whether the box is reachable.
    bool ShowUp(float& startDelay);
    // Mission completePointerID is complete; the locks follow; whether the box is reachable.
    bool RecheckLocks(int completePointerID);
    void HideArrows();

    int patternID = 0;
    bool specificHardTypes = false;
    engine::Ref<SequenceLootboxPos> lootboxPos;
    std::vector<engine::Ref<SequenceMission>> missions;
    engine::Ref<PlanetScene> parentPlanet;

private:
    void ApplyLocks();
    bool BoxReachable() const;
};

class SequencesController : public engine::Behaviour {
public:
    using CurrState = SequencesControllerState;

    // Once, from the planet.
    void Init(PlanetScene* planet);
    void Deact();
    // The saved phase; a saved COLLECTED (the box's flight never ended) becomes OFF.
    void CheckState();
    void ClearState();
    // Starts a new sequence on the least used pattern; the number of its missions.
    int ChoosePattern();
    // Appends the pattern's own difficulties, in mission order; false (nothing added) without.
    bool PrepareHardTypesList(MyList<MissionHardType>& hardTypesList) const;
    // World position of mission pointerID of the current pattern.
    engine::Vector3 GetPosition(int pointerID) const;
    void TryToShow(bool withStartDelay);
    void TryToHideDown();
    void OnMissionComplete(int completePointerID);
    // True while the box waits to be claimed, so no new pack may be made.
    bool OnAllMissionsComplete();
    // False unless the box can be claimed.
    bool OnLootboxClick();
    engine::Vector3 GetLootboxPos() const;

    bool CanClick() const;
    bool lootboxClickable() const { return currState == CurrState::ACTIVE || currState == CurrState::CLAIM; }
    bool LootboxClaim() const { return currState == CurrState::CLAIM; }

    CurrState currState = CurrState::OFF;
    engine::Ref<PlanetScene> parentPlanet;
    MyList<SequencePattern*> sequencePatterns{1};
    engine::Ref<SequencePattern> currPattern;
    engine::Ref<Lootbox_Planet_Simple> lootbox_planet;
    engine::Ref<SequenceArrowsPool> arrowsPool;

private:
    void SetState(CurrState state);
    PlanetType Planet() const;
};

}  // namespace game
