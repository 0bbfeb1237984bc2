#pragma once
// The enemy director: the one way the rest of the game deals with enemies. It owns the roster
// (regular monsters, the special monster, the bosses, the league robot), chooses and prepares
// the enemy of each fight, and forwards the game states', the player's, the aim's and the
// tutorials' calls to the current enemy. When that enemy is beaten it either brings the next
// enemy of a challenge mission in a timed sequence or ends the fight as won and moves the
// balancing values (weaken bonus, win-rate class). It also hosts the effects enemies share:
// the charge auras, the boss ring, the core-boosted marker and the dispose smoke.
//
// The definitions are split by family: EnemyController.cpp (roster, choice, facade, the
// challenge sequence), EnemyController_Difficulty.cpp (weaken bonus and win rate) and
// EnemyController_Effects.cpp (the shared effects).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/MissionDescription.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"
#include "game/core/save/WinRateMultiplierType.h"
#include "game/enemies/DamageType.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyType.h"
#include "game/enemies/UpgradeWeakenBonusType.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class EnemyModule;
class FakeOpponentVar;
class PlayerEnemy;

class EnemyController : public engine::Behaviour {
public:
    void Update() override;

    // ---- set-up and choice of the enemy ----
    // Once, from the game manager's start-up: every enemy is initialised (or, with its body still to
    // build, kept for its first need) and ends hidden.
    void Init();
    // The enemy of an ordinary level (player levels 1 and 2): the saved choice on a retry,
    // else by the level table, else a random long-unchosen monster.
    void PrepareDefault();
    void PrepareForPlanetMission(const MissionDescription& missionDescription);
    void PrepareNextChallengeMissionBattle();
    void PreparePvP(float hardnessPercent, FakeOpponentVar* opponentData);
    // None for a negative id; else the special monster, a regular monster, a boss with that
    // id, else the first regular monster.
    Enemy* GetEnemyByID(int enemyID) const;
    // None tests the current enemy (false without one).
    bool IsRidodev(const Enemy* enemyToCheck) const;
    // Most used first; not stable.
    static void SortEnemiesByTimesUsed_descend(std::vector<engine::Ref<Enemy>>& enemiesArray);
    static void SortEnemiesByTimesUsed_descend(MyList<Enemy*>& enemiesList);

    // ---- facade to the current enemy ----
    void Appear();
    void OnActivate();
    void SetBehaviourAllowed(bool allowed);
    // crit above 0 is a critical value; the guns pass projectile true and crit -1.
    void DealDamage(float damage, bool projectile, float crit);
    void Stun();
    void Strike(DamageType damageType);
    void StartBlocking();
    void EndBlocking();
    void Tease();
    void UnhighlightModules(EnemyModule* aimedModule);
    void OnPlayerDefeated();
    void OnLevelLost();
    // The current enemy was knocked out: the next challenge enemy comes, or the fight is won.
    void OnEnemyDefeated();
    void Disable();
    void ClearEffects();

    // ---- read-only queries on the current enemy ----
    engine::Transform* enemyCurrTransform() const;
    float getHealthTotal() const;
    float getHealthPercent() const;
    float levelCompleteDelay() const;
    float GetAverageDamageCurr() const;
    EnemyType currEnemyType() const;
    bool isPlayerEnemy() const;
    bool hasHighlightedModules() const;
    float getCurrEnemyMusicDelay() const;
    bool IsNeedToPlayGong() const;
    const engine::Gradient& GetBodypartConditionGradient(bool coreBoosted) const;

    // ---- shared effects (EnemyController_Effects.cpp) ----
    void PlayChargeAura(bool play, engine::Transform* parentTo, const TransformValues& transformValues,
                        bool punch);
    void PlayBossAura(bool play, engine::Transform* parentTo = nullptr);
    void PlayCoreBoostedPE(engine::Transform* parentTransform);
    void StopCoreBoostedPE();

    // ---- balancing (EnemyController_Difficulty.cpp) ----
    static WinRateMultiplierType currWinRateMultiplierType();
    static void currWinRateMultiplierType(WinRateMultiplierType value);
    // The factor F of a class; values outside SUPER_LOW..HIGH take SUPER_HIGH's.
    static float WinRateFactor(WinRateMultiplierType type);
    float getWinRateMultiplier_damage() const;
    // F, and in a challenge mission F / enemies x 1.1, so a series is about one fight long.
    float getWinRateMultiplier_health() const;
    static float upgradeWeakenBonus();
    static void upgradeWeakenBonus(float value);
    void CheckAddWeakenBonus(UpgradeWeakenBonusType bonusType);
    void CheckReduceWeakenBonus(bool onFail);
    void CheckWinRate();
    void AddFailsAndCheck();
    static void TryReduceWinRateMultiplier();
    static void TryRaiseWinRateMultiplier();
    static const char* WinRateName(WinRateMultiplierType type);

    static inline engine::Ref<EnemyController> inst;
    std::vector<engine::Ref<Enemy>> enemies;
    engine::Ref<Enemy> ridodev;
    std::vector<engine::Ref<Enemy>> bosses;
    engine::Ref<PlayerEnemy> enemyPlayer;
    // The herds of small enemies; reached by id or name until missions bring them.
    std::vector<engine::Ref<Enemy>> herds;
    std::vector<int> enemiesIDsSequenceArray;
    engine::Ref<Enemy> enemyCurr;
    static constexpr int ENEMY_OTSIDKA_OFFSET = 1;
    engine::Gradient bodyPartConditionGradient;
    engine::Gradient bodyPartCoreBoostedGradient;
    bool hasBodyParts = false;
    const Easing* tweenModuleBlinkEasing = nullptr;
    engine::Ref<engine::Transform> chargeAuraPunchTransform;
    engine::Ref<engine::Transform> chargeAuraFireTransform;
    engine::Ref<engine::Transform> bossAuraTransform;
    engine::Ref<engine::Transform> angryCircleTransform;
    std::vector<engine::ParticleSystem*> chargeAuraPunchParts;
    std::vector<engine::ParticleSystem*> chargeAuraFireParts;
    std::vector<engine::ParticleSystem*> bossAuraParts;
    std::vector<engine::ParticleSystem*> angryCircleParts;
    engine::Vector3 angryCircleScaleStd{1.0f, 1.0f, 1.0f};
    engine::Vector3 angryCircleScaleFrom;
    engine::Vector3 angryCircleScaleDiff;
    bool angryCircleShowing = false;
    engine::Ref<engine::Transform> angryCircleParent;
    TweenValue tween_angryCircle_show;
    TweenValue tween_AngryCircle_effect;
    engine::Ref<engine::GameObject> coreBoostedPE_go;
    engine::Ref<engine::Transform> coreBoostedPE_transform;
    engine::Ref<engine::Transform> coreBoostedPE_parent;
    engine::Ref<engine::ParticleSystem> coreBoostedPE;
    bool coreBoostedPE_active = false;
    TweenValue tweenCoreAura;
    float upgradeWeakenBonusReduceLevelStep = 0.2f;
    static constexpr float WINRATE_SUPER_LOW_MULTIPLIER = 0.65f;
    static constexpr float WINRATE_LOW_MULTIPLIER = 0.8f;
    static constexpr float WINRATE_NORMAL_MULTIPLIER = 1.0f;
    static constexpr float WINRATE_HIGH_MULTIPLIER = 1.1f;
    static constexpr float WINRATE_SUPER_HIGH_MULTIPLIER = 1.2f;
    static constexpr int WINRATE_CHECK_COMPLETE_LEVELS_INTERVAL = 9;
    static constexpr int FAILS_MIN_COUNT_TO_REDUCE_MULTIPLIER = 3;
    static constexpr int FAILS_MIN_COUNT_TO_LEAVE_MULTIPLIER = 1;
    static constexpr int FAILS_MIN_COUNT_TO_RAISE_MULTIPLIER = 0;
    bool challengeMissionActive = false;
    // Kept by value: the series outlives a regenerated mission pack.
    MissionDescription challengeMissionDescription;
    std::vector<engine::Ref<Enemy>> challengeMissionEnemies;
    int currChallengeMissionID = -1;
    engine::Ref<engine::ParticleSystem> enemyDisposeSmokeFX;
    engine::AudioClipRef enemyDisposeSound;
    float lastTimeCoreBoostedFX_checked = 0.0f;

    // The level table of PrepareDefault: the id and altered flag of player levels 1 to 20.
    struct DefaultLevelEnemy {
        int id;
        bool altered;
    };
    static const DefaultLevelEnemy defaultLevelEnemies[20];

private:
    engine::Routine ChallengeSequence(float beatenLevelCompleteDelay);
    // The weaken mode of a mission: 1 weakened, 2 after 4 or more attempts, else 0.
    static uint8_t WeakenModeOf(const MissionDescription& mission);
    bool AlteredFor(const Enemy& enemy) const;
    void PlayParts(const std::vector<engine::ParticleSystem*>& parts);
    void StopParts(const std::vector<engine::ParticleSystem*>& parts, bool clear);
    void OnAngryCircleEffectStep();
    void MoveToSequenceEnd(int index);
};

}  // namespace game
