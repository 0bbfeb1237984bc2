#pragma once
// The node behind the aim pivot that slides the view along its local z for punch lunges and
// gun recoil; the camera shake turns the same node. So far only the node.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace game {

class SliderParent : public engine::Behaviour {
public:
    void Awake() override;

    // From the current local z to `to` in `time` seconds; with returnAfter a second leg goes
    // back to 0 in returnTime seconds (below 0: the same time). Local x and y go to 0.
    void SlideTo(float to, float time, bool returnAfter, float returnTime);

    static inline engine::Ref<SliderParent> inst;
    TweenValue tweenSlide;
    float returnTime = -1.0f;

private:
    void SetZ(float z);
};

}  // namespace game
