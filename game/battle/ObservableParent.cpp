/*
 * Steers the aim: this object's forward axis is the ray that finds enemies, and dragging turns it,
 * or rolls the robot's holder in sword mode. A routine started in Init casts along that axis each
 * frame and lights the enemy modules it meets. Tweens bring the aim back after release, sway it
 * while idle or after a win, and play the knock-out and revive moves. These motions share rotFrom,
 * rotDiff, posFrom and posDiff, so a motion must be stopped before another one fills them in.
 */
#include "game/battle/ObservableParent.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameManager.h"
#include "game/battle/MainCamera.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/PlayerRobotParent.h"
#include "game/battle/Scope.h"
#include "game/enemies/EnemyCollider.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/lootboxes/LootBoxSceneController.h"

namespace game {

namespace {
constexpr float kWavingTime = 4.0f;
constexpr float kWinTurnTime = 0.7f;
constexpr float kKnockOutTime = 1.8333f;
constexpr float kReviveTime = 1.5f;
constexpr float kSwordReturnTime = 0.681f;
constexpr float kSwordReturnDelay = 0.5f;
constexpr float kKnockOutExtraPitch = 27.0f;
// A punch or strike on a herd reaches the small enemies around the aimed one.
constexpr float kHerdMeleeSplash = 2.0f;

// Null names no module to spare, so the highlight is taken off all of them.
void UnhighlightAll() {
    if (EnemyController* enemies = EnemyController::inst.Get()) enemies->UnhighlightModules(nullptr);
}
}  // namespace

// Builds each tween once; the methods below fill in the start and difference values and then start
// the matching tween.
void ObservableParent::Init() {
    inst = this;
    tweenRestoreRot = TweenValue(
        1.0f, [this](float v) { ApplyRotation(v); }, &Easing::InOutQuad::inst);
    tweenRestoreRot.onComplete = [] { UnhighlightAll(); };
    // This tween has no step function and serves as a plain timer between the release and the turn
    // back.
    tweenDelayBeforeRestoreRot = TweenValue(0.5f, nullptr);
    tweenDelayBeforeRestoreRot.onComplete = [this] {
        // A new press during the wait cancels the turn back, though the highlights are still
        // cleared.
        if (!mouseIsPressed) RestoreRotToDef(0.75f);
        UnhighlightAll();
    };
    tweenWaving = TweenValue(
        kWavingTime, [this](float v) { ApplyRotation(v); }, &Easing::InOutQuad::inst);
    tweenKnockOut = TweenValue(kKnockOutTime, [this](float v) { KnockOutStep(v); });
    // Arm shadows come on partway through the fall and go off again when the revive completes.
    tweenKnockOut.tweenEvents.emplace_back(
        [] {
            if (PlayerRobot* robot =
                    PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr)
                robot->SetArmsShadowsEnabled(true);
        },
        0.28f);
    tweenRevive = TweenValue(
        kReviveTime, [this](float v) { ReviveStep(v); }, &Easing::InOutQuad::inst);
    tweenRevive.onComplete = [] {
        if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr)
            robot->SetArmsShadowsEnabled(false);
    };
    // Runs from 1 down to 0, so scaling the captured angles by v brings the holder back to zero
    // rotation.
    tweenRestoreSwordRotation = TweenValue(
        1.0f, 0.0f, kSwordReturnTime,
        [this](float v) {
            if (PlayerRobotParent* holder = PlayerRobotParent::inst.Get())
                holder->GetTransform().SetLocalEulerAngles(swordRotFrom * v);
        },
        &Easing::InOutQuad::inst);
    // The angles are captured once the delay has passed, so a turn made during the wait does not
    // cause a jump.
    tweenRestoreSwordRotation.onStartDelayComplete = [this] {
        if (PlayerRobotParent* holder = PlayerRobotParent::inst.Get())
            swordRotFrom = Tween::GetRotation(holder->GetTransform());
    };
    tweenRestoreSwordRotation.onPrepared = tweenRestoreSwordRotation.onStartDelayComplete;
    StartRoutine(HighlightRoutine());
}

void ObservableParent::Start() {
    // Only the depth is taken from the loot box scene; without that scene posLootBox keeps its
    // earlier value.
    if (const LootBoxSceneController* boxes = LootBoxSceneController::inst.Get())
        posLootBox = {0.0f, 0.5f, boxes->GetTransform().localPosition.z};
}

void ObservableParent::Prepare() {
    mouseIsPressed = false;
    GetTransform().localPosition = posDef;
    // The idle sway assumes a start at zero rotation, so the angles are reset before it begins.
    GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
    CheckStartWavingOnPrepare();
}

void ObservableParent::SetMousePosStart(engine::Vector2 mousePosStart) {
    mouseIsPressed = true;
    // The first drag step is measured from here; a stale position would make the aim leap.
    mouseLastPos = mousePosStart;
    // In sword mode the turn to the default rotation, begun by SetSwordAimingMode, is left to
    // finish.
    if (!swordAimingMode) tweenRestoreRot.Break();
    if (onMouseDown) onMouseDown();
    for (const std::function<void()>& action : mouseDownActions)
        if (action) action();
}

// An action must not register another one while it runs: SetMousePosStart is walking this vector,
// and growing it would invalidate the loop.
void ObservableParent::AddOnMouseDown(std::function<void()> action) {
    mouseDownActions.push_back(std::move(action));
}

void ObservableParent::OnDrag(engine::Vector2 mousePos) {
    if (!onFireButtonPressed) return;
    if (swordAimingMode) {
        if (PlayerRobotParent* holder = PlayerRobotParent::inst.Get()) {
            engine::Vector3 rot = Tween::GetRotation(holder->GetTransform());
            // With a step modifier of 0.1, a move of 10 pixels to the right adds 1 degree of roll,
            // up to swordRotRangeZ.
            rot.z = std::clamp(rot.z - swordRotStepModifier * (mouseLastPos.x - mousePos.x), -swordRotRangeZ,
                               swordRotRangeZ);
            holder->GetTransform().SetLocalEulerAngles(rot);
            // The scope gets the clamped rotation, so its mark stays in line with the blade.
            if (Scope* scope = Scope::inst.Get())
                scope->SetSwordRotation(holder->GetTransform().localRotation);
        }
    } else {
        const engine::Vector3 rot = Tween::GetRotation(GetTransform());
        // A rising finger position lowers the pitch angle, and a move to the right raises the yaw.
        // Each is limited to its own range, and roll is written as zero.
        const float x =
            std::clamp(rot.x - (mousePos.y - mouseLastPos.y) * rotStepModifier, -rotRange.x, rotRange.x);
        const float y =
            std::clamp(rot.y - (mouseLastPos.x - mousePos.x) * rotStepModifier, -rotRange.y, rotRange.y);
        GetTransform().SetLocalEulerAngles({x, y, 0.0f});
    }
    // Each call applies just the movement since the last one, so this must be updated in both
    // modes.
    mouseLastPos = mousePos;
}

void ObservableParent::OnMouseReleased() {
    mouseIsPressed = false;
    // Read before the flags are cleared below: releasing a control button holds the aim for 0.5 s,
    // any other release for 0.1 s.
    tweenDelayBeforeRestoreRot.SetTime(onControlButtonPressed ? 0.5f : 0.1f);
    tweenDelayBeforeRestoreRot.Start();
    onControlButtonPressed = false;
    onFireButtonPressed = false;
}

void ObservableParent::SetSwordAimingMode(bool enabled, bool delay) {
    swordAimingMode = enabled;
    if (enabled) {
        // The blade rolls around a centred aim, so the view first turns to its default rotation.
        TurnTo(rotDefault, 0.5f);
        tweenRestoreSwordRotation.Break();
        return;
    }
    // A delay of -1 stands for no wait before the holder turns back.
    tweenRestoreSwordRotation.Start(delay ? kSwordReturnDelay : -1.0f);
}

// Answers whether an attack now would reach the enemy, and lights the modules within the splash
// radius on the way. The central ray is tried first; modules that are already highlighted count as
// a fallback.
bool ObservableParent::IsRaycastingEnemy(float splashRadius) {
    const engine::Transform& t = GetTransform();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(t.Position(), t.Forward(), hit, kRayLength) && hit.collider) {
        if (const auto* enemyCollider = hit.collider->GetComponent<EnemyCollider>()) {
            EnemyController* enemies = EnemyController::inst.Get();
            const PlayerController* player = PlayerController::inst.Get();
            // On a herd, a melee radius of 0.5 is widened to 2, while one of 1.5 stays as it is.
            if (enemies && enemies->currEnemyType() == EnemyType::HERD && player &&
                player->currWeaponIsMelee && splashRadius < 1.0f)
                splashRadius = kHerdMeleeSplash;
            const bool r = enemyCollider->raycasted();
            if (splashRadius > 0.0f && r && enemies && enemies->hasBodyParts)
                SplashHighlight(hit.point, splashRadius);
            if (r) return true;
        }
    }
    EnemyController* enemies = EnemyController::inst.Get();
    // The sword's wide sweep can light modules that the central ray misses, and those count as
    // reached.
    return enemies && enemies->hasHighlightedModules();
}

// Lights each module trigger in the sphere with a strength taken from the curve by its distance.
// The radius must be above zero, because it is a divisor; the caller checks this.
void ObservableParent::SplashHighlight(engine::Vector3 center, float splashRadius) {
    // The buffer is reused between calls, so only the first n entries belong to this one.
    const int n = engine::Physics::OverlapSphereNonAlloc(center, splashRadius, overlapBuffer);
    for (int i = 0; i < n; ++i) {
        auto* trigger = overlapBuffer[static_cast<size_t>(i)]->GetComponent<EnemyModuleTrigger>();
        if (!trigger || trigger->ignoredBySplashDamage) continue;
        const float distance = engine::Vector3::Distance(center, trigger->GetCenterPos());
        // A trigger can touch the sphere while its centre lies outside, so the distance is capped:
        // with radius 2, a distance of 0.5 gives 0.25 and one of 2.6 gives 1.
        trigger->Highlight(splashDamageCurve.Evaluate(std::min(distance, splashRadius) / splashRadius));
    }
}

// Leaves pos untouched when it returns false, so the caller must check the result first.
bool ObservableParent::GetRaycastPos(engine::Vector3& pos) {
    const engine::Transform& t = GetTransform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(t.Position(), t.Forward(), hit, kRayLength) || !hit.collider) return false;
    if (!hit.collider->GetComponent<EnemyCollider>()) return false;
    pos = hit.point;
    return true;
}

engine::Routine ObservableParent::HighlightRoutine() {
    // The loop has no exit of its own; HighlightStep returns early on frames with nothing to do.
    while (true) {
        HighlightStep();
        co_await engine::NextFrame{};
    }
}

void ObservableParent::HighlightStep() {
    const GameManager* manager = GameManager::inst.Get();
    EnemyController* enemies = EnemyController::inst.Get();
    if (!manager || manager->GetGameState() != GameStateType::ACTIVE) return;
    if (!enemies || !enemies->enemyCurr || !enemies->hasBodyParts) return;
    const PlayerController* player = PlayerController::inst.Get();
    // After a release this leaves the present highlights alone; the delay timer or the finished
    // turn clears them.
    if (!mouseIsPressed && !(player && player->actionPreparing)) return;
    const engine::Transform& t = GetTransform();
    if (swordAimingMode) {
        // Everything is cleared before the sweep, otherwise modules the blade has already left
        // would stay lit.
        enemies->UnhighlightModules(nullptr);
        const PlayerRobotParent* holder = PlayerRobotParent::inst.Get();
        const engine::Quaternion orientation =
            holder ? holder->GetTransform().Rotation() : engine::Quaternion::Identity();
        // The box is thin along x and takes the holder's rotation, so it covers the plane of the
        // blade and rolls with it.
        const int n = engine::Physics::BoxCastNonAlloc(t.Position(), {0.1f, 10.0f, 10.0f}, t.Forward(),
                                                       sweepBuffer, orientation, kRayLength);
        for (int i = 0; i < n; ++i) {
            const engine::Collider* collider = sweepBuffer[static_cast<size_t>(i)].collider;
            if (auto* trigger = collider ? collider->GetComponent<EnemyModuleTrigger>() : nullptr)
                trigger->Highlight(1.0f);
        }
        return;
    }
    EnemyModule* aimed = nullptr;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(t.Position(), t.Forward(), hit, kRayLength) && hit.collider) {
        if (auto* trigger = hit.collider->GetComponent<EnemyModuleTrigger>()) {
            trigger->Highlight(1.0f);
            aimed = trigger->relatedModule.Get();
        }
    }
    // Clearing after the ray spares the aimed module; on a miss aimed is null and no module stays
    // lit.
    enemies->UnhighlightModules(aimed);
}

void ObservableParent::OnKnockOut() {
    // Both rotation tweens stop first, as either would go on writing angles from the values
    // replaced below.
    tweenRestoreRot.Break();
    BreakWaving();
    rotFrom = Tween::GetRotation(GetTransform());
    rotDiff = engine::Vector3::Zero() - rotFrom;
    posFrom = GetTransform().localPosition;
    posDiff = knockOutPos - posFrom;
    tweenKnockOut.Start();
}

// The tween itself runs linearly, and each axis applies its own easing here. Pitch also gets up to
// 27 degrees times its curve, and height follows a separate curve from the sideways and forward
// motion.
void ObservableParent::KnockOutStep(float v) {
    const float eased = Easing::InOutQuad::inst.Evaluate(v);
    const float inQuad = Easing::InQuad::inst.Evaluate(v);
    GetTransform().SetLocalEulerAngles(
        {rotFrom.x + rotDiff.x * v + kKnockOutExtraPitch * knockOutRotXCurve.Evaluate(v),
         rotFrom.y + rotDiff.y * eased, rotFrom.z + rotDiff.z * eased});
    GetTransform().localPosition = {posFrom.x + posDiff.x * inQuad,
                                    posFrom.y + posDiff.y * knockOutPosYCurve.Evaluate(v),
                                    posFrom.z + posDiff.z * inQuad};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->SetKnockOutRotPercent(v);
}

void ObservableParent::OnRevive() {
    // A fall still running would keep overwriting the position and rotation that the revive starts
    // from.
    tweenKnockOut.Break();
    rotFrom = Tween::GetRotation(GetTransform());
    rotDiff = Tween::SimplifyEulerAngles(rotDefault - rotFrom);
    posFrom = GetTransform().localPosition;
    posDiff = posDef - posFrom;
    tweenRevive.Start();
}

void ObservableParent::ReviveStep(float v) {
    GetTransform().localPosition = posFrom + posDiff * v;
    GetTransform().SetLocalEulerAngles(rotFrom + rotDiff * v);
    if (MainCamera* camera = MainCamera::inst.Get()) camera->SetReviveRotPercent(v);
}

void ObservableParent::OnLvlComplete() {
    // Cleared before Finish, because the timer's completion handler turns the aim back only when
    // nothing is pressed.
    mouseIsPressed = false;
    if (tweenDelayBeforeRestoreRot.IsActive()) tweenDelayBeforeRestoreRot.Finish();
}

bool ObservableParent::isFacedToLeft() const {
    const float y = GetTransform().LocalEulerAngles().y;
    if (y == 0.0f) return Tween::RandomBoolean();
    // The raw yaw is read as 0 to 360, so a turn of 10 degrees to the left shows as 350. An exact
    // zero has no side and is decided at random above.
    return y > 180.0f;
}

void ObservableParent::CheckStartWavingOnPrepare() {
    // A sway in progress is kept, so preparing twice does not restart it.
    if (tweenWaving.IsActive()) return;
    tweenRestoreRot.Break();  // one rotation motion at a time: they share rotFrom and rotDiff
    rotFrom = engine::Vector3::Zero();
    rotDiff = {0.0f, -5.0f, 0.0f};
    // The win motion reuses this tween with other settings, so looping, direction, callback and
    // time are all set again here.
    tweenWaving.looping = Tween::Looping::PING_PONG;
    tweenWaving.direction = Tween::Direction::FORWARD;
    tweenWaving.onComplete = nullptr;
    tweenWaving.SetTime(kWavingTime);
    tweenWaving.Start();
}

// Plays in two stages: a single 0.7 s turn to zero rotation, whose completion starts the slow
// swing in OnWinWavingPrepare.
void ObservableParent::StartWavingOnWin() {
    tweenRestoreRot.Break();
    rotFrom = Tween::GetRotation(GetTransform());
    rotDiff = Tween::SimplifyEulerAngles(engine::Vector3::Zero() - rotFrom);
    tweenWaving.looping = Tween::Looping::OFF;
    tweenWaving.direction = Tween::Direction::FORWARD;
    tweenWaving.onComplete = [this] { OnWinWavingPrepare(); };
    tweenWaving.SetTime(kWinTurnTime);
    tweenWaving.Start();
}

void ObservableParent::OnWinWavingPrepare() {
    rotFrom = Tween::GetRotation(GetTransform());
    // The swing goes back and forth between the centred view and a yaw of 20 degrees.
    rotDiff = engine::Vector3{0.0f, 20.0f, 0.0f} - rotFrom;
    tweenWaving.looping = Tween::Looping::PING_PONG;
    tweenWaving.onComplete = nullptr;
    tweenWaving.SetTime(kWavingTime);
    tweenWaving.Start();
}

void ObservableParent::BreakWaving() {
    tweenWaving.Break();
}

void ObservableParent::RestoreRotToDef(float time) {
    TurnTo(rotDefault, time);
}

void ObservableParent::RestoreRotToZero(float time) {
    TurnTo(engine::Vector3::Zero(), time);
}

void ObservableParent::TurnTo(engine::Vector3 rotation, float time) {
    // The knock-out owns the rotation while it plays; a turn requested then is dropped, not
    // queued.
    if (tweenKnockOut.IsActive()) return;
    BreakWaving();
    // Starting from the current angles lets a new turn take over from an unfinished one without a
    // jump.
    rotFrom = Tween::GetRotation(GetTransform());
    rotDiff = Tween::SimplifyEulerAngles(rotation - rotFrom);
    tweenRestoreRot.SetTime(time);
    tweenRestoreRot.Start();
}

// Serves both the turn back and the sway; v of 0 gives the start angles and 1 the target.
void ObservableParent::ApplyRotation(float v) {
    GetTransform().SetLocalEulerAngles(rotFrom + rotDiff * v);
}

// Call once before a series of EvaluatePosTo calls. The knock-out and revive write the same two
// fields, so neither may start in between.
void ObservableParent::SetPosDiffTo(bool lootBox) {
    posFrom = GetTransform().localPosition;
    posDiff = (lootBox ? posLootBox : posDef) - posFrom;
}

void ObservableParent::EvaluatePosTo(float percent) {
    // The caller drives the motion; percent runs from 0 to 1 and is not clamped, so a value of 1.2
    // overshoots the target.
    GetTransform().localPosition = posFrom + posDiff * percent;
}

}  // namespace game
