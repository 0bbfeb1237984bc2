#pragma once
// The 3D scene of the planets screen: the five planets on a ring (the carousel), one of them in
// front; turning the ring brings a neighbour to the front. It remembers the current planet across
// runs, answers the unlock questions of the menu and the tab badge, hosts the effects laid over
// the pointers (the weaken mode's darkening and sights, the boss effect) and carries scene data
// read elsewhere: the planets view's sky and fog, the hardness curves and the pointer gradients.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Transform.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"
#include "game/core/save/PlanetType.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class Background;
class MissionPointer;
class PlanetScene;

class PlanetsSceneController : public engine::Behaviour {
public:
    PlanetsSceneController();
    void Awake() override;

    // Once, from the planets menu: every planet set up, the saved planet in front, hidden.
    void Init();
    void ShowPlanets(bool toggleImmediately);
    void HidePlanets();
    // Only while the carousel stands still: the neighbour, or the given planet, comes in front.
    void TogglePlanet(bool right);
    void TogglePlanet(PlanetScene* planetToShow);

    // The saved location of the next mission's fight.
    Background* GetCurrentBG() const;
    PlanetScene* GetPlanetByType(PlanetType planetType) const;
    // The unlocked flag of the first planet of that type; false when none.
    bool CheckIfPlanetUnlocked(PlanetType planetType) const;
    // Some locked planet's price is within the medals held.
    bool CanUnlockNewPlanet() const;
    // The planet in front is unlocked and is the last one, or a later one is unlocked.
    bool IsCurrPlanetComplete() const;

    // ---- the mission flow's map work ----
    // The won mission's pointer is booked complete and its check mark plays; true when the
    // current planet's pack is used up and no sequence box waits, so a new pack is due.
    bool CheckStartLastCompleteMissionFX(int planetTypeID, int pointerID);
    // Every unlocked planet repairs or renews its pack; true when the current one made one.
    bool CheckAndFixMissions(bool needToHideMissions);
    // The area-cleared effect, a new pack on the current planet and its turn; the effect's index.
    int StartNewMissionsPackFX();
    // The current planet unlocked with the medals held (none spent); false when refused.
    bool OnUnlockPressed();
    // The first locked planet of the array; none when all are unlocked.
    PlanetScene* FindNextPlanetToUnlock() const;
    // Unlocked planets (EARTH aside) whose unlock boxes were never paid: counted by kind and
    // flagged paid.
    void CheckLackingRewardsForUnlock(int& lackingAdvanced, int& lackingUltra);

    // ---- weaken mode ----
    bool IsCurrPlanetMPointerCanBeWeaken(int pointerID) const;
    bool ToggleWeakenSights(bool toggleOn);
    void ToggleDarken(bool toggleOn);
    // While shown with the weaken mode on, the sights show the skip-it icon instead of the video's.
    void CheckSkipitsIcon(bool hasSkipits);
    // The boss effect goes onto the pointer; off, only the pointer that owns it takes it away.
    void ToggleBossPE(MissionPointer* pointer, bool toggleOn);

    static inline engine::Ref<PlanetsSceneController> inst;

    engine::Subscription skipitsListener;  // connected where inst is set

    engine::Subscription remoteValuesListener;  // connected where inst is set
    // Set at the end of Init; remote prices are pushed into the planets only after it.
    static inline bool initOk = false;
    static void ResetStatics() { initOk = false; }

    FlowChecker flowChecker;
    std::vector<engine::Ref<PlanetScene>> planets;  // index = PlanetType
    // Every planet's body, built where content left it for later: the map shows all five at
    // once, and each call that reaches a pointer, a lock or a sequence asks first.
    engine::DeferredPart planetBodies{"the planets' bodies"};
    // The map's effects (the weaken sights and the darkening behind them, the won mission's
    // steam, the area-cleared and boss-mission bursts, the unlock's burst): shown only on the
    // map, so built with the planets' bodies. Set up by Init, now or when built.
    engine::DeferredPart effects{"the map's effects"};
    engine::Ref<PlanetScene> currPlanet;
    engine::Ref<PlanetScene> currUnlockedPlanet;
    engine::Ref<engine::Transform> circleTransform;
    engine::Vector3 rotatorRotFrom;
    engine::Vector3 rotatorRotDiff;
    float rotatorTime = 0.3f;
    TweenValue tweenRotator;
    // The easing of a planet's turn to a new pack.
    engine::AnimationCurve curvePlanetsRotate = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::SpriteRenderer> sr_darken;
    engine::Color color_darken;
    TweenValue tween_darken;
    std::vector<engine::Ref<engine::ParticleSystem>> pes_weakenSights;
    std::vector<engine::Ref<engine::ParticleSystem>> pe_adsIcon;
    std::vector<engine::Ref<engine::ParticleSystem>> pe_skipitsIcon;
    std::vector<engine::Ref<engine::Transform>> trans_pes_weakenSights;
    bool weakenMode_toggleOn = false;
    bool showsSkipitsIcon = false;
    engine::Ref<engine::ParticleSystem> pe_bossMissionFX;
    engine::Ref<MissionPointer> mPointer_boss;
    // The won mission's check mark: 0.5 s, its scale = curve x 0.4; the steam and the upgrade
    // sound at 40 %.
    TweenValue tween_checkMarkFX;
    engine::AnimationCurve curve_checkMarkFX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<MissionPointer> mPointer_checkMark;
    engine::Ref<engine::ParticleSystem> pe_checkMarkSteam;
    std::vector<engine::Ref<engine::ParticleSystem>> pes_areaCleared;
    // Prefabs of a planet's pointers, pointer clock and sequence template, copied per planet.
    std::string missionPointerPrefab = "MissionPointer";
    std::string pointersClockPrefab = "MissionPointersClock";
    std::string sequencesPrefab = "SequencesTemplate";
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
    engine::Color fogColor{1.0f / 255.0f, 0.0f, 1.0f, 1.0f};
    float fogDensity = 0.028f;

private:
    void InitEffects();
    void ApplyRemotePrices();  // the remote medal prices of the planets, once the map is built
    void StartTurnTo(PlanetScene* planet);
    void OnRotatorStep(float v);
    PlanetScene* SavedPlanet() const;
};

}  // namespace game
