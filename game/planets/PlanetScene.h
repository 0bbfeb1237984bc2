#pragma once
// One planet of the map: its type, unlock price and lock, its battle backgrounds and enemies,
// its five mission pointers and the making of their mission packs. So far the planet's set-up
// for the generator and the generator itself (PlanetScene_Generator.cpp); its display, the
// carousel's turns and the pointers' looks come with the planet scene.
//
// The generator's scratch lists are shared by every planet, so making a pack allocates
// nothing once the first planet has made them.
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"
#include "game/enemies/MissionHardType.h"
#include "game/planets/PlanetType.h"

namespace game {

class Background;
class Enemy;
class MissionDescription;
class MissionPointer;
class MissionPointersClock;
class SequencesController;

class PlanetScene : public engine::Behaviour {
public:
    // Once, from the planets scene: the shared lists, the enemy array in use (the director's
    // own when the planet names none), the pointers' records, the clock and the sequences.
    void Init();
    // The sequence's box was claimed: every pointer that still holds a mission loses its lock.
    void UnlockRestMissions();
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

    static constexpr int POINTERS_AMOUNT = 5;
    static constexpr float POINTERS_SHOW_DELAY_START = 0.25f;
    static constexpr float POINTERS_SHOW_DELAY_STEP = 0.1f;
    static inline MyList<Background*> bcksToChooseFrom{20};
    static inline MyList<Enemy*> enemiesToChooseFrom{20};
    static inline MyList<Enemy*> enemiesToExclude{5};
    static inline MyList<std::pair<MissionHardType, MissionHardType>> list_hardTypes_tuples{3};
    static inline MyList<MissionHardType> list_hardTypes{5};

private:
    // The first mission of the highest difficulty of the pack being made.
    static int HardestMissionIndex(int missions);
    void AddHardTypesByCount(int missions);
    // A random enemy of the planet that is not a herd; of a roster of herds only, the least used.
    Enemy* RandomNotHerdEnemy();
    void TakeEnemy(MissionDescription& missionDescription, Enemy* enemy, bool challenge);

    std::vector<engine::Ref<Enemy>>* enemiesInUse = nullptr;
};

}  // namespace game
