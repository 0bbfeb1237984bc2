#pragma once
// The mission-complete banner of every won fight: it stretches open, its purple glow pulses
// and it gives a short tilt now and then, until the clean-up state switches it off.
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/TweenValue.h"

namespace game {

class MissionCompleteText : public engine::Behaviour {
public:
    void Awake() override;

    // Opens the banner and plays the win sound.
    void Show();
    void Deact();

    static inline engine::Ref<MissionCompleteText> inst;
    engine::AnimationCurve curveShow;  // width over the opening
    engine::Ref<engine::Image> imagePurple;
    TweenValue tweenShow;
    TweenValue tweenColor;
    TweenValue tweenShakeFX;
};

}  // namespace game
