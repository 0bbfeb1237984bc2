#include "game/planets/PlanetScene.h"

#include "game/battle/Background.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/MissionPointersClock.h"
#include "game/planets/SequencesController.h"

namespace game {

void PlanetScene::Init() {
    if (list_hardTypes_tuples.IsEmpty()) {
        list_hardTypes_tuples.Add({MissionHardType::EASY, MissionHardType::MEDIUM});
        list_hardTypes_tuples.Add({MissionHardType::MEDIUM, MissionHardType::HARD});
        list_hardTypes_tuples.Add({MissionHardType::EASY, MissionHardType::HARD});
    }
    // Left empty, the planet draws from the director's own array, so its sorting is shared.
    EnemyController* director = EnemyController::inst.Get();
    enemiesInUse = enemies.empty() && director ? &director->enemies : &enemies;
    for (int i = 0; i < list_pointers.Count(); ++i)
        if (MissionPointer* pointer = list_pointers[i]) pointer->Init(this, i);
    if (MissionPointersClock* clock = pointersClock.Get()) clock->Init();
    if (SequencesController* sequences = sequencesController.Get()) sequences->Init(this);
}

void PlanetScene::UnlockRestMissions() {
    for (int i = 0; i < list_pointers.Count(); ++i) {
        MissionPointer* pointer = list_pointers[i];
        if (pointer && pointer->state == MissionPointerState::HAS_MISSION && pointer->missionLock)
            pointer->missionLock->SetActive(false);
    }
}

Background* PlanetScene::GetBackgroundByID(int bgID) const {
    for (const engine::Ref<Background>& b : backgrounds)
        if (b && b->tupleID.second == bgID) return b.Get();
    for (const engine::Ref<Background>& b : backgrounds)
        if (b) return b.Get();
    return nullptr;
}

void PlanetScene::ResetStatics() {
    bcksToChooseFrom.Drop();
    enemiesToChooseFrom.Drop();
    enemiesToExclude.Drop();
    list_hardTypes_tuples.Drop();
    list_hardTypes.Drop();
}

}  // namespace game
