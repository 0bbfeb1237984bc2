#pragma once
// The subscription's terms over the VIP promotion: a scrolled text that opens only over the
// promotion and closes with it.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class MyButton;

class VipPackTerms : public engine::Behaviour {
public:
    void Init();
    bool ShowUp();
    bool HideDown();
    void Deact();

    engine::Ref<engine::Image> img_bgCollider;
    engine::Color colorStd_bgCollider;
    engine::Ref<engine::RectTransform> rt_innerWrapper;
    float scaleStd_innerWrapper = 1.0f;
    engine::Ref<engine::RectTransform> rt_content;
    engine::Ref<MyButton> btn_close;
    engine::Ref<MyButton> btn_bg;  // the panel's own full-screen button
    bool needToHide = false;
    TweenValue tween_showHide;
    FlowChecker flowChecker;

private:
    void OnTweenEnd();
};

}  // namespace game
