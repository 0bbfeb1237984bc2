#include "game/battle/SliderParent.h"

namespace game {

void SliderParent::Awake() {
    inst = this;
    tweenSlide = TweenValue(
        0.0f, 1.0f, 1.0f, [this](float v) { Place(v); }, &Easing::InOutQuad::inst);
    tweenSlide.onRepeat = [this] {
        // The way back starts where the first leg ended.
        returning = true;
        tweenSlide.SetFrom(GetTransform().localPosition.z);
        tweenSlide.SetTo(0.0f);
        if (returnTime > 0.0f) tweenSlide.SetTime(returnTime);
    };
}

void SliderParent::Place(float z) {
    GetTransform().localPosition = {0.0f, 0.0f, z};
}

void SliderParent::SlideTo(float to, float time, bool returnAfter, float returnTimeValue) {
    returning = false;
    returnTime = returnTimeValue;
    if (GetTransform().localPosition.z == to && !returnAfter) {
        tweenSlide.Break();
        Place(to);
        return;
    }
    tweenSlide.SetFrom(GetTransform().localPosition.z);
    tweenSlide.SetTo(to);
    tweenSlide.SetTime(time);
    tweenSlide.looping = returnAfter ? Tween::Looping::REPEAT : Tween::Looping::OFF;
    tweenSlide.timesRepeat = returnAfter ? 2 : 0;
    tweenSlide.Start();
}

void SliderParent::SlideToZero(float time) {
    SlideTo(0.0f, time, false, -1.0f);
}

}  // namespace game
