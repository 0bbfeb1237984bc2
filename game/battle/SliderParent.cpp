#include "game/battle/SliderParent.h"

#include "engine/scene/Transform.h"
#include "game/core/Easing.h"

namespace game {

void SliderParent::Awake() {
    inst = this;
    tweenSlide = TweenValue(
        0.0f, 1.0f, 1.0f, [this](float z) { SetZ(z); }, &Easing::InOutQuad::inst);
    tweenSlide.onRepeat = [this] {
        tweenSlide.SetFrom(GetTransform().localPosition.z);
        tweenSlide.SetTo(0.0f);
        tweenSlide.SetTime(returnTime);
    };
}

void SliderParent::SlideTo(float to, float time, bool returnAfter, float returnTime_) {
    returnTime = returnTime_ < 0.0f ? time : returnTime_;
    tweenSlide.SetFrom(GetTransform().localPosition.z);
    tweenSlide.SetTo(to);
    tweenSlide.SetTime(time);
    tweenSlide.looping = returnAfter ? Tween::Looping::REPEAT : Tween::Looping::OFF;
    tweenSlide.timesRepeat = returnAfter ? 2 : 0;
    tweenSlide.Start();
}

void SliderParent::SetZ(float z) {
    GetTransform().localPosition = {0.0f, 0.0f, z};
}

}  // namespace game
