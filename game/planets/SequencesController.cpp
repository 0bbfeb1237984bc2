#include "game/planets/SequencesController.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Tween.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/PlanetScene.h"

namespace game {

void SequencePattern::Init(PlanetScene* planet) {
    parentPlanet = planet;
    missions.clear();
    const engine::Transform& t = GetTransform();
    for (int i = 0; i + 1 < t.ChildCount(); ++i)
        missions.emplace_back(t.GetChild(i)->GetGameObject().GetComponent<SequenceMission>());
    GetGameObject().SetActive(false);
}

void SequencePattern::PrepareTransform(bool newVariant) {
    const PlanetType planet = parentPlanet ? parentPlanet->planetType : PlanetType::EARTH;
    int rotation = 0;
    int scale = 1;
    if (newVariant) {
        rotation = engine::Random::Range(0, 361);
        scale = Tween::RandomBoolean() ? 1 : -1;
        PlayerPrefsController::SetMissionsSequencePatternID_rotation(planet, patternID, rotation, false);
        PlayerPrefsController::SetMissionsSequencePatternID_scale(planet, patternID, scale, false);
    } else {
        rotation = PlayerPrefsController::GetMissionsSequencePatternID_rotation(planet, patternID);
        scale = PlayerPrefsController::GetMissionsSequencePatternID_scale(planet, patternID);
    }
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(rotation)});
    GetTransform().localScale = {static_cast<float>(scale), 1.0f, 1.0f};
}

void SequencesController::Init(PlanetScene* planet) {
    parentPlanet = planet;
    std::vector<SequencePattern*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    sequencePatterns = MyList<SequencePattern*>(static_cast<int>(found.size()));
    for (SequencePattern* p : found) {
        p->Init(planet);
        sequencePatterns.Add(p);
    }
}

int SequencesController::ChoosePattern() {
    sequencePatterns.Shuffle();
    SequencePattern* chosen = nullptr;
    int fewest = 0;
    for (int i = 0; i < sequencePatterns.Count(); ++i) {
        SequencePattern* p = sequencePatterns[i];
        if (!p) continue;
        const int used = PlayerPrefsController::GetMissionsSequencePatternID_timesUsed(p->patternID);
        if (!chosen || used < fewest) {
            chosen = p;
            fewest = used;
        }
    }
    currPattern = chosen;
    if (!chosen) return 0;
    PlayerPrefsController::SetMissionsSequencePatternID_timesUsed(chosen->patternID, fewest + 1, true);
    chosen->PrepareTransform(true);
    const PlanetType planet = parentPlanet ? parentPlanet->planetType : PlanetType::EARTH;
    PlayerPrefsController::SetMissionsSequencePatternID_inUse(planet, chosen->patternID, false);
    currState = CurrState::ACTIVE;
    SaveState();
    return static_cast<int>(chosen->missions.size());
}

bool SequencesController::PrepareHardTypesList(MyList<MissionHardType>& hardTypesList) const {
    const SequencePattern* p = currPattern.Get();
    if (!p || !p->specificHardTypes) return false;
    for (const engine::Ref<SequenceMission>& m : p->missions)
        hardTypesList.Add(m ? m->missionHardType : MissionHardType::EASY);
    return true;
}

engine::Vector3 SequencesController::GetPosition(int pointerID) const {
    const SequencePattern* p = currPattern.Get();
    if (!p || pointerID < 0 || static_cast<size_t>(pointerID) >= p->missions.size() ||
        !p->missions[static_cast<size_t>(pointerID)])
        return GetTransform().Position();
    return p->missions[static_cast<size_t>(pointerID)]->GetTransform().Position();
}

void SequencesController::ClearState() {
    currState = CurrState::OFF;
    SaveState();
}

void SequencesController::SaveState() {
    const PlanetType planet = parentPlanet ? parentPlanet->planetType : PlanetType::EARTH;
    PlayerPrefsController::SetMissionsSequenceState(planet, currState, true);
}

}  // namespace game
