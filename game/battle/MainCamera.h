#pragma once
// The single camera rig. So far its poses as names: the garage, first person and the win
// pose; sounds scale their volume by the distance from it.
#include "engine/scene/Behaviour.h"
#include "game/core/TransformValues.h"

namespace game {

class MainCamera : public engine::Behaviour {
public:
    void Init();
    // The garage pose of the menu.
    void Prepare();
    void GoFirstPerson();
    void GoWinPos(float time);
    // The upgrade view of an item or slot: the pose's position and rotation.
    void GoUpgradePos(const TransformValues& tv);
    // force 0 shakes nothing; a negative time takes the camera's own.
    void EnableShaking(float force, bool easingNormal, float shakingTime);

    static inline engine::Ref<MainCamera> inst;
    enum class Pose { NONE, PREPARE, FIRST_PERSON, WIN, UPGRADE };
    bool inited = false;
    Pose pose = Pose::NONE;
    float moveTime = 0.0f;
    TransformValues upgradePos;
    float lastShakeForce = 0.0f;
};

}  // namespace game
