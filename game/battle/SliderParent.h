#pragma once
// The node behind the aim pivot that slides the view along its local z for punch lunges and
// gun recoil; the camera shake turns the same node. So far only the node.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class SliderParent : public engine::Behaviour {
public:
    void Awake() override;

    static inline engine::Ref<SliderParent> inst;
};

}  // namespace game
