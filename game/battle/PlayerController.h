#pragma once
// The player's side of a fight: health and armour, which action may start (attack with either
// hand, block, dodge to either side), the one prepare-and-release protocol every action runs
// through, the reloads whose values drive the battle buttons, the enemies' damage through block,
// shield and armour, and the knock-out at 0 health that loses the level. The robot it drives is
// PlayerRobot; the buttons and enemies call it, it never reads them.
//
// Fight timing (preparation timers, reloads, motions, timed routines) runs on scaled game time;
// the perfect-block window and the attack's preparation time that enemies read use real time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/PlayerArmourComponent.h"
#include "game/battle/PlayerRobot.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"
#include "game/enemies/DamageType.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class EquipSlot;
class Equip_Shield;
class MeleeWeapon;
class PlayerArmourComponent;
class PlayerCustomizer;
class PlayerWinPosDouble;
class WeaponFireAbstract;
class WeaponPool;

class PlayerController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // Every PREPARE: the robot whole in the garage, every action ready.
    void Prepare();
    // Fixes the fight's health, armour and attack multiplier from the armour pieces.
    void CalculateHealthArmorParams();
    void GoActive();
    // The camera reached first person: the robot goes under its first-person holder.
    void HideBody();
    void OnBodyHidden();
    void Tease();
    void Recoil(float strength);
    void AnimateUpgrade();
    void PlayLvlUpParticles();
    void OnLvlComplete();
    // Between the enemies of a challenge mission.
    void InterChallengeBattleWin();
    void PrepareToNextChallengeBattle();
    // Full health and the common gate back; armour points stay as they are.
    void Revive();
    void Disable();
    void Repair();

    void SetWeapon(WeaponFireAbstract* weapon, bool rightHand);
    void SetMeleeWeapon(MeleeWeapon* weapon, bool rightHand);
    void SetShield(Equip_Shield* shield);
    void SetArmourTop(PlayerArmourComponent* component);
    void SetArmorBottom(PlayerArmourComponent* component);
    // From the plain shield at the fight's start.
    void SetShieldDefaultParams(float defense, float reloadTime);
    // The robot's strike, or the punch damage when the robot gives 0. Enemies scale by it.
    float GetOneStrikeDamage() const;
    int HandDisplayType(bool handRight) const;
    float GetArmorPercent(bool useArmorShowPercentMultiplier) const;
    // A continuous-fire gun fires: no other action starts meanwhile.
    void SetAttackingCondition(bool cond);

    // Button presses. Each is ignored at a wrong moment (see the gates).
    void PrepareAttackHandR();
    void PrepareAttackHandL();
    // The bare hand's punch: its preparation, and its release (the lessons drive these too).
    void PreparePunch(bool handR);
    void ReleasePunch(bool dontReload);
    void StartBlocking();
    void Dodge(bool left);
    // Button up; a short tap releases when the preparation ends, a long press on button up.
    void RequestReleaseAction();
    // A hit cancels the attack being prepared (not a block, not continuous fire).
    void CheckCancelAttack();
    void BreakAction();
    // Restarts the preparation timer with `time` seconds.
    void UpdatePrepareActionTime(float time);
    // Readiness 0..1 from reloads, weapons and the tutorial: 0 unready, 1 ready.
    void OnHandReady(bool handRight, float val);
    void OnHandRightReady(float val);
    void OnHandLeftReady(float val);
    void OnBlockReady(float val);
    void OnDodgeLeftReady(float val);
    void OnDodgeRightReady(float val);

    // A hit on the robot; after block and armour it takes at least damageMin scaled by what the
    // block let through. A hit of 0 is no hit.
    void DealDamage(float damage, float damageMin, DamageType damageType);
    // The damage of a hit that reaches health after the armour.
    float ModulateDamageWithArmor(float damage, float damageMin);

    float getHealthPercent() const { return healthMax > 0.0f ? health / healthMax : 0.0f; }
    bool commonAvailable() const { return commonAvailablePrimaryCondition && !continuingFiring; }
    bool handRightAvailable() const { return handRightAvailable_ && commonAvailable(); }
    bool handLeftAvailable() const { return handLeftAvailable_ && commonAvailable(); }
    bool blockAvailable() const { return blockAvailable_ && commonAvailable(); }
    bool dodgeLeftAvailable() const { return dodgeLeftAvailable_ && commonAvailable(); }
    bool dodgeRightAvailable() const { return dodgeRightAvailable_ && commonAvailable(); }
    void SetHandRightAvailable(bool v) { handRightAvailable_ = v; }
    void SetHandLeftAvailable(bool v) { handLeftAvailable_ = v; }
    void SetBlockAvailable(bool v) { blockAvailable_ = v; }
    void SetDodgeLeftAvailable(bool v) { dodgeLeftAvailable_ = v; }
    void SetDodgeRightAvailable(bool v) { dodgeRightAvailable_ = v; }
    bool attackIsPreparing() const { return actionPreparing && actionIsAttack; }
    bool attackIsPerforming() const { return actionIsPerforming && actionIsAttack; }
    // Real seconds since the attack's preparation began; 0 while none is prepared.
    float attackPreparingTime() const;
    float PunchDamageStd() const { return punchDamage * 100.0f; }
    bool getShowArmor() const { return armorMax > 0.0f; }
    float getArmourDefense() const { return armorDefense; }
    float getShieldDefense() const;
    float getShieldEnergy() const;
    float getShieldRegenerationSpeed() const;
    bool reduceEnemyLaserLength() const;
    // The left attack button shows: the robot holds a weapon, and not a two-handed one.
    bool getBothControlAttackButtons() const;

    static inline engine::Ref<PlayerController> inst;

    // Where every strike and shot of the player lands: on the enemy under the aim, or within
    // the splash radius of it, scaled by the weapon damage multiplier, with a camera shake of
    // shakeTime. False on a miss, which deals nothing; the caller plays its own hit effect.
    static bool HitEnemyUnderAim(float splashRadius, float damage, bool projectile, float crit,
                                 float shakeTime);
    engine::Ref<PlayerRobot> playerRobot;
    engine::Ref<engine::GameObject> go_lvlUpParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> pes_lvlUpParticles;
    bool bodyHidden = false;    // the camera's first-person move has taken the robot's body away
    float healthMaxStd = 1.0f;  // base health before armour bonuses
    float healthMax = 1.0f;
    float health = 1.0f;
    bool commonAvailablePrimaryCondition = true;  // off while stunned by a hit or knocked out
    bool continuingFiring = false;
    bool handRightAvailable_ = true;
    bool handLeftAvailable_ = true;
    bool blockAvailable_ = true;
    bool dodgeLeftAvailable_ = true;
    bool dodgeRightAvailable_ = true;
    bool actionPreparing = false;
    bool actionReleaseRequested = false;
    bool actionReleaseAllowed = false;  // the action's minimum preparation has passed
    TweenValue tweenPrepareAction;
    std::function<void(bool dontReload)> releaseAction;
    bool actionIsAttack = false;
    float attackPrepareTime = 0.0f;  // real seconds since start-up
    bool actionIsPerforming = false;
    bool currAttackWithHandR = false;
    bool currWeaponIsMelee = false;
    float punchDamage = 0.1f;
    float punchReloadTime = 1.0f;  // seconds
    bool punchReloadHandRight = false;
    TweenValue tweenPunchReload;
    float punchPrepareTime = 0.75f;
    float punchAttackTime = 0.16666667f;
    float punchReturnTime = 0.8333333f;
    float firePrepareTime = 0.6666667f;
    bool blocking = false;
    float blockStartTime = 0.0f;  // real seconds since start-up
    float superBlockTimeGap = 0.35f;
    float blockingTimeMin = 1.5f;
    float blockedTime = 0.6666667f;
    bool dodge = false;  // out of reach of every hit but an unavoidable projectile
    float blockReloadTime = 4.0f;
    TweenValue tweenBlockReload;
    float dodgeReloadTime = 1.0f;  // each dodge reloads over this plus 1.2 s
    TweenValue tweenDodgeLeftReload;
    TweenValue tweenDodgeRightReload;
    TweenValue tweenDodge;
    bool dodgeStadiumOne = false;  // the dodge is in its outward leg
    engine::Vector3 posDodgedLeft{-2.5f, -0.3f, 0.1f};
    engine::Vector3 posDodgedRight;
    engine::Vector3 rotDodgedLeft{0.0f, 30.0f, 10.0f};
    engine::Vector3 rotDodgedRight;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;
    engine::AudioClipRef dmgClip;
    engine::AudioClipRef dmgNaydenClip;
    engine::Ref<EquipSlot> armorTopSlot;
    engine::Ref<EquipSlot> armorBottomSlot;
    engine::Ref<PlayerArmourComponent> armorTop;
    engine::Ref<PlayerArmourComponent> armorBottom;
    float armorDefense = 0.0f;
    float armorMax = 0.0f;
    float armorCurr = 0.0f;
    float armorShowPercentMultiplier = 1.0f;
    float weaponDamageMultiplier = 1.0f;
    engine::Ref<EquipSlot> shieldSlot;
    engine::Ref<engine::Transform> shieldParentTransform;
    TransformValues shieldParentValuesPrepare{engine::Vector3{0.5f, 3.0f, 1.75f}, engine::Vector3::Zero(),
                                              engine::Vector3{0.8f, 0.8f, 0.8f}};
    TransformValues shieldParentValuesInGame{engine::Vector3{0.0f, 3.5f, 2.76f}, engine::Vector3::Zero(),
                                             engine::Vector3::One()};
    engine::Ref<Equip_Shield> shieldSelected;
    float shieldDefaultDefense = 0.0f;
    engine::Ref<WeaponPool> weaponList;
    engine::Ref<PlayerCustomizer> playerCustomizer;
    engine::Ref<PlayerWinPosDouble> winPosDouble;

private:
    void PrepareAction(float prepareTime, std::function<void(bool)> release, bool isAttack);
    void OnActionPrepared();
    void ReleaseAction();
    void PrepareFire(bool handR);
    void Fire(bool dontReload);
    void EndBlocking(bool justReload);
    void CommonUnavailable(float time);
    // The hand's melee weapon's strike (with its critical roll), or a bare-hand punch.
    float GetPunchCurrMeleeAttackDamage(bool handR, float& crit);
    void TellLeagueOpponentOfRelease();
    void KnockOut();
    void SetButtonsEnable(bool enabled, bool disableAnyway);
    void StartDodgeLeg(engine::Vector3 pos, engine::Vector3 rot, float time, const Easing* easing);
    void SetDodgePose(float v);

    engine::Routine ActionPerformingRoutine();
    engine::Routine PunchHitRoutine(bool handR);
    engine::Routine CommonAvailableRoutine(float time);
    engine::Routine DisableAfterVictoryRoutine();

    std::function<void(bool)> releasePunch;
    std::function<void(bool)> releaseFire;
    std::function<void(bool)> releaseBlock;
};

}  // namespace game
