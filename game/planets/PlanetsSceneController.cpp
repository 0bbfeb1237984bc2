#include "game/planets/PlanetsSceneController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/planets/MissionPointer.h"

#include "game/battle/Background.h"
#include "game/planets/PlanetScene.h"

namespace game {

void PlanetsSceneController::Awake() {
    inst = this;
}

Background* PlanetsSceneController::GetCurrentBG() const {
    return currentBG.Get();
}

PlanetScene* PlanetsSceneController::GetPlanetByType(PlanetType planetType) const {
    for (const engine::Ref<PlanetScene>& p : planets)
        if (p && p->planetType == planetType) return p.Get();
    return nullptr;
}

bool PlanetsSceneController::CheckIfPlanetUnlocked(PlanetType planetType) const {
    const PlanetScene* planet = GetPlanetByType(planetType);
    return planet && planet->unlocked;
}

void PlanetsSceneController::ToggleBossPE(MissionPointer* pointer, bool toggleOn) {
    engine::ParticleSystem* fx = pe_bossMissionFX.Get();
    if (toggleOn) {
        mPointer_boss = pointer;
        if (!fx || !pointer) return;
        engine::Transform& t = fx->GetTransform();
        t.SetParent(&pointer->GetTransform());
        t.localPosition = engine::Vector3::Zero();
        t.localRotation = engine::Quaternion::Identity();
        t.localScale = {1.6f, 1.6f, 1.6f};
        fx->Clear(true);
        fx->Play(true);
        return;
    }
    if (mPointer_boss && !mPointer_boss->Equals(pointer)) return;
    mPointer_boss = nullptr;
    if (fx) fx->Stop(true);
}

void PlanetsSceneController::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
