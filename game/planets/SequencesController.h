#pragma once
// A planet's mission sequences: the authored patterns (missions on a layout, linked into a small
// graph that ends in a reward box) and the saved phase of the planet's sequence. So far what the
// mission-pack generator asks of it: the choice of the least used pattern with its saved turn and
// mirror, the pattern's own difficulties, where its missions sit, and clearing the phase. The
// unlock graph, the reward box and the arrows come later.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"
#include "game/enemies/MissionHardType.h"
#include "game/planets/SequencesControllerState.h"

namespace game {

class PlanetScene;

// One mission of a pattern, on a child of the pattern; its difficulty counts only for a
// pattern with specificHardTypes.
class SequenceMission : public engine::Behaviour {
public:
    MissionHardType missionHardType = MissionHardType::EASY;
};

// A layout of missions: children 0 .. k-2 are its missions, the last child the box's place.
class SequencePattern : public engine::Behaviour {
public:
    void Init(PlanetScene* planet);
    // newVariant draws a turn (whole degrees 0..360) and a mirror and stores them for the
    // planet, else the stored ones are read; the pattern's object takes them.
    void PrepareTransform(bool newVariant);

    int patternID = 0;
    bool specificHardTypes = false;
    std::vector<engine::Ref<SequenceMission>> missions;
    engine::Ref<PlanetScene> parentPlanet;
};

class SequencesController : public engine::Behaviour {
public:
    using CurrState = SequencesControllerState;

    // Once, from the planet: every pattern among the descendants, inactive ones included.
    void Init(PlanetScene* planet);
    // Starts a new sequence on the least used pattern; the number of its missions.
    int ChoosePattern();
    // Appends the pattern's own difficulties, in mission order; false (nothing added) without.
    bool PrepareHardTypesList(MyList<MissionHardType>& hardTypesList) const;
    // World position of mission pointerID of the current pattern.
    engine::Vector3 GetPosition(int pointerID) const;
    void ClearState();

    CurrState currState = CurrState::OFF;
    engine::Ref<PlanetScene> parentPlanet;
    MyList<SequencePattern*> sequencePatterns{1};
    engine::Ref<SequencePattern> currPattern;

private:
    void SaveState();
};

}  // namespace game
