/*
 * Wires up the player's combat controller, takes it through garage, fight, victory and revival,
 * and swaps the equipment it carries. Init has to run first: it builds the timers and the three
 * release callbacks that the action protocol later stores and calls. Prepare puts the robot under
 * this node, HideBody moves it to the first-person holder, and OnBodyHidden then switches the
 * armour off and the shield to its fight pose. The resets work on one shared set of action flags
 * but differ in what they leave alone. Robot, armour pieces and shield may each be absent, so they
 * are checked before use.
 */
#include "game/battle/PlayerController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/battle/Equip_Shield.h"
#include "game/battle/PlayerArmourComponent.h"
#include "game/battle/PlayerRobotParent.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/battle/UpgradeFX.h"
#include "game/battle/WeaponPool.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/core/Easing.h"
#include "game/core/save/PrefsProgress.h"
#include "game/inventory/PlayerCustomizer.h"

namespace game {

void PlayerController::Init() {
    inst = this;
    // The right dodge mirrors the left: x changes sign for the position, yaw and roll for the
    // rotation. An offset of (-2.5, -0.3, 0.1) gives (2.5, -0.3, 0.1), and angles of (0, 30, 10)
    // give (0, -30, -10).
    posDodgedRight = {-posDodgedLeft.x, posDodgedLeft.y, posDodgedLeft.z};
    rotDodgedRight = {rotDodgedLeft.x, -rotDodgedLeft.y, -rotDodgedLeft.z};

    // This timer has no step function; only its completion matters. The 1 second is a placeholder
    // that PrepareAction replaces before each start.
    tweenPrepareAction = TweenValue(1.0f, nullptr);
    tweenPrepareAction.onComplete = [this] { OnActionPrepared(); };
    // One timer serves both hands, so each step asks punchReloadHandRight whose button to fill.
    tweenPunchReload = TweenValue(punchReloadTime, [this](float v) {
        if (punchReloadHandRight)
            OnHandRightReady(v);
        else
            OnHandLeftReady(v);
    });
    tweenBlockReload = TweenValue(blockReloadTime, [this](float v) { OnBlockReady(v); });
    // The duration is fixed here: with dodgeReloadTime at 1.0 it is 2.2 seconds, and changing the
    // field afterwards does not reach the timers.
    tweenDodgeLeftReload = TweenValue(dodgeReloadTime + 1.2f, [this](float v) { OnDodgeLeftReady(v); });
    tweenDodgeRightReload = TweenValue(dodgeReloadTime + 1.2f, [this](float v) { OnDodgeRightReady(v); });

    // Two legs: out to the dodged pose, then back to rest; halfway through the way back the
    // robot can be hit again.
    tweenDodge = TweenValue(
        0.4f, [this](float v) { SetDodgePose(v); }, &Easing::OutCubic::inst);
    tweenDodge.looping = Tween::Looping::REPEAT;
    tweenDodge.timesRepeat = 2;
    // Between the two passes the leg is set up anew from wherever the node stands, with its own
    // time and easing, so the second pass runs from the dodged pose to rest.
    tweenDodge.onRepeat = [this] {
        dodgeStadiumOne = false;
        StartDodgeLeg(engine::Vector3::Zero(), engine::Vector3::Zero(), 0.5f, &Easing::InOutQuad::inst);
    };
    tweenDodge.tweenEvent = Tween::Event(
        [this] {
            // The event belongs to the timer and not to one leg, so the flag keeps the outward leg
            // from ending the dodge early.
            if (!dodgeStadiumOne) dodge = false;
        },
        0.5f);

    // Kept as members so that every PrepareAction call can be handed a copy of the same callback.
    releasePunch = [this](bool dontReload) { ReleasePunch(dontReload); };
    releaseFire = [this](bool dontReload) { Fire(dontReload); };
    releaseBlock = [this](bool justReload) { EndBlocking(justReload); };

    if (WeaponPool* pool = weaponList.Get()) pool->Init();
    pes_lvlUpParticles.clear();
    if (go_lvlUpParticles) {
        std::vector<engine::ParticleSystem*> effects;
        go_lvlUpParticles->GetComponentsInChildren(effects, true);
        pes_lvlUpParticles.assign(effects.begin(), effects.end());
    }
    if (PlayerWinPosDouble* double_ = winPosDouble.Get()) double_->Init();
    if (PlayerCustomizer* customizer = playerCustomizer.Get()) customizer->Init();
}

// Resets the action state without touching health, which Repair and Revive refill.
void PlayerController::Prepare() {
    bodyHidden = false;
    actionPreparing = false;
    actionReleaseRequested = false;
    actionReleaseAllowed = false;
    actionIsPerforming = false;
    blocking = false;
    dodge = false;
    continuingFiring = false;
    commonAvailablePrimaryCondition = true;
    handRightAvailable_ = handLeftAvailable_ = blockAvailable_ = true;
    dodgeLeftAvailable_ = dodgeRightAvailable_ = true;
    if (PlayerRobot* robot = playerRobot.Get()) {
        // Takes the robot back from the first-person holder where HideBody may have left it.
        robot->GetTransform().SetParent(&GetTransform());
        robot->Prepare();
    }
    // Gives null for a missing slot, an empty slot or an item of another type; the armour
    // reference then keeps its previous value.
    const auto armourOf = [](const engine::Ref<EquipSlot>& slot) {
        return slot ? dynamic_cast<PlayerArmourComponent*>(slot->itemAbstractEquipment.Get()) : nullptr;
    };
    if (PlayerArmourComponent* top = armourOf(armorTopSlot)) {
        armorTop = top;
        top->Prepare();
    }
    if (PlayerArmourComponent* bottom = armourOf(armorBottomSlot)) {
        armorBottom = bottom;
        bottom->Prepare();
    }
    if (shieldSlot) {
        if (auto* shield = dynamic_cast<Equip_Shield*>(shieldSlot->itemAbstractEquipment.Get()))
            shieldSelected = shield;
    }
    // The upgrade animation is held back while the saved progress marks the robot as damaged;
    // Repair clears that mark.
    if (!PrefsProgress::playerRobotIsDamaged()) AnimateUpgrade();
}

void PlayerController::GoActive() {
    if (playerRobot) playerRobot->GoActive();
}

void PlayerController::HideBody() {
    bodyHidden = true;
    PlayerRobot* robot = playerRobot.Get();
    if (!robot) return;
    if (PlayerRobotParent* holder = PlayerRobotParent::inst.Get()) {
        robot->GetTransform().SetParent(&holder->GetTransform());
        // Clears the rotation relative to the new parent, so the robot lines up with the holder.
        robot->GetTransform().localRotation = engine::Quaternion::Identity();
    }
    robot->HideBody();
}

// The armour goes off even when no shield is selected; the early return skips only the shield's
// part.
void PlayerController::OnBodyHidden() {
    if (armorTop) armorTop->Disable();
    if (armorBottom) armorBottom->Disable();
    Equip_Shield* shield = shieldSelected.Get();
    if (!shield) return;
    shield->OnLevelStart();
    if (shieldParentTransform) {
        // Only position and scale are applied from the stored values; the parent's rotation stays
        // as it is.
        shieldParentTransform->localPosition = shieldParentValuesInGame.position;
        shieldParentTransform->localScale = shieldParentValuesInGame.scale;
    }
}

void PlayerController::Tease() {
    if (playerRobot) playerRobot->Tease();
}

void PlayerController::Recoil(float strength) {
    if (playerRobot) playerRobot->Recoil(strength);
}

void PlayerController::AnimateUpgrade() {
    if (playerRobot) playerRobot->AnimateUpgrade(false);
}

void PlayerController::PlayLvlUpParticles() {
    for (const engine::Ref<engine::ParticleSystem>& fx : pes_lvlUpParticles)
        if (fx) fx->Play();
}

void PlayerController::OnLvlComplete() {
    if (playerRobot) playerRobot->GoVictory();
    // The robot stays on for 0.733 seconds of game time after the victory starts, then it is
    // disabled. The reference is checked again after the wait because the robot may be gone by
    // then.
    StartRoutine(DisableAfterVictoryRoutine());
}

engine::Routine PlayerController::DisableAfterVictoryRoutine() {
    co_await engine::WaitSeconds{0.733f};
    if (playerRobot) playerRobot->Disable();
}

void PlayerController::InterChallengeBattleWin() {
    PrepareToNextChallengeBattle();
    if (playerRobot) playerRobot->OnGameOver();
}

// Clears the running action and opens the separate gates of hands, block and dodges. Health,
// armour points and the common gate are not changed here.
void PlayerController::PrepareToNextChallengeBattle() {
    continuingFiring = false;
    actionPreparing = false;
    actionReleaseRequested = false;
    actionReleaseAllowed = false;
    actionIsPerforming = false;
    blocking = false;
    dodge = false;
    handRightAvailable_ = handLeftAvailable_ = blockAvailable_ = true;
    dodgeLeftAvailable_ = dodgeRightAvailable_ = true;
}

// Unlike the reset between enemies, this opens the common gate and leaves the gates of the single
// actions alone, so a hand that is still reloading stays unavailable.
void PlayerController::Revive() {
    commonAvailablePrimaryCondition = true;
    continuingFiring = false;
    actionPreparing = false;
    actionReleaseRequested = false;
    actionReleaseAllowed = false;
    blocking = false;
    health = healthMax;
    if (playerRobot) playerRobot->Revive();
    if (shieldSelected) shieldSelected->OnLevelStart();
}

void PlayerController::Disable() {
    if (playerRobot) playerRobot->Disable();
    if (shieldSelected) shieldSelected->OnLevelFinish();
}

void PlayerController::Repair() {
    health = healthMax;
    if (playerRobot) playerRobot->Repair();
    PrefsProgress::playerRobotIsDamaged(false);
}

// ---------------------------------------------------------------- equipment

void PlayerController::SetWeapon(WeaponFireAbstract* weapon, bool rightHand) {
    if (playerRobot) playerRobot->SetWeapon(weapon, rightHand);
    if (UpgradeFX::inst) UpgradeFX::inst->Play(0, true);
}

void PlayerController::SetMeleeWeapon(MeleeWeapon* weapon, bool rightHand) {
    if (playerRobot) playerRobot->SetMeleeWeapon(weapon, rightHand);
    if (UpgradeFX::inst) UpgradeFX::inst->Play(EquipSlotType::HAND_R, true);
}

void PlayerController::SetShield(Equip_Shield* shield) {
    Equip_Shield* previous = shieldSelected.Get();
    // Selecting the same shield again must not disable it, hence the comparison. Passing null
    // disables the old shield and leaves none selected.
    if (previous && previous != shield) previous->Disable();
    shieldSelected = shield;
    if (!shield) return;
    if (shieldParentTransform) {
        shieldParentTransform->localPosition = shieldParentValuesPrepare.position;
        shieldParentTransform->localScale = shieldParentValuesPrepare.scale;
    }
    if (playerRobot) playerRobot->AnimateUpgrade(true);
}

void PlayerController::SetArmourTop(PlayerArmourComponent* component) {
    // The old piece is disabled before the new one is prepared, so passing the piece already worn
    // ends with it prepared. Null just takes the armour off.
    if (armorTop) armorTop->Disable();
    armorTop = component;
    if (component) component->Prepare();
    AnimateUpgrade();
}

void PlayerController::SetArmorBottom(PlayerArmourComponent* component) {
    if (armorBottom) armorBottom->Disable();
    armorBottom = component;
    if (component) component->Prepare();
    AnimateUpgrade();
}

void PlayerController::SetShieldDefaultParams(float defense, float reloadTime) {
    shieldDefaultDefense = defense;
    blockReloadTime = reloadTime;
    // The timer was built with its own duration and EndBlocking starts it without setting one, so
    // field and timer have to change together.
    tweenBlockReload.SetTime(reloadTime);
}

float PlayerController::GetOneStrikeDamage() const {
    const float strike = playerRobot ? playerRobot->GetOneStrikeDamage() : 0.0f;
    return strike != 0.0f ? strike : punchDamage;
}

int PlayerController::HandDisplayType(bool handRight) const {
    return playerRobot ? playerRobot->HandDisplayType(handRight) : 0;
}

float PlayerController::GetArmorPercent(bool useArmorShowPercentMultiplier) const {
    // Avoids a division by zero for a robot without armour. With 30 of 60 points and a multiplier
    // of 0.5 the result is 0.5 plain and 0.25 for display.
    if (armorMax <= 0.0f) return 0.0f;
    const float fraction = armorCurr / armorMax;
    return useArmorShowPercentMultiplier ? fraction * armorShowPercentMultiplier : fraction;
}

void PlayerController::SetAttackingCondition(bool cond) {
    continuingFiring = cond;
}

// ---------------------------------------------------------------- properties

float PlayerController::attackPreparingTime() const {
    // Also 0 while a block is being prepared, because only attacks count here.
    if (!attackIsPreparing()) return 0.0f;
    return engine::Time::RealtimeSinceStartup() - attackPrepareTime;
}

float PlayerController::getShieldDefense() const {
    return shieldSelected ? shieldSelected->GetDefense() : 0.001f;
}

float PlayerController::getShieldEnergy() const {
    // Minus one stands for no shield selected, which differs from a shield at 0 energy.
    return shieldSelected ? shieldSelected->GetEnergy() : -1.0f;
}

float PlayerController::getShieldRegenerationSpeed() const {
    return shieldSelected ? shieldSelected->GetRegenerationSpeed() : 0.07f;
}

bool PlayerController::reduceEnemyLaserLength() const {
    return shieldSelected && shieldSelected->shieldType == ShieldType::ENERGY && shieldSelected->active;
}

bool PlayerController::getBothControlAttackButtons() const {
    return playerRobot && playerRobot->hasWeapon() && !playerRobot->twoHandedWeapon;
}

}  // namespace game
