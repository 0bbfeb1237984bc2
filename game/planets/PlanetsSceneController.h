#pragma once
// The planet map's scene controller. So far its planets, its initialised flag, its sky and fog
// and the skip-it effect of the weaken sights.
#include <memory>
#include <string>
#include <vector>
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "game/planets/PlanetType.h"

namespace engine {
class Material;
class ParticleSystem;
}

namespace game {

class Background;
class MissionPointer;
class PlanetScene;

class PlanetsSceneController : public engine::Behaviour {
public:
    void Awake() override;
    // The location saved as selected for the next fight; none before the map knows one.
    Background* GetCurrentBG() const;
    PlanetScene* GetPlanetByType(PlanetType planetType) const;
    // The unlocked flag of the first planet of that type; false when none.
    bool CheckIfPlanetUnlocked(PlanetType planetType) const;
    // The boss effect goes onto the pointer; off, only the pointer that owns it takes it away.
    void ToggleBossPE(MissionPointer* pointer, bool toggleOn);
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);

    static inline engine::Ref<PlanetsSceneController> inst;
    // The planet map has been initialised.
    static inline bool initOk = false;
    static void ResetStatics() { initOk = false; }
    bool showsSkipitsIcon = false;
    // Prefabs of a planet's pointers, pointer clock and sequence template, copied per planet.
    std::string missionPointerPrefab = "MissionPointer";
    std::string pointersClockPrefab = "MissionPointersClock";
    std::string sequencesPrefab = "SequencesTemplate";
    // The easing of a planet's turn to a new pack.
    engine::AnimationCurve curvePlanetsRotate = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::ParticleSystem> pe_bossMissionFX;
    engine::Ref<MissionPointer> mPointer_boss;
    std::vector<engine::Ref<PlanetScene>> planets;
    engine::Ref<Background> currentBG;
    // The planet shown, whose mission is being played.
    engine::Ref<PlanetScene> currPlanet;
    // Hardness contributions of a mission, by the player's blow against the enemy's health (0
    // to 1), the enemy's blow against the player's health (0 to 1) and against the shield (0 to
    // 12.5).
    engine::AnimationCurve playerDmgToEnemyHpHardnessCurve;
    engine::AnimationCurve enemyDmgToPlayerHpHardnessCurve;
    engine::AnimationCurve enemyDmgToPlayerShieldHardnessCurve;
    // Mission pointer colours (the map's and the challenge bar's) by relative hardness 0..1.
    engine::Gradient missionPointerGradientMask;
    engine::Gradient missionPointerGradientBg;
    engine::Gradient missionPointerGradientRing;
    // The map's sky and fog, which the camera rig blends to when it turns to the map.
    std::shared_ptr<engine::Material> spaceSkyboxMaterial;
    engine::Color fogColor;
    float fogDensity = 0.0f;
};

}  // namespace game
