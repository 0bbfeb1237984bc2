#pragma once
// The single camera rig. So far only its registration: sounds scale their volume by the
// distance from it.
#include "engine/scene/Behaviour.h"

namespace game {

class MainCamera : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    static inline MainCamera* inst = nullptr;
};

}  // namespace game
