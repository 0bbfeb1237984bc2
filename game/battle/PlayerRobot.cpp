/*
 * Drives the player's robot in battle by turning requests such as punching, firing, blocking or
 * being knocked out into animator triggers, calls on the weapon sockets, tweens and timed
 * routines. Awake resolves the parameter ids that the triggers rely on, so it has to run first;
 * Prepare then resets the robot for a new appearance, and Disable switches it off again. Each hand
 * has a gun socket and a melee socket, and equipping one kind empties the other. Equipping also
 * refreshes the melee modes, which later steer the taunt, victory and punch logic. Delayed work
 * runs in routines that test shared flags such as knockedOut and animatingFire when they wake.
 */
#include "game/battle/PlayerRobot.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/MainCamera.h"
#include "game/battle/MeleeWeapon.h"
#include "game/battle/MeleeWeaponParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/UpgradeFX.h"
#include "game/battle/WeaponFireAbstract.h"
#include "game/battle/WeaponParent.h"
#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/PrefsProgress.h"

namespace game {

namespace {
// Kept as an int so that it compares directly with meleeRightMode and meleeLeftMode, which store
// the weapon type as plain integers.
constexpr int kGripSwordBig = static_cast<int>(MeleeWeaponType::GRIP_SWORD_BIG);

// The controller's parameters in the order the robot's animation asset must list them.
enum ParameterIndex {
    IDLE,
    PUNCH_PREPARE,
    PUNCH_ATTACK,
    BLOCK,
    BLOCKED,
    DODGE_LEFT,
    DODGE_RIGHT,
    PUNCHED,
    KNOCK_OUT,
    TEASE,
    FIRE_PREPARE,
    FIRE,
    FIRE_SMOOTH,
    VICTORY,
    MELEE_RIGHT_MODE,
    MELEE_LEFT_MODE,
    GRIP,
    UPGRADE,
    BLOCK_UPGRADE,
    REVIVE,
    HAND_RIGHT,
    VICTORY_2HAND_MELEE,
    // Has to stay last: IDLE is 0 and VICTORY_2HAND_MELEE is 21, so this evaluates to 22, the size
    // of the id table in Awake and the least number of parameters the animator must have.
    PARAMETER_COUNT
};

// Scene references may be unassigned, so this helper and the next one skip an empty reference and
// callers need no check of their own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SwitchRenderer(const engine::Ref<engine::SkinnedMeshRenderer>& r, bool enabled) {
    if (r) r->SetEnabled(enabled);
}
}  // namespace

// Caches what the other methods use. The transition names are hashed once here because
// EnsureStrikeTransition compares hashes; the strings must match the transition names in the
// animation asset exactly, or that comparison can never succeed.
void PlayerRobot::Awake() {
    transform = &GetTransform();
    animator = GetComponent<engine::Animator>();
    leftPunchPrepareHash = engine::StringToHash("AnyState -> LEFT Punch Prepare");
    rightPunchPrepareHash = engine::StringToHash("AnyState -> RIGHT Punch Prepare");
    leftSwordPrepareHash = engine::StringToHash("AnyState -> LEFT Sword Prepare");
    rightSwordPrepareHash = engine::StringToHash("AnyState -> RIGHT Sword Prepare");
    punchedHash = engine::StringToHash("AnyState -> Punched");

    // Must follow the order of ParameterIndex, since entry i receives the hash of animator
    // parameter i. Swapping two entries would make one action fire another's trigger, and leaving
    // one out would put a null pointer at the end, which the loop below would write through.
    int* const ids[PARAMETER_COUNT] = {
        &idleCondition,           &punchPrepareCondition,
        &punchAttackCondition,    &blockCondition,
        &blockedCondition,        &dodgeLeftCondition,
        &dodgeRightCondition,     &punchedCondition,
        &knockOutCondition,       &teaseCondition,
        &firePrepareCondition,    &fireCondition,
        &fireSmoothCondition,     &victoryCondition,
        &meleeRightModeCondition, &meleeLeftModeCondition,
        &gripCondition,           &upgradeCondition,
        &blockUpgradeCondition,   &reviveCondition,
        &handRightCondition,      &victory2HandMeleeCondition,
    };
    // Extra parameters at the end of the asset are harmless because just the first 22 are read.
    // With fewer, no id is filled in at all, rather than a part of them.
    if (animator && animator->ParameterCount() >= PARAMETER_COUNT) {
        for (int i = 0; i < PARAMETER_COUNT; ++i)
            *ids[i] = animator->GetParameter(i).nameHash;
    } else {
        engine::Log::Error("PlayerRobot: the animator does not list the robot's 22 parameters");
    }

    // The tween feeds its value to SetHiddenBodyProgress, and the body object is switched off on
    // completion, once the shrinking has finished.
    tweenHideBody = TweenValue(
        0.5f, [this](float v) { SetHiddenBodyProgress(v); }, &Easing::InOutQuad::inst);
    tweenHideBody.onComplete = [this] { OnBodyHidden(); };
    // The recoil tween receives a raw pointer to this curve, so the curve has to exist before the
    // tween is built and is owned by a member to outlive this method.
    easingRecoil = std::make_unique<Easing::Curve>(curveRecoil);
    tweenRecoil = TweenValue(
        0.681f,
        [this](float v) {
            // The offset is added to a fixed base instead of the current position, so repeated
            // recoils do not drift. With a strength of 2 and v at 0.5, z is the base minus 1; at v
            // = 0 the robot is exactly at the base.
            if (transform) transform->localPosition = posActiveStd + posRecoilDiff * v;
        },
        easingRecoil.get());

    // The flag passed to each socket tells it whether it belongs to the right hand.
    if (weaponParent_L) weaponParent_L->Init(false);
    if (weaponParent_R) weaponParent_R->Init(true);
    if (meleeWeaponParent_L) meleeWeaponParent_L->Init(false);
    if (meleeWeaponParent_R) meleeWeaponParent_R->Init(true);
    if (bodyTransform) bodyGameObject = &bodyTransform->GetGameObject();
}

// Bone scales are written again on each late update while the animator is enabled, so that an
// override holds against scales coming from the animation. With the animator off, the scale set by
// the Override methods simply stays.
void PlayerRobot::LateUpdate() {
    if (!animator || !animator->Enabled()) return;
    ApplyBoneOverrides();
}

void PlayerRobot::ApplyBoneOverrides() {
    if (overrideRightHandScale && rightHandBone) rightHandBone->localScale = overriddenRightHandScale;
    if (overrideLeftHandScale && leftHandBone) leftHandBone->localScale = overriddenLeftHandScale;
    if (overrideRightForearmScale && rightForearmBone)
        rightForearmBone->localScale = overriddenRightForearmScale;
    if (overrideLeftForearmScale && leftForearmBone) leftForearmBone->localScale = overriddenLeftForearmScale;
}

// ---------------------------------------------------------------- life cycle

void PlayerRobot::Prepare() {
    // The look comes from saved progress, so a robot that was left damaged appears damaged again.
    SetViewNotDamaged(!PrefsProgress::playerRobotIsDamaged());
    GetGameObject().SetActive(true);
    engine::Transform& t = GetTransform();
    t.localPosition = engine::Vector3::Zero();
    t.localScale = engine::Vector3::One();
    t.localRotation = engine::Quaternion::Identity();
    if (animator) animator->SetEnabled(true);
    SwitchRenderer(leftArm_smr, true);
    SwitchRenderer(rightArm_smr, true);
    if (bodyTransform) {
        // Undoes SetHiddenBodyProgress, which finishes with the body at z -3 and scale 0; without
        // this the body would be active again but invisible.
        bodyTransform->localPosition = engine::Vector3::Zero();
        bodyTransform->localScale = engine::Vector3::One();
    }
    // The hide-body motion and Disable leave the body object off; the menus and the next fight
    // show the whole robot again.
    SetActive(bodyGameObject, true);
    SetArmsShadowsEnabled(false);
    if (meleeWeaponParent_L) meleeWeaponParent_L->Prepare(true);
    if (meleeWeaponParent_R) meleeWeaponParent_R->Prepare(true);
    if (weaponParent_L) weaponParent_L->Prepare(true);
    if (weaponParent_R) weaponParent_R->Prepare(true);
    // Comes after the sockets are prepared because it reads the weapons they hold to work out the
    // animation modes.
    SetAnimatorWeaponsParams();
    knockedOut = false;
}

void PlayerRobot::GoActive() {
    Animate(idleCondition);
    if (weaponParent_L) weaponParent_L->OnGoActive();
    if (weaponParent_R) weaponParent_R->OnGoActive();
    if (meleeWeaponParent_L) meleeWeaponParent_L->OnGoActive();
    if (meleeWeaponParent_R) meleeWeaponParent_R->OnGoActive();
}

// Records where the robot stands before the tween starts; Recoil later uses this position as its
// base.
void PlayerRobot::HideBody() {
    posActiveStd = GetTransform().localPosition;
    tweenHideBody.Start();
}

// Moves the body back while shrinking it evenly. At v = 0 it is full size at the origin, at 0.5 it
// sits at z -1.5 with scale 0.5, and at 1 it sits at z -3 with scale 0.
void PlayerRobot::SetHiddenBodyProgress(float v) {
    if (!bodyTransform) return;
    bodyTransform->localPosition = {0.0f, 0.0f, -3.0f * v};
    const float s = 1.0f - v;
    bodyTransform->localScale = {s, s, s};
}

// The body is already inactive when the controller is notified, so its handler can rely on that.
void PlayerRobot::OnBodyHidden() {
    SetActive(bodyGameObject, false);
    if (PlayerController* player = PlayerController::inst.Get()) player->OnBodyHidden();
}

void PlayerRobot::OnGameOver() {
    if (weaponParent_L) weaponParent_L->OnGameOver();
    if (weaponParent_R) weaponParent_R->OnGameOver();
}

// The flag is raised first and keeps a pending StrikeEnsuringRoutine from triggering a punch on a
// fallen robot. Of the weapon sockets, OnGameOver notifies just the two for guns.
void PlayerRobot::KnockOut() {
    knockedOut = true;
    OnGameOver();
    Animate(knockOutCondition);
}

void PlayerRobot::Revive() {
    knockedOut = false;
    Animate(reviveCondition);
}

// Mirrors Prepare, which turns the animator, arm renderers, body and root object back on. The root
// goes last, after the sockets have been told to disable their weapons.
void PlayerRobot::Disable() {
    if (animator) animator->SetEnabled(false);
    SwitchRenderer(leftArm_smr, false);
    SwitchRenderer(rightArm_smr, false);
    SetActive(bodyGameObject, false);
    if (weaponParent_L) weaponParent_L->DisableWeapon();
    if (weaponParent_R) weaponParent_R->DisableWeapon();
    if (meleeWeaponParent_R) meleeWeaponParent_R->DisableWeapon();
    if (meleeWeaponParent_L) meleeWeaponParent_L->DisableWeapon();
    GetGameObject().SetActive(false);
}

// Changes the look alone: the saved damage flag is not written here, and Prepare will read it
// again.
void PlayerRobot::Repair() {
    SetViewNotDamaged(true);
    Animate(upgradeCondition);
    if (UpgradeFX::inst) UpgradeFX::inst->Play(3, true);
}

// ---------------------------------------------------------------- animation

void PlayerRobot::Animate(int condition) {
    if (!animator) return;
    // During sustained fire a hit reaction is dropped, so it cannot break the firing pose that
    // FireLoopRoutine keeps requesting.
    if (condition == punchedCondition && animatingFire) return;
    animator->SetTrigger(condition);
}

void PlayerRobot::GoIdle() {
    Animate(idleCondition);
}

void PlayerRobot::StartBlocking() {
    Animate(blockCondition);
}

void PlayerRobot::EndBlocking() {
    Animate(idleCondition);
}

void PlayerRobot::AnimateUpgrade(bool block) {
    Animate(block ? blockUpgradeCondition : upgradeCondition);
}

void PlayerRobot::GoVictory() {
    // One big sword in either hand is enough. The modes are those stored by the last
    // SetAnimatorWeaponsParams call, not read afresh from the sockets.
    const bool bigSword = meleeRightMode == kGripSwordBig || meleeLeftMode == kGripSwordBig;
    Animate(bigSword ? victory2HandMeleeCondition : victoryCondition);
}

void PlayerRobot::Dodge(bool left) {
    Animate(left ? dodgeLeftCondition : dodgeRightCondition);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWindStroke();
}

void PlayerRobot::Tease() {
    Animate(teaseCondition);
    // Routines are started only while the object is active in the hierarchy; the trigger above is
    // set either way.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(TauntRoutine());
}

// Times the effects to the taunt animation. With a big sword, sounds play at 0.2 and 0.4 seconds.
// Otherwise the fists sound at 0.33, camera shake and sparks follow at 0.43, and vibration at 0.5.
// The singletons are looked up after each wait because they may have gone in the meantime.
engine::Routine PlayerRobot::TauntRoutine() {
    if (twoHandedWeapon) {
        co_await engine::WaitSeconds{0.2f};
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(1.0f);
        co_await engine::WaitSeconds{0.2f};
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(1.0f);
        co_return;
    }
    co_await engine::WaitSeconds{0.33f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayFists(true);
    co_await engine::WaitSeconds{0.1f};
    if (MainCamera::inst) MainCamera::inst->EnableShaking(0.3f, false, -1.0f);
    for (const engine::Ref<engine::ParticleSystem>& fx : sparks)
        if (fx) fx->Play();
    co_await engine::WaitSeconds{0.07f};
    VibrationUnit::Vibrate(12);
}

// Derives the modes and twoHandedWeapon from the melee sockets, with 0 for an empty hand. Call it
// after any change of weapon, since GoVictory, TauntRoutine and EnsureStrikeTransition trust the
// stored values.
void PlayerRobot::SetAnimatorWeaponsParams() {
    const MeleeWeapon* right = meleeWeaponParent_R ? meleeWeaponParent_R->weapon.Get() : nullptr;
    const MeleeWeapon* left = meleeWeaponParent_L ? meleeWeaponParent_L->weapon.Get() : nullptr;
    meleeRightMode = right ? static_cast<int>(right->meleeWeaponType) : 0;
    meleeLeftMode = left ? static_cast<int>(left->meleeWeaponType) : 0;
    // A big sword hands the pose over to animator layer 1 at full weight. The early return leaves
    // the per-hand mode and grip parameters as they were; they are written again once neither hand
    // holds a big sword.
    if (meleeRightMode == kGripSwordBig || meleeLeftMode == kGripSwordBig) {
        if (animator) animator->SetLayerWeight(1, 1.0f);
        twoHandedWeapon = true;
        return;
    }
    twoHandedWeapon = false;
    if (!animator) return;
    animator->SetLayerWeight(1, 0.0f);
    animator->SetInteger(meleeRightModeCondition, meleeRightMode);
    animator->SetInteger(meleeLeftModeCondition, meleeLeftMode);
    animator->SetBool(gripCondition, meleeRightMode > 0 || meleeLeftMode > 0);
}

// ---------------------------------------------------------------- weapons

void PlayerRobot::SetWeapon(WeaponFireAbstract* weapon, bool rightHand) {
    if (WeaponParent* socket = GetWeaponParent(rightHand)) socket->SetWeapon(weapon);
    MeleeWeaponParent* melee = GetMeleeWeaponParent(rightHand);
    // A hand holds a gun or a melee weapon, not both. This has to happen before the parameters are
    // refreshed, or the animator would keep the grip of the weapon just removed.
    if (melee && melee->hasWeapon()) melee->SetWeapon(nullptr);
    SetAnimatorWeaponsParams();
    Animate(upgradeCondition);
}

void PlayerRobot::SetMeleeWeapon(MeleeWeapon* weapon, bool rightHand) {
    if (MeleeWeaponParent* socket = GetMeleeWeaponParent(rightHand)) {
        socket->SetWeapon(weapon);
        // Starts at one so that a defined scale is passed on even if the socket has no override to
        // report.
        engine::Vector3 scale = engine::Vector3::One();
        const bool overrides = socket->GetOverridenHandScale(scale);
        // Called also when there is no override, which releases the one left by the previous
        // weapon in this hand.
        OverrideHandScale(rightHand, overrides, scale);
    }
    WeaponParent* gun = GetWeaponParent(rightHand);
    if (gun && gun->hasWeapon()) gun->SetWeapon(nullptr);
    SetAnimatorWeaponsParams();
    Animate(upgradeCondition);
}

WeaponParent* PlayerRobot::GetWeaponParent(bool handRight) const {
    return handRight ? weaponParent_R.Get() : weaponParent_L.Get();
}

MeleeWeaponParent* PlayerRobot::GetMeleeWeaponParent(bool handRight) const {
    return handRight ? meleeWeaponParent_R.Get() : meleeWeaponParent_L.Get();
}

bool PlayerRobot::hasWeapon() const {
    for (const WeaponParent* g : {weaponParent_L.Get(), weaponParent_R.Get()})
        if (g && g->hasWeapon()) return true;
    for (const MeleeWeaponParent* m : {meleeWeaponParent_L.Get(), meleeWeaponParent_R.Get()})
        if (m && m->hasWeapon()) return true;
    return false;
}

// Returns 1 for a gun, 2 for a sword and 0 for the rest, which covers an empty hand as well as a
// melee weapon that is not a sword.
int PlayerRobot::HandDisplayType(bool handRight) const {
    const WeaponParent* gun = GetWeaponParent(handRight);
    if (gun && gun->hasWeapon()) return 1;
    const MeleeWeaponParent* melee = GetMeleeWeaponParent(handRight);
    if (melee && melee->hasWeapon() && melee->weapon->isSword()) return 2;
    return 0;
}

// Adds up one strike from each hand, with the bare punch standing in for an empty one. With a
// punch damage of 10, a right-hand weapon reporting 25 and an empty left hand, the result is 35.
// Without a controller, a bare hand counts as 0.
float PlayerRobot::GetOneStrikeDamage() {
    const PlayerController* player = PlayerController::inst.Get();
    const float punch = player ? player->punchDamage : 0.0f;
    float sum = 0.0f;
    for (const bool right : {true, false}) {
        MeleeWeaponParent* melee = GetMeleeWeaponParent(right);
        WeaponParent* gun = GetWeaponParent(right);
        if (melee && melee->hasWeapon())
            sum += melee->weapon->GetOneStrikeDamage();
        else if (gun && gun->hasWeapon())
            sum += gun->weapon->GetOneStrikeDamage();
        else
            sum += punch;
    }
    return sum;
}

// On false neither output is touched, so the caller must supply its own values for a hand without
// a melee weapon.
bool PlayerRobot::GetMeleeAttackDamage(bool handR, float& damage, float& critDamage) {
    MeleeWeaponParent* melee = GetMeleeWeaponParent(handR);
    if (!melee || !melee->hasWeapon()) return false;
    damage = melee->weapon->GetDamage(critDamage);
    return true;
}

ScopeMode PlayerRobot::GetMeleeWeaponScopeMode(bool handR) const {
    const MeleeWeaponParent* melee = GetMeleeWeaponParent(handR);
    return melee && melee->hasWeapon() ? melee->weapon->getScopeMode() : ScopeMode::DEFAULT;
}

// The gun is asked first, and the melee weapon only if the hand has no gun.
void PlayerRobot::CheckBreakReloadTween(bool handRight) {
    const WeaponParent* gun = GetWeaponParent(handRight);
    if (gun && gun->hasWeapon()) {
        gun->weapon->CheckBreakReloadTween();
        return;
    }
    const MeleeWeaponParent* melee = GetMeleeWeaponParent(handRight);
    if (melee && melee->hasWeapon()) melee->weapon->CheckBreakReloadTween();
}

void PlayerRobot::PreparePunch(bool handR) {
    // The hand is chosen before the trigger is set, so the transition that consumes the trigger
    // sees the correct side.
    if (animator) animator->SetBool(handRightCondition, handR);
    Animate(punchPrepareCondition);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(StrikeEnsuringRoutine(handR));
    if (MeleeWeaponParent* melee = GetMeleeWeaponParent(handR)) melee->OnAttackPrepare();
}

// Checks twice, two and four frames after the punch was requested, giving the animator time to
// start the transition before it is judged and a second chance if the first retry had no effect.
engine::Routine PlayerRobot::StrikeEnsuringRoutine(bool handR) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    EnsureStrikeTransition(handR);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    EnsureStrikeTransition(handR);
}

void PlayerRobot::EnsureStrikeTransition(bool handR) {
    // A knocked-out robot must not start a punch, and the big sword is excluded because the
    // expected transitions cover just the fist and the one-handed sword.
    if (knockedOut || twoHandedWeapon || !animator) return;
    const int current = animator->GetAnimatorTransitionInfo(0).nameHash;
    // A hit reaction is taking over, so the punch is not forced on top of it.
    if (current == punchedHash) return;
    const int grip = handR ? meleeRightMode : meleeLeftMode;
    int expected = 0;
    if (grip == static_cast<int>(MeleeWeaponType::GRIP_SWORD))
        expected = handR ? rightSwordPrepareHash : leftSwordPrepareHash;
    else if (grip == static_cast<int>(MeleeWeaponType::DEFAULT_FIST))
        expected = handR ? rightPunchPrepareHash : leftPunchPrepareHash;
    else
        return;
    // The transition running on layer 0 is not the prepare move for this hand and grip, so the
    // trigger is set again. For a right-hand sword, anything but "AnyState -> RIGHT Sword Prepare"
    // leads here.
    if (current != expected) Animate(punchPrepareCondition);
}

// The animation is triggered regardless; the result is what the melee socket answers to the attack
// start, or false if the hand has no such socket.
bool PlayerRobot::ReleasePunch(bool handR) {
    Animate(punchAttackCondition);
    MeleeWeaponParent* melee = GetMeleeWeaponParent(handR);
    return melee && melee->OnAttackStart();
}

void PlayerRobot::PrepareFire(bool handR) {
    if (animator) animator->SetBool(handRightCondition, handR);
    Animate(firePrepareCondition);
    if (WeaponParent* gun = GetWeaponParent(handR)) gun->PrepareToFire();
}

// Sustained fire starts its animation here, when the weapon is ready, which is why Fire does not
// call AnimateFire for such weapons.
void PlayerRobot::FirePrepared(WeaponParent* wp) {
    if (wp && wp->weapon && wp->weapon->continuingFiring) AnimateFire(true);
}

// A single-shot weapon schedules its own hiding, plays the fire animation, shoots and returns
// true. A continuous one just shoots and returns false, as its animation and hiding belong to
// FirePrepared and StopAnimatingFire. With dontReload set, QuickLoad replaces the shot and the
// result is true for both kinds.
bool PlayerRobot::Fire(bool dontReload, bool handR) {
    WeaponParent* gun = GetWeaponParent(handR);
    if (!gun) return false;
    const bool continuous = gun->weapon && gun->weapon->continuingFiring;
    if (!continuous) HideWeapon(handR, false);
    if (dontReload) {
        gun->QuickLoad();
        return true;
    }
    if (!continuous) AnimateFire(false);
    gun->Fire();
    return !continuous;
}

void PlayerRobot::AnimateFire(bool continuingFire) {
    if (!continuingFire) {
        Animate(fireCondition);
        return;
    }
    // Must be set before the routine starts, because the loop tests it on entry and would
    // otherwise end at once.
    animatingFire = true;
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(FireLoopRoutine());
}

// Sets the trigger again every 0.1 seconds to keep the firing pose alive. Clearing animatingFire
// ends it at the next wake-up, so up to 0.1 seconds later.
engine::Routine PlayerRobot::FireLoopRoutine() {
    while (animatingFire) {
        Animate(fireSmoothCondition);
        co_await engine::WaitSeconds{0.1f};
    }
}

void PlayerRobot::StopAnimatingFire(bool handRight) {
    // Makes repeated calls harmless: the weapon is scheduled for hiding only by the call that
    // really ends the firing.
    if (!animatingFire) return;
    animatingFire = false;
    HideWeapon(handRight, false);
}

void PlayerRobot::HideWeapon(bool handRight, bool instant) {
    if (instant) {
        if (WeaponParent* gun = GetWeaponParent(handRight)) gun->Hide();
        return;
    }
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(HideWeaponRoutine(handRight));
}

engine::Routine PlayerRobot::HideWeaponRoutine(bool handRight) {
    co_await engine::WaitSeconds{hideWeaponDelay};
    // The socket is looked up after the delay, so the call goes to the one assigned at that
    // moment.
    if (WeaponParent* gun = GetWeaponParent(handRight)) gun->Hide();
}

engine::Vector3 PlayerRobot::GetForearmBoneScale(bool handRight) const {
    const engine::Transform* bone = handRight ? rightForearmBone.Get() : leftForearmBone.Get();
    return bone ? bone->localScale : engine::Vector3::One();
}

engine::Vector3 PlayerRobot::GetHandBoneScale(bool handRight) const {
    const engine::Transform* bone = handRight ? rightHandBone.Get() : leftHandBone.Get();
    return bone ? bone->localScale : engine::Vector3::One();
}

// Releasing puts the forearm back to scale one immediately. Setting stores the value for
// ApplyBoneOverrides and also writes it to the bone now, so it shows without waiting for the next
// late update.
void PlayerRobot::OverrideForearmScale(bool handRight, bool overrideScale, engine::Vector3 overriddenScale) {
    (handRight ? overrideRightForearmScale : overrideLeftForearmScale) = overrideScale;
    engine::Transform* bone = handRight ? rightForearmBone.Get() : leftForearmBone.Get();
    if (!overrideScale) {
        if (bone) bone->localScale = engine::Vector3::One();
        return;
    }
    (handRight ? overriddenRightForearmScale : overriddenLeftForearmScale) = overriddenScale;
    if (bone) bone->localScale = overriddenScale;
}

void PlayerRobot::OverrideHandScale(bool handRight, bool overrideScale, engine::Vector3 overriddenScale) {
    (handRight ? overrideRightHandScale : overrideLeftHandScale) = overrideScale;
    // Releasing a hand only clears the flag, after which ApplyBoneOverrides stops writing that
    // bone; its current scale is not changed here.
    if (!overrideScale) return;
    (handRight ? overriddenRightHandScale : overriddenLeftHandScale) = overriddenScale;
    if (engine::Transform* bone = handRight ? rightHandBone.Get() : leftHandBone.Get())
        bone->localScale = overriddenScale;
}

void PlayerRobot::SetHandVisible(bool right, bool visible) {
    SwitchRenderer(right ? rightHand_smr : leftHand_smr, visible);
}

void PlayerRobot::SetArmLowerVisible(bool right, bool visible) {
    SwitchRenderer(right ? rightArmLowerDef_smr : leftArmLowerDef_smr, visible);
}

void PlayerRobot::PlayHandsElectroFX() {
    for (const engine::Ref<engine::ParticleSystem>& fx : handsElectricityFXs)
        if (fx) fx->Play(true);
}

void PlayerRobot::StopHandsElectroFX() {
    for (const engine::Ref<engine::ParticleSystem>& fx : handsElectricityFXs)
        if (fx) fx->Stop(true);
}

void PlayerRobot::Recoil(float strength) {
    // Set before the tween starts, as its callback reads this offset on each step. A positive
    // strength pushes the robot towards negative z.
    posRecoilDiff = {0.0f, 0.0f, -strength};
    tweenRecoil.Start();
}

// ---------------------------------------------------------------- looks

void PlayerRobot::SetViewNotDamaged(bool notDamaged) {
    // The two sets of parts are switched in opposition, so intact and damaged pieces do not show
    // together.
    for (const engine::Ref<engine::GameObject>& go : normalBodyparts)
        SetActive(go, notDamaged);
    for (const engine::Ref<engine::GameObject>& go : damagedBodyparts)
        SetActive(go, !notDamaged);
    // The same factor goes to red, green and blue, which changes brightness but not hue; 1 leaves
    // the material's colour at full white.
    const float x = notDamaged ? 1.0f : damagedTint;
    if (material) material->SetColor("_Color", {x, x, x, 1.0f});
    for (const engine::Ref<engine::ParticleSystem>& fx : damagedParticles) {
        if (!fx) continue;
        if (notDamaged)
            fx->Stop();
        else
            fx->Play();
    }
}

void PlayerRobot::SetBodyID(int bodyID) {
    // An id outside the mesh list changes nothing but the log, leaving the current body in place.
    if (bodyID < 0 || bodyID >= static_cast<int>(bodyMeshes.size())) {
        engine::Log::Warning("PlayerRobot: no body mesh for body id " + std::to_string(bodyID));
        return;
    }
    if (bodyMeshFilter) bodyMeshFilter->mesh = bodyMeshes[static_cast<size_t>(bodyID)];
    // Ids 0 and 1 also select a material; higher ids that have a mesh change the mesh alone.
    if (!bodyRenderer || (bodyID != 0 && bodyID != 1)) return;
    std::vector<std::shared_ptr<engine::Material>> slots = bodyRenderer->GetSharedMaterials();
    // Slot 1 must exist before it is assigned. A renderer with one material grows to two, and slot
    // 0 keeps its content. The list is a local copy, so it has to be handed back to the renderer
    // to take effect.
    if (slots.size() < 2) slots.resize(2);
    slots[1] = bodyID == 1 ? bodyMaterial : faceMaterial;
    bodyRenderer->SetSharedMaterials(std::move(slots));
}

void PlayerRobot::SetArmsShadowsEnabled(bool enabled) {
    const auto mode = enabled ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
    // Holds the addresses of the references, so an unassigned renderer is still listed and is
    // skipped by the check in the loop.
    for (const engine::Ref<engine::SkinnedMeshRenderer>* r :
         {&leftArm_smr, &leftArmLowerDef_smr, &leftArmLowerBrutal_smr, &leftHand_smr, &rightArm_smr,
          &rightArmLowerDef_smr, &rightArmLowerBrutal_smr, &rightHand_smr})
        if (*r) (*r)->shadowCastingMode = mode;
}

// Moves the robot 25 units down instead of deactivating it, so the object stays active and
// routines can still be started on it. Showing it again puts it at the local origin.
void PlayerRobot::SetHiddenOnCustomization(bool hidden) {
    GetTransform().localPosition = hidden ? engine::Vector3{0.0f, -25.0f, 0.0f} : engine::Vector3::Zero();
}

void PlayerRobot::ParentCustomizationModules(engine::Transform* modulesTransform) {
    if (!modulesTransform || !bodyTransform) return;
    // Parenting comes first because the position, rotation and scale that follow are relative to
    // the body.
    modulesTransform->SetParent(bodyTransform.Get());
    modulesTransform->localPosition = outfitModuleTransformValues.position;
    modulesTransform->SetLocalEulerAngles(outfitModuleTransformValues.rotation);
    modulesTransform->localScale = outfitModuleTransformValues.scale;
}

}  // namespace game
