#pragma once
// The node behind the aim pivot that slides the view along its local z for punch lunges and
// gun recoil; the camera shake turns the same node.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace game {

class SliderParent : public engine::Behaviour {
public:
    void Awake() override;

    // From the current z to `to` in `time`; with returnAfter a second leg back to 0 in
    // returnTime (below 0: the same time).
    void SlideTo(float to, float time, bool returnAfter, float returnTime);
    void SlideToZero(float time);

    static inline engine::Ref<SliderParent> inst;
    TweenValue tweenSlide;
    float returnTime = -1.0f;

private:
    void Place(float z);
    bool returning = false;
};

}  // namespace game
