#pragma once
// One figure of the background crowd. It idles in the menu, runs to its hiding place when
// the fight starts, cowers there watching the enemy, and comes back to dance at a win. The
// walking itself comes from its animations; this only turns the figure and switches states.
// Its animator's controller must declare the fifteen parameters in the order of the ids below.
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/Vector2IntFloat.h"

namespace game {

class Background;
class StickmanHat;

class Stickman : public engine::Behaviour {
public:
    enum class StickmanState {
        DEACTIVE = 0,
        IDLE = 1,
        RUNAWAY = 2,
        HIDING = 3,
        RETURNING = 4,
        CELEBRATING = 5
    };
    enum class StickmanIdleAnimationType { IDLE = 0, CONVERSATING = 1, PHONE = 2, WALKING_CIRCLE = 3 };

    void Update() override;

    // Once, from the controller's creation; leaves the figure disabled.
    void Init();
    void Prepare(const Background& background);
    void Runaway();
    // Walks back to the celebration point.
    void Celebrate();
    void Disable();

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Animator> animator;
    int idleCondition = 0;
    int walkCondition = 0;
    int runCondition = 0;
    int runawayCondition = 0;
    int terrifiedCondition = 0;
    int sillyDanceCondition = 0;
    int sambaDanceCondition = 0;
    int walkInCircCondition = 0;
    int talk0Condition = 0;
    int talk1Condition = 0;
    int talk2Condition = 0;
    int phone0Condition = 0;
    int phone1Condition = 0;
    int angryCondition = 0;
    int randomCondition = 0;  // a bool: which way the figure runs
    float talk0Time = 3.9333f;
    float talk1Time = 5.15f;
    float talk2Time = 3.75f;
    float phone0Time = 38.833f;
    float phone1Time = 37.233f;
    float angryTime = 19.167f;
    std::vector<Vector2IntFloat> conversations;  // (trigger id, seconds)
    std::vector<Vector2IntFloat> phones;
    Vector2IntFloat actionTime;
    engine::Vector3 posStd;
    engine::Vector3 rotStd;
    engine::Vector3 posHidden;
    std::vector<engine::Vector3> posesHidden;  // by location pose index
    engine::Vector3 posCelebrate;
    StickmanIdleAnimationType idleAnimationType = StickmanIdleAnimationType::IDLE;
    float runawayDelay = 0.0f;     // seconds from the fight's start
    uint8_t runawayDirection = 0;  // 1 randomCondition true, 2 false, else drawn
    engine::Ref<engine::Transform> headTransform;
    bool wearHelmet = false;  // a safety helmet where the location is not alien
    engine::Ref<StickmanHat> safetyHelmet;
    engine::Ref<StickmanHat> spaceHelmet;
    engine::Ref<StickmanHat> currHat;
    StickmanState state = StickmanState::DEACTIVE;

    // How close counts as arrived, on the ground plane.
    static constexpr float hiddenReachDistance = 0.35f;
    static constexpr float celebrateReachDistance = 2.75f;
    static constexpr float turnSpeed = 5.0f;  // fraction of the way per second of smoothed time

private:
    engine::Routine IdleRoutine();
    engine::Routine RunawayRoutine();
    void TurnToward(engine::Vector3 point);
    float GroundDistanceTo(engine::Vector3 point) const;
    // Whether `current` is the wanted rotation to within what rounding leaves of a turn.
    static bool Faces(engine::Quaternion current, engine::Quaternion wanted);

    // The last direction looked along and its rotation: a figure that stands still looks the
    // same way frame after frame.
    engine::Vector3 lookAlong;
    engine::Quaternion lookRotation;
};

}  // namespace game
