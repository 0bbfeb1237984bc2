/*
 * A bystander driven by a small state machine. Init reads the animator's parameters and the
 * authored pose, and Prepare resets the figure to IDLE for a location. Runaway leads after a delay
 * to RUNAWAY and then HIDING, while Celebrate leads to RETURNING and then CELEBRATING. Update only
 * turns the figure and watches for its arrival, and the animator gets a trigger at each change.
 * The idle routine runs beside Update and ends itself once the state is no longer IDLE.
 */
#include "game/battle/Stickman.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/Background.h"
#include "game/battle/MainCamera.h"
#include "game/battle/StickmanHat.h"
#include "game/battle/StickmenController.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"

namespace game {

void Stickman::Init() {
    transform = &GetTransform();
    animator = GetGameObject().GetComponent<engine::Animator>();
    // The authored local pose is kept so that Prepare can put the figure back after it has run
    // off.
    posStd = GetTransform().localPosition;
    rotStd = GetTransform().LocalEulerAngles();

    if (engine::Animator* a = animator.Get()) {
        // Parameters are matched by position, not by name: entry i receives the hash of the
        // animator's parameter i. Reordering either side would make triggers start the wrong
        // animations.
        int* const ids[] = {&idleCondition,       &walkCondition,       &runCondition,
                            &runawayCondition,    &terrifiedCondition,  &sillyDanceCondition,
                            &sambaDanceCondition, &walkInCircCondition, &talk0Condition,
                            &talk1Condition,      &talk2Condition,      &phone0Condition,
                            &phone1Condition,     &angryCondition,      &randomCondition};
        if (a->ParameterCount() < 15)
            engine::Log::Error("Stickman " + GetGameObject().name +
                               " has an animator with fewer than 15 parameters");
        // With a shorter parameter list the loop stops early, and the remaining ids keep their
        // earlier values.
        for (int i = 0; i < 15 && i < a->ParameterCount(); ++i)
            *ids[i] = a->GetParameter(i).nameHash;
    } else {
        engine::Log::Error("Stickman " + GetGameObject().name + " has no animator");
    }

    // These tables copy the hashes, so they must be built after the loop above has filled them.
    conversations = {{talk0Condition, talk0Time},
                     {talk1Condition, talk1Time},
                     {talk2Condition, talk2Time},
                     {angryCondition, angryTime}};
    phones = {{phone0Condition, phone0Time}, {phone1Condition, phone1Time}};

    if (StickmenController* controller = StickmenController::inst.Get()) {
        // Hats already assigned are kept, and a safety helmet is requested only for a figure that
        // wears one.
        if (!safetyHelmet && wearHelmet) safetyHelmet = controller->GetHat();
        if (!spaceHelmet) spaceHelmet = controller->GetSpaceHelmet();
    }
    Disable();
}

void Stickman::Prepare(const Background& background) {
    state = StickmanState::IDLE;
    GetGameObject().SetActive(true);
    // A location prepared again must not leave a second idle loop or a pending runaway behind.
    StopAllRoutines();
    GetTransform().localPosition = posStd;
    GetTransform().SetLocalEulerAngles(rotStd);
    if (animator) animator->SetEnabled(true);

    // A pose outside the list is logged and leaves posHidden as it was.
    const int pose = background.stickmanPosesID;
    if (pose >= 0 && pose < static_cast<int>(posesHidden.size()))
        posHidden = posesHidden[static_cast<size_t>(pose)];
    else
        engine::Log::Error("Stickman " + GetGameObject().name + " has no hiding place for pose " +
                           std::to_string(pose));

    switch (idleAnimationType) {
        case StickmanIdleAnimationType::WALKING_CIRCLE:
            if (animator) animator->SetTrigger(walkInCircCondition);
            break;
        case StickmanIdleAnimationType::CONVERSATING:
        case StickmanIdleAnimationType::PHONE:
            StartRoutine(IdleRoutine());
            break;
        case StickmanIdleAnimationType::IDLE:
            break;
    }

    // The previous hat is put away before a new one is chosen, or it could stay visible beside it.
    // An alien environment takes priority over wearHelmet.
    if (currHat) currHat->Disable();
    if (background.alienEnvironment)
        currHat = spaceHelmet;
    else if (wearHelmet)
        currHat = safetyHelmet;
    else
        currHat = nullptr;
    if (currHat && headTransform) currHat->Wear(*headTransform);
}

engine::Routine Stickman::IdleRoutine() {
    const std::vector<Vector2IntFloat>& actions =
        idleAnimationType == StickmanIdleAnimationType::PHONE ? phones : conversations;
    for (bool first = true;; first = false) {
        // The first action starts at once, and only the later ones wait for a random pause.
        if (!first) co_await engine::WaitSeconds{engine::Random::Range(0.5f, 0.75f)};
        // The state may change while the routine is suspended, so it is checked after each wait.
        // Otherwise a talk or phone trigger could interrupt a figure that is already running.
        if (state != StickmanState::IDLE || actions.empty()) co_return;
        actionTime = actions[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(actions.size())))];
        if (animator) animator->SetTrigger(actionTime.x);
        co_await engine::WaitSeconds{actionTime.y};
        if (state != StickmanState::IDLE) co_return;
    }
}

void Stickman::Runaway() {
    if (!GetGameObject().ActiveInHierarchy()) return;  // not in this location's crowd
    StartRoutine(RunawayRoutine());
}

engine::Routine Stickman::RunawayRoutine() {
    co_await engine::WaitSeconds{runawayDelay};
    if (!animator) co_return;
    // 1 forces true, 2 forces false, and any other value leaves the side to chance.
    const bool right = runawayDirection == 1 ? true : runawayDirection == 2 ? false : Tween::RandomBoolean();
    // Set before the trigger, so the animator already knows the side when the run begins.
    animator->SetBool(randomCondition, right);
    state = StickmanState::RUNAWAY;
    animator->SetTrigger(runawayCondition);
}

void Stickman::Celebrate() {
    state = StickmanState::RETURNING;
    // The change of state above also ends an idle routine at its next check.
    if (animator) animator->SetTrigger(runCondition);
}

void Stickman::Disable() {
    state = StickmanState::DEACTIVE;
    if (animator) animator->SetEnabled(false);
    GetGameObject().SetActive(false);
}

void Stickman::Update() {
    switch (state) {
        case StickmanState::RUNAWAY:
            TurnToward(posHidden);
            if (GroundDistanceTo(posHidden) <= hiddenReachDistance) {
                // Leaving RUNAWAY here makes the terrified trigger fire once rather than on each
                // later frame.
                state = StickmanState::HIDING;
                if (animator) animator->SetTrigger(terrifiedCondition);
            }
            break;
        case StickmanState::HIDING:
            // With no current enemy the figure simply keeps its last facing.
            if (EnemyController* enemies = EnemyController::inst.Get())
                if (engine::Transform* enemy = enemies->enemyCurrTransform()) TurnToward(enemy->Position());
            break;
        case StickmanState::RETURNING:
            TurnToward(posCelebrate);
            if (GroundDistanceTo(posCelebrate) <= celebrateReachDistance) {
                state = StickmanState::CELEBRATING;
                if (animator)
                    animator->SetTrigger(Tween::RandomBoolean() ? sillyDanceCondition : sambaDanceCondition);
            }
            break;
        case StickmanState::CELEBRATING:
            if (MainCamera* camera = MainCamera::inst.Get()) TurnToward(camera->GetTransform().Position());
            break;
        case StickmanState::DEACTIVE:
        case StickmanState::IDLE:
            break;
    }
}

void Stickman::TurnToward(engine::Vector3 point) {
    engine::Transform& t = GetTransform();
    engine::Vector3 from;
    engine::Quaternion current;
    t.GetPositionAndRotation(from, current);
    // Height is dropped so the figure stays upright: from (1, 0, 1) toward (4, 2, 5) the direction
    // is (3, 0, 4).
    const engine::Vector3 look{point.x - from.x, 0.0f, point.z - from.z};
    if (look.x == 0.0f && look.z == 0.0f) return;  // standing on the point: no direction to face
    // The wanted rotation is rebuilt only when the direction changes, so a figure standing still
    // before a fixed point reuses it.
    if (look != lookAlong) {
        lookAlong = look;
        lookRotation = engine::Quaternion::LookRotation(look);
    }
    if (Faces(current, lookRotation)) return;
    // Each frame covers a fraction of the turn that remains, so the motion slows as it nears the
    // wanted facing.
    t.SetRotation(engine::Quaternion::Slerp(current, lookRotation, engine::Time::SmoothDeltaTime() * turnSpeed));
}

bool Stickman::Faces(engine::Quaternion current, engine::Quaternion wanted) {
    // Near the end each step is a fraction of a distance that rounding already blurs, so the
    // turn only stirs the last bits of the rotation: within kFacing of it, it has arrived.
    constexpr float kFacing = 2e-6f;
    // A quaternion and its negative describe the same rotation, so both signs are compared. For
    // (0, 0, 0, 1) and (0, 0, 0, -1), `same` is 2 but `opposite` is 0, and the figure counts as
    // facing.
    const float same = std::max({std::fabs(current.x - wanted.x), std::fabs(current.y - wanted.y),
                                 std::fabs(current.z - wanted.z), std::fabs(current.w - wanted.w)});
    const float opposite = std::max({std::fabs(current.x + wanted.x), std::fabs(current.y + wanted.y),
                                     std::fabs(current.z + wanted.z), std::fabs(current.w + wanted.w)});
    return std::min(same, opposite) <= kFacing;
}

float Stickman::GroundDistanceTo(engine::Vector3 point) const {
    const engine::Vector3 p = GetTransform().localPosition;
    return engine::Vector3::Distance({p.x, 0.0f, p.z}, point);
}

}  // namespace game
