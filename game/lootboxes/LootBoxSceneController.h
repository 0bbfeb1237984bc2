#pragma once
// The loot-box scene in front of the garage. So far it only follows the camera rig: the rig
// tells it when its move into the scene or back to the garage is over.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class LootBoxSceneController : public engine::Behaviour {
public:
    void Awake() override;

    // The camera stands at the boxes.
    void OnPosPrepareReached();
    // The camera is back at the garage pose.
    void OnCameraReturnedToPreparePos();

    static inline engine::Ref<LootBoxSceneController> inst;
    bool cameraAtLootPos = false;
};

}  // namespace game
