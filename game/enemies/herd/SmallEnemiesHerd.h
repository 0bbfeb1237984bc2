#pragma once
// A herd of small flying enemies on two seat structures, one near and one far: to the rest of
// the game it is one Enemy of type HERD, which the director prepares, brings in, activates,
// hits and disables like a monster. Inside, it owns the small enemies of the fight: its health
// is the sum of theirs, every hit of the player is offered to each of them, it is knocked out
// when all of them are gone, and their blows are scaled so that one round of attacks of the
// whole herd deals a fixed share of the level's damage. It never runs the monster behaviour
// loop; the small enemies fight, each in the herd's common rhythm of attack windows.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "game/core/Easing.h"
#include "game/core/MyList.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/herd/SmallEnemyController.h"
#include "game/enemies/herd/SmallEnemyType.h"

namespace game {

class SmallEnemiesStructure;
class SmallEnemyAbstract;
class SmallEnemySeat;

class SmallEnemiesHerd : public Enemy {
public:
    SmallEnemiesHerd() { enemyType = EnemyType::HERD; }

    // ---- Enemy slots ----
    float GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType) override;
    float GetAverageDamageForLevel(int& level, MissionHardType missionHardType, bool isWeaken) override;
    bool hasHighlightedModules() const override;
    float GetCorrectedDamage(float damage, bool projectile, float crit, uint8_t& dmgType) override;
    bool allowBehaviour() const override { return allowBehaviour_; }
    void allowBehaviour(bool value) override;
    void Init() override;
    // The herd's hardness caps, which the mission screens judge a herd mission by.
    void InitShared() override;
    void Prepare(bool altered, int levelToCalc, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    void OnActivate() override;
    void DealDamage(float damage, bool projectile, float crit) override;
    void KnockOut() override;
    void UnHighlight(EnemyModule* aimedModule) override;
    void OnPlayerDefeated() override;
    // The herd never strikes as a whole.
    void Strike(DamageType /*damageType*/) override {}
    void Tease() override;
    const SceneFields<Enemy>* Fields() const override;

    // ---- for the small enemies ----
    // The near structure first with the near preference, unless it is full; likewise the far.
    SmallEnemySeat* GetFreeSeat(bool priorCloseRange);
    // Whether a small enemy of this kind may attack now, by the phase of the attack windows.
    bool AllowAttackWindow(SmallEnemyType enemyType);
    // A new instance of the template under the herd, initialised with it.
    SmallEnemyAbstract* GetSmallEnemyInstance(const std::string& templatePrefab);

    // The herd's total health of the fight (T).
    float TotalHealth() const { return healthTotal * currLevelHealthMultiplier; }

    std::vector<SmallEnemyController> smallEnemyControllers;
    MyList<int> smallEnemyControllersIDsInUse{3};
    MyList<SmallEnemyAbstract*> enemiesCurr{20};
    float damageOverallStd = 0.5f;
    engine::AnimationCurve windownOpenCurve;
    engine::AnimationCurve windownCloseCurve;
    float attackWindowInterval = 5.0f;
    // Real time the attack windows count from.
    float allowBehaviourStartTime = 0.0f;
    static constexpr float ARRIVE_TIME_FULL = 2.0f;
    std::vector<engine::Ref<SmallEnemiesStructure>> structures;
    engine::Ref<SmallEnemiesStructure> structureClose;
    engine::Ref<SmallEnemiesStructure> structureFar;
    engine::AnimationCurve curveArc;
    engine::AnimationCurve curveArcSmooth;
    std::unique_ptr<Easing::Curve> easingArc;
    engine::Gradient particlesGradient;

private:
    void PrepareLevelMultipliers(int levelToCalc, MissionHardType missionHardType);
    void PrepareStructures();
};

}  // namespace game
