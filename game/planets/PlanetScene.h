#pragma once
// One planet of the carousel: a globe that spins slowly while it is not the selected one, a lock
// while it is locked, and once unlocked its five mission pointers. It decides when its pack is
// used up or broken and has the next one made (PlanetScene_Generator.cpp), turns the globe to show
// a new pack, and shows and hides its pointers and its mission sequence.
//
// The generator's scratch lists are shared by every planet, so making a pack allocates
// nothing once the first planet has made them.
//
// Most runs never open the map, so the planet's body (its globe, lock, pointers with their
// clock, and sequences) may be left to `body`, built the first time the map needs it; what
// the rest of the game reads at start-up (the type, the unlocked flag and price, the
// locations and enemies) lives on the planet itself.
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "game/core/Easing.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/core/save/PlanetType.h"
#include "game/enemies/MissionHardType.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Background;
class Enemy;
class MissionDescription;
class MissionPointer;
class MissionPointersClock;
class PlanetLock;
class SequencesController;

class PlanetScene : public engine::Behaviour {
public:
    // Once, from the planets scene: the shared lists, the enemy array in use (the director's
    // own when the planet names none); the pointers' records, the clock and the sequences with
    // the body, now or when it is built.
    void Init();
    void Update() override;

    // ---- carousel life cycle ----
    // The carousel opens: the lock, the saved turn, the sequence hidden.
    void Prepare();
    void Select();
    void Unselect();
    // The root keeps facing the way it stood at set-up while the ring turns it round.
    void KeepRotation();
    // For an unlocked planet: the globe's turn toward its saved rotation, 0..1.
    void UpdateModelRotToStd(float val);
    // The saved turn; a negative one counts as none and a new one is drawn (saved once unlocked).
    void GetRotation();
    void CheckLock(bool onPrepare);

    // ---- the pack on the map ----
    // A new pack when the current one is used up (and no sequence box waits); true when made.
    bool CheckAndFixMissionPointers(bool needToHide);
    // False, after making a new pack, when the pack was empty or a record could not be read.
    bool CheckIfNoCorruptedMissionPointers();
    void RotateToNewMissionsPack(float delay);
    // The pointers with a mission pop in one after another; how many.
    int ShowPointers(bool withStartDelay);
    // The sequence's box was claimed: every pointer that still holds a mission loses its lock.
    void UnlockRestMissions();
    bool CheckUncompleteMissions();
    // False when already unlocked, not selected or the medals held are below the price.
    bool OnUnlockPressed();
    int GetRandomBackgroundID() const;
    void SwitchEnemyRenderFx_toggle(MissionPointer* missionPointer, bool withPE);
    bool NewMissionsRotationActive() const { return tween_rotateAndShowNewMissionsPack.IsActive(); }
    // The background whose id matches, else the planet's first background.
    Background* GetBackgroundByID(int bgID) const;

    // ---- mission packs (PlanetScene_Generator.cpp) ----
    // Builds the next pack on this planet, stores every value and saves the store once.
    void CreateNewMissionsPack();
    void PrepareEnemiesToChooseFrom(int quantityToPrepare);
    // One enemy (challengeEnemiesAmount < 1) or a row of that many challenge enemies.
    void SetEnemyForMission(MissionDescription& missionDescription, int challengeEnemiesAmount);
    void GetBossForMission(MissionDescription& missionDescription);
    // Advances the saved turn of the planet by a random step, saved at once; the step.
    float SaveNewRotation();
    // The enemies the planet draws from: its own, or the director's array itself.
    std::vector<engine::Ref<Enemy>>& Enemies();

    static void ResetStatics();

    PlanetType planetType = PlanetType::EARTH;
    int costPlanetPointsToUnlock = 0;
    bool unlocked = false;
    bool visible = false;
    bool selected = false;
    engine::Vector3 rotStd;
    engine::Vector3 rotSpeed{0.0f, 25.0f, 0.0f};  // degrees per second
    engine::Vector3 rotatorRotOnThis;
    engine::Ref<PlanetScene> leftPlanet;
    engine::Ref<PlanetScene> rightPlanet;
    engine::Ref<engine::Transform> mPointersParent;
    TweenValue tween_rotateAndShowNewMissionsPack;
    engine::Ref<MissionPointer> missionPointer_toggleEnemyRender;
    TweenValue tween_switchEnemyRenderFx;
    int mPointer_enemyRenderID = 0;
    engine::Ref<engine::ParticleSystem> pe_challengeLvl;
    engine::Ref<engine::Transform> trans_peChallengeLvl;
    static inline float peChallengeLvl_stdScale = -1.0f;
    engine::Ref<PlanetLock> planetLock;
    std::vector<engine::Ref<Background>> backgrounds;
    std::vector<engine::Ref<Enemy>> enemies;  // authored; empty: the director's
    MyList<MissionPointer*> list_pointers{5};
    engine::Ref<MissionPointersClock> pointersClock;
    engine::Ref<SequencesController> sequencesController;
    // Pack delays between two sequences and two challenge missions: minimum included, end
    // excluded.
    int missionsSequence_packsDelay_min = 4;
    int missionsSequence_packsDelay_maxPlusOne = 7;
    int challengeMission_packsDelay_min = 3;
    int challengeMission_packsDelay_maxPlusOne = 6;
    float rotation = 0.0f;  // degrees about the model's vertical axis
    engine::Vector3 rotModelFrom;
    engine::Vector3 rotModelDiff;
    engine::Ref<engine::Transform> modelTransform;
    engine::DeferredPart body{"a planet's body"};  // set up by Init, now or when built

    static constexpr int POINTERS_AMOUNT = 5;
    static constexpr float POINTERS_SHOW_DELAY_START = 0.25f;
    static constexpr float POINTERS_SHOW_DELAY_STEP = 0.1f;
    static inline MyList<Background*> bcksToChooseFrom{20};
    static inline MyList<Enemy*> enemiesToChooseFrom{20};
    static inline MyList<Enemy*> enemiesToExclude{5};
    static inline MyList<std::pair<MissionHardType, MissionHardType>> list_hardTypes_tuples{3};
    static inline MyList<MissionHardType> list_hardTypes{5};

private:
    // The lock, the pointers, the clock and the sequences, once the body exists.
    void InitBody();
    // The first mission of the highest difficulty of the pack being made.
    static int HardestMissionIndex(int missions);
    void AddHardTypesByCount(int missions);
    // A random enemy of the planet that is not a herd; of a roster of herds only, the least used.
    Enemy* RandomNotHerdEnemy();
    void TakeEnemy(MissionDescription& missionDescription, Enemy* enemy, bool challenge);

    // The new-pack turn's easing, from the planets scene's curve.
    std::unique_ptr<Easing::Curve> rotateEasing;
    std::vector<engine::Ref<Enemy>>* enemiesInUse = nullptr;
    // The lock shows the price the planet had at Init, whenever the lock is built.
    int costAtInit = 0;
    void OnNewPackTurnPrepared();
    void OnNewPackTurnHalfway();
    void OnSwitchEnemyRender();
};

}  // namespace game
