// The action protocol of the combat controller: one action at a time is prepared and released;
// attacks, blocks and dodges with their gates, reloads and readiness.
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/battle/ControlButton.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/Equip_Shield.h"
#include "game/battle/MainCamera.h"
#include "game/battle/MeleeWeaponParent.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PunchFX.h"
#include "game/battle/Scope.h"
#include "game/battle/SliderParent.h"
#include "game/battle/WeaponFireAbstract.h"
#include "game/battle/WeaponParent.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
// Seconds handed to the scope for both showing and hiding.
constexpr float kScopeTime = 0.15f;

void ShowOn(const engine::Ref<ControlButton>& button, float val) {
    if (button) button->OnReady(val, 1.0f);
}

// Null while there are no battle buttons; the gates below still change then, only the display is
// skipped.
ControlButtonsController* Buttons() {
    return ControlButtonsController::inst.Get();
}
}  // namespace

void PlayerController::SetButtonsEnable(bool enabled, bool disableAnyway) {
    if (ControlButtonsController* buttons = Buttons()) buttons->SetButtonsEnable(enabled, disableAnyway);
}

// ---------------------------------------------------------------- the protocol

void PlayerController::PrepareAction(float prepareTime, std::function<void(bool)> release, bool isAttack) {
    // Starts a new action without checking any gate, so callers must have done that. All flags are
    // reset before the timer starts, otherwise a release request left from an earlier action could
    // fire this one.
    actionReleaseAllowed = false;
    actionPreparing = true;
    actionReleaseRequested = false;
    actionIsAttack = isAttack;
    if (isAttack) attackPrepareTime = engine::Time::RealtimeSinceStartup();
    releaseAction = std::move(release);
    // The release is allowed 0.05 seconds before the nominal time: a punch of 0.75 seconds may go
    // at 0.70, a block of 1.5 at 1.45.
    tweenPrepareAction.SetTime(prepareTime - 0.05f);
    tweenPrepareAction.Start();
    SetButtonsEnable(false, false);
}

// The release needs both the finished timer and the button up, in either order. For a punch, a tap
// ending at 0.2 seconds is remembered and released here at 0.70; a press held until 1.2 seconds
// only gets its permission here and is released by RequestReleaseAction.
void PlayerController::OnActionPrepared() {
    if (!actionPreparing) return;
    actionReleaseAllowed = true;
    if (actionReleaseRequested) ReleaseAction();
}

void PlayerController::RequestReleaseAction() {
    // Button-up events also arrive when the press was refused or the action was cancelled, and
    // those must do nothing. A robot at 0 health releases nothing either.
    if (!actionPreparing || health <= 0.0f) return;
    actionReleaseRequested = true;
    if (actionReleaseAllowed) ReleaseAction();
}

void PlayerController::ReleaseAction() {
    // The preparation ends before the callback runs, so whatever the callback reaches already sees
    // the action as performing. actionReleaseAllowed may stay true, since it is read only while an
    // action is being prepared and PrepareAction clears it.
    actionPreparing = false;
    actionReleaseRequested = false;
    actionIsPerforming = true;
    StartRoutine(ActionPerformingRoutine());
    if (releaseAction) releaseAction(false);
    SetButtonsEnable(true, false);
}

engine::Routine PlayerController::ActionPerformingRoutine() {
    // Performing lasts a fixed second of game time, whatever the action.
    co_await engine::WaitSeconds{1.0f};
    actionIsPerforming = false;
}

void PlayerController::UpdatePrepareActionTime(float time) {
    if (!actionPreparing) return;
    // The given time is used whole, without the 0.05 seconds that PrepareAction takes off.
    tweenPrepareAction.SetTime(time);
    tweenPrepareAction.Start();
}

// Drops the action without calling its release callback. The callback stays stored, and
// CheckCancelAttack relies on that.
void PlayerController::BreakAction() {
    actionPreparing = false;
    actionReleaseRequested = false;
    actionReleaseAllowed = false;
    tweenPrepareAction.Break();
    if (Scope::inst) Scope::inst->Hide(kScopeTime);
    if (ObservableParent::inst) ObservableParent::inst->RestoreRotToDef(0.75f);
}

void PlayerController::CheckCancelAttack() {
    if (!actionPreparing || blocking || continuingFiring) return;
    BreakAction();
    // True tells the callback that the attack was broken: ReleasePunch then only informs the melee
    // weapon, and Fire passes the flag on to the robot. In both cases the hand is not marked as
    // reloading.
    if (releaseAction) releaseAction(true);
}

void PlayerController::CommonUnavailable(float time) {
    commonAvailablePrimaryCondition = false;
    // With a time of 0 or less nothing reopens the gate by itself; it stays shut until something
    // else opens it, as Revive and Prepare do.
    if (time > 0.0f) StartRoutine(CommonAvailableRoutine(time));
    // The second argument is false during continuous fire, so the buttons are forced off only when
    // no such gun is firing.
    SetButtonsEnable(false, !continuingFiring);
}

engine::Routine PlayerController::CommonAvailableRoutine(float time) {
    co_await engine::WaitSeconds{time};
    commonAvailablePrimaryCondition = true;
    SetButtonsEnable(true, false);
}

// ---------------------------------------------------------------- attacks

void PlayerController::PrepareAttackHandR() {
    // The same conditions as handRightAvailable, plus that no other action is being prepared.
    if (!handRightAvailable_ || !commonAvailablePrimaryCondition || continuingFiring || actionPreparing)
        return;
    // Recorded at the press because ReleasePunch and Fire read the hand only later, when the
    // action is released.
    currAttackWithHandR = true;
    const WeaponParent* gun = playerRobot ? playerRobot->GetWeaponParent(true) : nullptr;
    // A gun in the hand wins; a melee weapon and the bare hand both take the punch path.
    if (gun && gun->hasWeapon())
        PrepareFire(true);
    else
        PreparePunch(true);
}

void PlayerController::PrepareAttackHandL() {
    if (!handLeftAvailable_ || !commonAvailablePrimaryCondition || continuingFiring || actionPreparing)
        return;
    currAttackWithHandR = false;
    const WeaponParent* gun = playerRobot ? playerRobot->GetWeaponParent(false) : nullptr;
    if (gun && gun->hasWeapon())
        PrepareFire(false);
    else
        PreparePunch(false);
}

void PlayerController::PreparePunch(bool handR) {
    // The hand given here reaches the robot's pose and the scope. The release takes its hand from
    // currAttackWithHandR, which this method does not set.
    PrepareAction(punchPrepareTime, releasePunch, true);
    if (playerRobot) playerRobot->PreparePunch(handR);
    const ScopeMode mode = playerRobot ? playerRobot->GetMeleeWeaponScopeMode(handR) : ScopeMode::DEFAULT;
    if (Scope::inst) Scope::inst->Show(mode, kScopeTime);
    if (PrefsProgress::level == 1 && TutorialController::inst)
        TutorialController::inst->CheckOnPunchPrepared();
    currWeaponIsMelee = true;
}

void PlayerController::PrepareFire(bool handR) {
    PrepareAction(firePrepareTime, releaseFire, true);
    if (playerRobot) playerRobot->PrepareFire(handR);
    if (Scope::inst) Scope::inst->Show(ScopeMode::SHARP, kScopeTime);
    currWeaponIsMelee = false;
}

void PlayerController::ReleasePunch(bool dontReload) {
    const bool handR = currAttackWithHandR;
    MeleeWeaponParent* melee = playerRobot ? playerRobot->GetMeleeWeaponParent(handR) : nullptr;
    // A broken attack ends here: no reload, no hit and no sound, and the hand stays available.
    if (dontReload) {
        if (melee) melee->OnAttackBroken();
        return;
    }
    // The hand is marked unready before the robot strikes, so a weapon that starts its own reload
    // there reports its progress after this 0.
    if (handR)
        OnHandRightReady(0.0f);
    else
        OnHandLeftReady(0.0f);
    // True means the melee weapon runs its own reload. Otherwise the shared punch timer does it,
    // and its hand has to be set before it starts because the timer's steps read it.
    const bool weaponReloads = playerRobot && playerRobot->ReleasePunch(handR);
    if (!weaponReloads) {
        punchReloadHandRight = handR;
        tweenPunchReload.SetTime(punchReloadTime);
        tweenPunchReload.Start();
    }
    if (SliderParent::inst) SliderParent::inst->SlideTo(2.0f, punchAttackTime, true, punchReturnTime);

    // The hand goes in as a copy, so pressing the other attack button before the hit lands does
    // not redirect it.
    StartRoutine(PunchHitRoutine(handR));
    if (Scope::inst) Scope::inst->Hide(kScopeTime);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
    if (PrefsProgress::level == 1 && TutorialController::inst)
        TutorialController::inst->CheckOnPunchReleased();
    TellLeagueOpponentOfRelease();
}

engine::Routine PlayerController::PunchHitRoutine(bool handR) {
    // The hit is tested 0.05 seconds before the strike's full reach: with 0.1667 seconds of attack
    // time, after about 0.117. The weapon is looked up only after the wait, as it may have changed
    // meanwhile.
    co_await engine::WaitSeconds{punchAttackTime - 0.05f};
    MeleeWeaponParent* melee = playerRobot ? playerRobot->GetMeleeWeaponParent(handR) : nullptr;
    const float splash = melee ? melee->GetSplashRadius() : 0.0f;
    float crit = -1.0f;
    const float damage = GetPunchCurrMeleeAttackDamage(handR, crit);
    if (HitEnemyUnderAim(splash, damage, false, crit, 0.2f))
        if (PunchFX::inst) PunchFX::inst->Play();
    // The strike may have ended the fight and the robot with it.
    melee = playerRobot ? playerRobot->GetMeleeWeaponParent(handR) : nullptr;
    // The weapon is told of the attack on a miss too; only the hit effect depends on the result.
    if (melee) melee->OnAttack();
}

bool PlayerController::HitEnemyUnderAim(float splashRadius, float damage, bool projectile, float crit,
                                        float shakeTime) {
    ObservableParent* aim = ObservableParent::inst.Get();
    // The aim test comes first, so a miss causes neither damage nor camera shake.
    if (!aim || !aim->IsRaycastingEnemy(splashRadius)) return false;
    const PlayerController* player = inst.Get();
    const float multiplier = player ? player->weaponDamageMultiplier : 1.0f;
    // A negative crit means none; it stays negative.
    if (crit > 0.0f) crit *= multiplier;
    if (EnemyController* enemies = EnemyController::inst.Get())
        enemies->DealDamage(damage * multiplier, projectile, crit);
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(shakeTime, false, -1.0f);
    return true;
}

float PlayerController::GetPunchCurrMeleeAttackDamage(bool handR, float& crit) {
    float damage = punchDamage;
    if (playerRobot && playerRobot->GetMeleeAttackDamage(handR, damage, crit)) return damage;
    // The robot may have written to both values before returning false, so neither is relied on
    // here.
    crit = -1.0f;
    return punchDamage;
}

void PlayerController::Fire(bool dontReload) {
    const bool handR = currAttackWithHandR;
    const WeaponParent* gun = playerRobot ? playerRobot->GetWeaponParent(handR) : nullptr;
    // A gun that fires continuously keeps its scope, and its hand is not set unready here; the
    // other guns do both at release.
    const bool continuous = gun && gun->weapon && gun->weapon->continuingFiring;
    if (!continuous) {
        if (Scope::inst) Scope::inst->Hide(kScopeTime);
        if (!dontReload) {
            if (handR)
                OnHandRightReady(0.0f);
            else
                OnHandLeftReady(0.0f);
        }
    }
    if (playerRobot) playerRobot->Fire(dontReload, handR);
    TellLeagueOpponentOfRelease();
}

void PlayerController::TellLeagueOpponentOfRelease() {
    const EnemyController* enemies = EnemyController::inst.Get();
    if (!enemies || !enemies->isPlayerEnemy()) return;
    // The cast gives null for an opponent of another type or for none, and the call is then
    // skipped.
    if (auto* opponent = dynamic_cast<PlayerEnemy*>(enemies->enemyCurr.Get()))
        opponent->OnPlayerReleasedAttack();
}

// ---------------------------------------------------------------- block

void PlayerController::StartBlocking() {
    if (!blockAvailable_ || !commonAvailablePrimaryCondition || continuingFiring || actionPreparing) return;
    Equip_Shield* shield = shieldSelected.Get();
    // The shield is asked last, so a press that the gates refuse never reaches it. Without a
    // shield there is no block.
    if (!shield || !shield->CheckBlockStart()) return;
    // A block is not an attack, so attackIsPreparing stays false during it. The blocking flag set
    // next is what keeps CheckCancelAttack from breaking it.
    PrepareAction(blockingTimeMin, releaseBlock, false);
    blocking = true;
    blockStartTime = engine::Time::RealtimeSinceStartup();
    if (ObservableParent::inst) ObservableParent::inst->RestoreRotToDef(0.5f);
    if (playerRobot) playerRobot->StartBlocking();
    if (TutorialController::inst) TutorialController::inst->CheckOnBlockPressed();
}

void PlayerController::EndBlocking(bool /*justReload*/) {
    // The flag falls even when health is gone, so a knocked-out robot is not left blocking; the
    // reload and the robot's motion are skipped then.
    blocking = false;
    if (health <= 0.0f) return;
    Equip_Shield* shield = shieldSelected.Get();
    // An energy shield takes over after the block through OnBlockEnd, and the button's readiness
    // is not touched here. Any other shield drops to 0 and refills over the block reload timer.
    const bool energy = shield && shield->shieldType == ShieldType::ENERGY;
    if (!energy) OnBlockReady(0.0f);
    if (playerRobot) playerRobot->EndBlocking();
    SetButtonsEnable(true, false);
    if (energy)
        shield->OnBlockEnd();
    else
        tweenBlockReload.Start();
}

// ---------------------------------------------------------------- dodge

void PlayerController::Dodge(bool left) {
    const bool ready = left ? dodgeLeftAvailable_ : dodgeRightAvailable_;
    // A dodge does not go through PrepareAction, but it is still refused while another action is
    // being prepared.
    if (!ready || !commonAvailablePrimaryCondition || continuingFiring || actionPreparing) return;
    if (left) {
        // The order matters: a readiness of 0 breaks a reload that is running, so setting it after
        // the start would stop the new reload at once.
        OnDodgeLeftReady(0.0f);
        tweenDodgeLeftReload.Start();
    } else {
        OnDodgeRightReady(0.0f);
        tweenDodgeRightReload.Start();
    }
    dodge = true;
    if (playerRobot) playerRobot->Dodge(left);
    // Set before the timer starts, so that its halfway event does not end the dodge during the
    // outward leg.
    dodgeStadiumOne = true;
    StartDodgeLeg(left ? posDodgedLeft : posDodgedRight, left ? rotDodgedLeft : rotDodgedRight, 0.4f,
                  &Easing::OutCubic::inst);
    tweenDodge.Start();
    if (PrefsProgress::level == 1 && TutorialController::inst)
        TutorialController::inst->CheckOnDodgePressed();
}

void PlayerController::StartDodgeLeg(engine::Vector3 pos, engine::Vector3 rot, float time,
                                     const Easing* easing) {
    const engine::Transform& t = GetTransform();
    // The leg starts from the node's present pose and not from rest, so a dodge begun while the
    // last one is still returning does not jump.
    posFrom = t.localPosition;
    posDiff = pos - posFrom;
    // Euler angles can be read back in another form: a yaw of -30 given as 330 would make the way
    // back to 0 a turn of -330 degrees instead of 30.
    rotFrom = Tween::SimplifyEulerAngles(t.LocalEulerAngles());
    rotDiff = rot - rotFrom;
    tweenDodge.easing = easing;
    tweenDodge.SetTime(time);
}

void PlayerController::SetDodgePose(float v) {
    engine::Transform& t = GetTransform();
    // A plain blend from start to target; the easing is already in v. From rest to the left pose,
    // v = 0.5 gives x = -1.25 and a yaw of 15 degrees.
    t.localPosition = posFrom + posDiff * v;
    t.SetLocalEulerAngles(rotFrom + rotDiff * v);
}

// ---------------------------------------------------------------- readiness

void PlayerController::OnHandReady(bool handRight, float val) {
    if (handRight)
        OnHandRightReady(val);
    else
        OnHandLeftReady(val);
}

void PlayerController::OnHandRightReady(float val) {
    // Only exactly 1 and exactly 0 move the gate; values between them just fill the button. A
    // reload that stops at 0.99 would leave the hand unavailable.
    if (val == 1.0f) {
        handRightAvailable_ = true;
        // Readiness can also come from outside the timer, so a punch reload still running for this
        // hand is stopped, or its next step would set the button back. The other hand's reload is
        // left running.
        if (tweenPunchReload.IsActive() && punchReloadHandRight) tweenPunchReload.Break();
        if (playerRobot) playerRobot->CheckBreakReloadTween(true);
    } else if (val == 0.0f) {
        handRightAvailable_ = false;
    }
    if (ControlButtonsController* buttons = Buttons()) ShowOn(buttons->buttonAttackRight, val);
}

void PlayerController::OnHandLeftReady(float val) {
    if (val == 1.0f) {
        handLeftAvailable_ = true;
        if (tweenPunchReload.IsActive() && !punchReloadHandRight) tweenPunchReload.Break();
        if (playerRobot) playerRobot->CheckBreakReloadTween(false);
    } else if (val == 0.0f) {
        handLeftAvailable_ = false;
    }
    if (ControlButtonsController* buttons = Buttons()) ShowOn(buttons->buttonAttackLeft, val);
}

void PlayerController::OnBlockReady(float val) {
    // Values between 0 and 1 leave the gate as it was, so during a reload it stays shut until 1
    // arrives.
    if (val == 1.0f || val == 0.0f) blockAvailable_ = val == 1.0f;
    if (ControlButtonsController* buttons = Buttons()) ShowOn(buttons->buttonBlock, val);
}

void PlayerController::OnDodgeLeftReady(float val) {
    if (val == 1.0f || val == 0.0f) {
        dodgeLeftAvailable_ = val == 1.0f;
        // Both ends stop the timer: 1 because the reload is done or was cut short, 0 so that Dodge
        // can start it afresh.
        if (tweenDodgeLeftReload.IsActive()) tweenDodgeLeftReload.Break();
    }
    if (ControlButtonsController* buttons = Buttons()) ShowOn(buttons->buttonDodgeLeft, val);
}

void PlayerController::OnDodgeRightReady(float val) {
    if (val == 1.0f || val == 0.0f) {
        dodgeRightAvailable_ = val == 1.0f;
        if (tweenDodgeRightReload.IsActive()) tweenDodgeRightReload.Break();
    }
    if (ControlButtonsController* buttons = Buttons()) ShowOn(buttons->buttonDodgeRight, val);
}

}  // namespace game
