/*
 * Moves one member between seats, lets it attack and takes its share of hits. A looping tween
 * carries targetTransform from seat to seat while Update springs the body after it; around a move
 * CheckAction may start an attack instead. allowBehaviour_, attacking and takingDamage decide
 * which of these may run, and the end of an attack or a flinch resumes the wandering. Init comes
 * first, then for a fight Prepare, Arrive and OnActivate, where activation may come before a
 * delayed arrival. Disable ends the use, whether called by Destroy or by the herd.
 */
#include "game/enemies/herd/SmallEnemyAbstract.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/battle/EnemyHitAddVFX.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PunchFX.h"
#include "game/battle/Scope.h"
#include "game/core/Shaker.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"
#include "game/core/VibrationUnit.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/Outline.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/herd/SmallEnemyCollider.h"
#include "game/enemies/herd/SmallEnemyPart.h"
#include "game/enemies/herd/SmallEnemySeat.h"

namespace game {

namespace {

float Now() {
    return engine::Time::RealtimeSinceStartup();
}

}  // namespace

// ---------------------------------------------------------------- set-up

void SmallEnemyAbstract::Init(SmallEnemiesHerd* owner) {
    engine::GameObject& object = GetGameObject();
    object.SetActive(true);
    herd = owner;
    transform = &GetTransform();
    animator = object.GetComponentInChildren<engine::Animator>(true);
    outline = object.GetComponentInChildren<Outline>(true);
    shaker = object.GetComponentInChildren<Shaker>(true);
    smr = object.GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!smr) meshRenderer = object.GetComponentInChildren<engine::MeshRenderer>(true);
    skinnedRenderer = true;
    triggers.clear();
    if (SmallEnemyCollider* collider = object.GetComponentInChildren<SmallEnemyCollider>(true)) {
        enemyCollider = collider;
        collider->Init(this);
        triggers.emplace_back(collider);
    }
    multipleModule = false;

    engine::Transform* herdTransform = owner ? &owner->GetTransform() : transform->Parent();
    // Hangs beside the member, not under it: as a child it would be dragged along by the very body
    // that springs towards it.
    targetTransform = &object.GetWorld().CreateObject(object.name + "_target", herdTransform).GetTransform();

    tweenMoveAround = TweenValue(moveAroundTimeMin, moveAroundTimeMax, [this](float v) { MoveStep(v); });
    tweenMoveAround.looping = Tween::Looping::REPEAT;
    tweenMoveAround.delayMin = moveAroundDelayMin;
    tweenMoveAround.delayMax = moveAroundDelayMax;
    tweenMoveAround.onRepeatBeforeDelay = true;
    tweenMoveAround.onPrepared = [this] { ChooseNextMove(); };
    tweenMoveAround.onRepeat = [this] { OnMoveCycleEnd(); };
    tweenMoveAround.tweenEvents = {Tween::Event(
                                       [this] {
                                           // seatCurr names the new seat from the start of a move,
                                           // but closeRange follows only halfway, so the melee
                                           // test in CheckAction goes by the old range until then.
                                           if (const SmallEnemySeat* seat = seatCurr.Get()) closeRange = seat->closeRange;
                                           UpdateOutlineColor(-1.0f);
                                       },
                                       0.5f),
                                   Tween::Event([this] { Animate(idleCondition); }, 0.9f)};

    mpb.Clear();
    colorDiff = emissionColorStd - colorBlinkWhite;
    const Easing* blinkEasing = EnemyController::inst ? EnemyController::inst->tweenModuleBlinkEasing : nullptr;
    tweenBlink = TweenValue(
        0.8f, [this](float v) { SetEmissionColor(colorBlinkWhite + colorDiff * v); },
        blinkEasing ? blinkEasing : &Easing::Linear::inst);
    SetEmissionColor(emissionColorStd);

    for (const engine::Ref<SmallEnemyPart>& part : parts)
        if (part) part->Init();
    if (engine::Transform* explosion = explosionTransform.Get()) {
        explosionFX = explosion->GetGameObject().GetComponent<engine::ParticleSystem>();
        explosionSFX = explosion->GetGameObject().GetComponent<engine::AudioSource>();
        // Moved out to the herd, as Destroy plays the explosion after deactivating this object,
        // which would take a child with it.
        explosion->SetParent(herdTransform);
    }
    InitKind();
    object.SetActive(false);
}

void SmallEnemyAbstract::Prepare(float maxHealthArg, float damageMultiplierArg, bool isCoreBoostedArg,
                                 bool isWeaken) {
    isCoreBoosted = isCoreBoostedArg;
    // A boosted member has triple health, while weakening halves only the start: an argument of 4
    // gives a maximum of 12 and a start of 6.
    maxHealth = isCoreBoosted ? 3.0f * maxHealthArg : maxHealthArg;
    health(isWeaken ? maxHealth * 0.5f : maxHealth);
    if (isCoreBoosted)
        if (EnemyController* director = EnemyController::inst.Get()) director->PlayCoreBoostedPE(transform.Get());
    damageMultiplier = damageMultiplierArg;
    inUse = true;
    destroyed = false;
    behaviourStartPending = false;
    allowBehaviour(false);
    springToTarget = false;
    takingDamage = false;
    // SetOutlined skips an unchanged value, so this forces UnHighlight to write the width again,
    // now by the new isCoreBoosted.
    outlined = true;
    UnHighlight();
    UpdateOutlineColor(isCoreBoosted ? 1.0f : -1.0f);
    SetEmissionColor(emissionColorStd);
}

// ---------------------------------------------------------------- arrival and behaviour

void SmallEnemyAbstract::Arrive(float delay) {
    // Runs on TweenController because this object is still inactive and cannot host a routine;
    // without that controller the member does not arrive.
    if (TweenController* host = TweenController::inst.Get()) host->StartRoutine(ArriveCoroutine(delay));
}

engine::Routine SmallEnemyAbstract::ArriveCoroutine(float delay) {
    const engine::Ref<SmallEnemyAbstract> self(this);
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    // The routine is not tied to this object, so after the wait the member may be gone or
    // disabled.
    if (!self || !inUse) co_return;
    GetGameObject().SetActive(true);
    SetTriggersEnabled(true);
    SmallEnemiesHerd* owner = herd.Get();
    SmallEnemySeat* seat = owner ? owner->GetFreeSeat(Tween::RandomBoolean()) : nullptr;
    seatCurr = seat;
    closeRange = seat && seat->closeRange;
    ShowUp();
    if (behaviourStartPending) {
        behaviourStartPending = false;
        StartRoutine(StartBehaviourCoroutine());
    }
}

void SmallEnemyAbstract::OnActivate() {
    // One still on its way in starts when it has shown up: a hidden object runs no routine.
    behaviourStartPending = !GetGameObject().ActiveInHierarchy();
    if (!behaviourStartPending) StartRoutine(StartBehaviourCoroutine());
}

engine::Routine SmallEnemyAbstract::StartBehaviourCoroutine() {
    co_await engine::WaitSeconds{0.25f};
    // The target is put where the member is before the spring goes on, or the member would rush to
    // a stale spot. Behaviour has to be allowed before the tween starts, as ChooseNextMove pauses
    // it otherwise. The random delay keeps the herd from moving in step.
    if (targetTransform) targetTransform->SetPosition(transform->Position());
    allowBehaviour(true);
    springToTarget = true;
    tweenMoveAround.Start(engine::Random::Range(0.0f, moveAroundDelayMax));
    StartRoutine(BehaviourCheckCoroutine());
}

engine::Routine SmallEnemyAbstract::BehaviourCheckCoroutine() {
    while (inUse) {
        co_await engine::WaitSeconds{2.0f};
        // Unlike ResumeWandering this omits the range test, so a melee-only member waiting at far
        // range still gets to move nearer.
        if (allowBehaviour_ && !takingDamage && !attacking && wanderingPaused()) tweenMoveAround.Resume();
    }
}

void SmallEnemyAbstract::allowBehaviour(bool value) {
    allowBehaviour_ = value;
    if (value) {
        // The first wait is drawn from zero upwards, which spreads the opening attacks of a herd
        // released all at once.
        lastTimeAttackPerformed = Now();
        delayBetweenActionsCurr = engine::Random::Range(0.0f, delayBetweenActionsMax);
    } else {
        BreakAttack(false);
    }
    ResumeWandering();
}

bool SmallEnemyAbstract::allowAction() const {
    return allowBehaviour_ && !attacking && !takingDamage && !(onlyMelee_available() && !closeRange);
}

void SmallEnemyAbstract::ResumeWandering() {
    if (allowAction() && wanderingPaused()) tweenMoveAround.Resume();
}

void SmallEnemyAbstract::Update() {
    if (!springToTarget) return;
    const engine::Transform* target = targetTransform.Get();
    if (!target) return;
    // The step is a share of the remaining gap: at strength 5 and a frame of 0.02 s, k is 0.1 and
    // a gap of 1 shrinks to 0.9, then 0.81.
    const float k = engine::Time::DeltaTime() * springStrength;
    // Both hang under the herd, so the spring works in its space without world lookups.
    if (target->Parent() == transform->Parent()) {
        transform->localPosition = transform->localPosition + (target->localPosition - transform->localPosition) * k;
        return;
    }
    const engine::Vector3 pos = transform->Position();
    transform->SetPosition(pos + (target->Position() - pos) * k);
}

// ---------------------------------------------------------------- wandering

void SmallEnemyAbstract::ChooseNextMove() {
    // CheckAction comes last because it has a side effect: when it returns true an attack has
    // already begun and no move may be chosen.
    if (!allowBehaviour_ || attacking || CheckAction()) {
        tweenMoveAround.Pause(Tween::State::PREPARE);
        return;
    }
    SmallEnemySeat* old = seatCurr.Get();
    // Released before the draw, so the seat being left can be drawn again.
    if (old) old->taken(false);
    const bool oldClose = old ? old->closeRange : closeRange;
    bool prior = Tween::RandomBoolean();
    // A melee-only member alternates ranges, others at far range prefer near, and those near pick
    // at random. It is only a preference: GetFreeSeat may return a seat of the other range.
    if (onlyMelee_available()) prior = !oldClose;
    else if (!oldClose) prior = true;
    SmallEnemiesHerd* owner = herd.Get();
    SmallEnemySeat* seat = owner ? owner->GetFreeSeat(prior) : nullptr;
    bool sameRange = false;
    if (seat) {
        sameRange = seat->closeRange == oldClose;
        easingZ = sameRange && owner->easingArc ? static_cast<const Easing*>(owner->easingArc.get())
                                                : &Easing::Linear::inst;
        seatCurr = seat;
    } else {
        // Nowhere to go: back to the seat it holds, which stays its own.
        easingZ = &Easing::Linear::inst;
        seat = old;
        if (seat) seat->taken(true);
    }
    // Starts from the target, not the body, which lags behind on the spring; otherwise the target
    // would jump back.
    posFrom = targetTransform ? targetTransform->Position() : transform->Position();
    posDiff = seat ? seat->GetTransform().Position() - posFrom : engine::Vector3::Zero();
    // With the arc easing, depth in a move within one range follows the arc curve scaled by 1.2
    // instead of heading for the seat's own z.
    if (sameRange) posDiff.z = 1.2f;
    rotFrom = transform->LocalEulerAngles();
    // Tilts with the direction: a move of 1 in x and 0.5 in y gives (-5, -10, 0), which MoveStep
    // scales by the herd's smooth arc curve.
    rotDiff = {-10.0f * posDiff.y, -10.0f * posDiff.x, 0.0f};
    Animate(flyCondition);
}

void SmallEnemyAbstract::MoveStep(float v) {
    // x and y share the InOutQuad easing while z has its own, fed with the raw v. At v = 0.25, e
    // is 0.125, so a move of 4 in x has covered 0.5.
    const float e = Easing::InOutQuad::inst.Evaluate(v);
    if (engine::Transform* target = targetTransform.Get())
        target->SetPosition({posFrom.x + posDiff.x * e, posFrom.y + posDiff.y * e,
                             posFrom.z + posDiff.z * easingZ->Evaluate(v)});
    const SmallEnemiesHerd* owner = herd.Get();
    const float tilt = owner ? owner->curveArcSmooth.Evaluate(v) : 0.0f;
    transform->SetLocalEulerAngles(rotFrom + rotDiff * tilt);
}

void SmallEnemyAbstract::OnMoveCycleEnd() {
    if (!allowBehaviour_) {
        tweenMoveAround.Pause(Tween::State::PREPARE);
        return;
    }
    // A chance to attack on reaching the seat, before the delay; ChooseNextMove tries again after
    // it.
    CheckAction();
}

// ---------------------------------------------------------------- attacks

bool SmallEnemyAbstract::CheckAction() {
    if (!allowBehaviour_ || attacking || takingDamage) return false;
    if (onlyMelee_available() && !closeRange) return false;
    SmallEnemiesHerd* owner = herd.Get();
    if (!owner || !owner->AllowAttackWindow(smallEnemyType)) return false;
    const float now = Now();
    if (now - lastTimeAttackPerformed < delayBetweenActionsCurr) return false;
    lastTimeAttackPerformed = now;
    // While attackPreparing holds, a hit still cancels the attack through CheckCancelAttack.
    attackPreparing = true;
    attacking = true;
    delayBetweenActionsCurr = engine::Random::Range(delayBetweenActionsMin, delayBetweenActionsMax);
    Attack();
    return true;
}

void SmallEnemyAbstract::OnAttackComplete() {
    attacking = false;
    springToTarget = true;
    // The wait counts again from the end of the attack, so a long attack does not use it up.
    lastTimeAttackPerformed = Now();
    if (allowBehaviour_ && wanderingPaused()) tweenMoveAround.Resume();
}

// True when no attack stands in the way of a flinch, either because none was running or because it
// was still being prepared and is broken off here. A committed attack gives false and continues.
bool SmallEnemyAbstract::CheckCancelAttack() {
    if (attackPreparing) {
        BreakAttack(false);
        return true;
    }
    return !attacking;
}

void SmallEnemyAbstract::StrikePlayer() {
    const float d = getDamage();
    if (PlayerController* player = PlayerController::inst.Get()) player->DealDamage(d, 0.75f * d, DamageType::DONT_ANIMATE);
}

// ---------------------------------------------------------------- aim and hits

void SmallEnemyAbstract::Highlight(float damagePercentArg) {
    if (destroyed) return;
    highlighted = true;
    takeDamagePercent = damagePercentArg;
    SetOutlined(true);
}

void SmallEnemyAbstract::UnHighlight() {
    highlighted = false;
    SetOutlined(false);
}

void SmallEnemyAbstract::SetOutlined(bool o) {
    if (o == outlined) return;
    outlined = o;
    // A boosted member keeps its own width whether aimed at or not.
    if (Outline* line = outline.Get())
        line->OutlineWidth = isCoreBoosted ? coreBoostedOutlineWidth : (o ? HIGHLIGHT_OUTLINE_WIDTH : 0.0f);
}

// v is the part of the hit still to be shared out. With v = 10, takeDamagePercent 0.4 and health
// 3, the member is offered 4, takes 3 and leaves v at 7. Returns true only when this hit destroys
// it.
bool SmallEnemyAbstract::HitHighlighted(float& v) {
    if (destroyed || !inUse || !highlighted || v <= 0.0f) return false;
    const bool interruptible = CheckCancelAttack();
    // What it takes comes out of the hit, so the herd shows what its members lost in all.
    const float taken = std::min(v * takeDamagePercent, health_);
    health(health_ - v * takeDamagePercent);
    v -= taken;
    if (health_ <= 0.0f) {
        Destroy();
        return true;
    }
    Flinch(interruptible);
    return false;
}

void SmallEnemyAbstract::Destroy() {
    health(0.0f);
    destroyed = true;
    allowBehaviour_ = false;
    tweenMoveAround.Break();
    BreakAttack(true);
    // Read before Disable, then used for the parts, the explosion and the core drop.
    const engine::Vector3 pos = transform->Position();
    Disable();
    for (const engine::Ref<SmallEnemyPart>& part : parts)
        if (part) part->Toss(pos);
    if (engine::Transform* explosion = explosionTransform.Get()) explosion->SetPosition(pos);
    if (engine::ParticleSystem* fx = explosionFX.Get()) fx->Play(true);
    if (engine::AudioSource* sfx = explosionSFX.Get()) sfx->Play();
    OnDestroyEffect();
    const SmallEnemiesHerd* owner = herd.Get();
    const PunchFX* punch = PunchFX::inst.Get();
    if (EnemyHitAddVFX* vfx = EnemyHitAddVFX::inst.Get(); vfx && owner)
        vfx->Play(punch ? punch->GetTransform().Position() : pos, 1.0f, owner->particlesGradient, 4);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySmallEnemyDmg(true);
    VibrationUnit::Vibrate(40);
    // 1 marks a hit, 2 a destroyed member and 3, in the herd's KnockOut, the whole herd.
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(2);
    if (CoreItemsController* cores = CoreItemsController::inst.Get())
        cores->TryCollectCore(pos, coreCollectChanceMultiplier, isCoreBoosted);
}

void SmallEnemyAbstract::Flinch(bool interruptible) {
    // A committed attack goes on; only one that was still being prepared shows the hit.
    if (interruptible) Animate(damageCondition);
    tweenBlink.Start();
    Shake(1.0f);
    UpdateOutlineColor(-1.0f);
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(1);
    const SmallEnemiesHerd* owner = herd.Get();
    const PunchFX* punch = PunchFX::inst.Get();
    if (EnemyHitAddVFX* vfx = EnemyHitAddVFX::inst.Get(); vfx && owner)
        vfx->Play(punch ? punch->GetTransform().Position() : transform->Position(), 1.0f, owner->particlesGradient, 2);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySmallEnemyDmg(false);
    VibrationUnit::Vibrate(35);
    takingDamage = true;
    tweenMoveAround.Pause(Tween::State::PREPARE);
    // A new hit restarts the pause, so it lasts takeDamageTime from the latest hit, not the first.
    if (flinchRoutine) StopRoutine(flinchRoutine);
    flinchRoutine = StartRoutine(TakingDamageCoroutine());
}

engine::Routine SmallEnemyAbstract::TakingDamageCoroutine() {
    co_await engine::WaitSeconds{takeDamageTime};
    flinchRoutine = {};
    takingDamage = false;
    if (allowBehaviour_ && wanderingPaused()) tweenMoveAround.Resume();
}

// ---------------------------------------------------------------- end of play

void SmallEnemyAbstract::OnPlayerDefeated() {
    allowBehaviour(false);
}

void SmallEnemyAbstract::Tease() {
    Animate(teaseCondition);
}

void SmallEnemyAbstract::Animate(int condition) {
    if (engine::Animator* a = animator.Get(); a && condition != 0) a->SetTrigger(condition);
}

void SmallEnemyAbstract::Shake(float force) {
    if (Shaker* s = shaker.Get()) s->Shake(std::min(force, MAX_SHAKING_FORCE), 0.7f);
}

void SmallEnemyAbstract::Disable() {
    SetTriggersEnabled(false);
    // Ends BehaviourCheckCoroutine and makes a pending arrival give up. A destroyed member comes
    // through here twice, the second time from the herd's Disable, so the steps have to bear
    // repeating.
    inUse = false;
    tweenMoveAround.Break();
    allowBehaviour_ = false;
    springToTarget = false;
    outlined = true;
    UnHighlight();
    if (isCoreBoosted)
        if (EnemyController* director = EnemyController::inst.Get()) director->StopCoreBoostedPE();
    flinchRoutine = {};
    GetGameObject().SetActive(false);
}

}  // namespace game
