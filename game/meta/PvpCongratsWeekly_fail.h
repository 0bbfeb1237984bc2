#pragma once
// The end of a league week without a reward: the final place with an encouragement. Showing
// it collects the week's result; closing it starts the next week at once.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PvpCongratsWeekly_fail : public engine::Behaviour {
public:
    void Init();
    // Always true.
    bool ShowUp(int place);
    // Only from ON.
    void HideDown();
    void Deact();

    engine::Ref<engine::RectTransform> rt_innerWrapper;
    engine::AnimationCurve curve_showHide_rt;
    engine::Ref<engine::RectTransform> rt_clash;
    engine::Ref<engine::RectTransform> rt_is;
    engine::Ref<engine::RectTransform> rt_over;
    engine::Ref<engine::Text> text_yourPLaceIs;
    engine::Ref<engine::Text> text_place;
    engine::Ref<engine::Image> img_robot;
    engine::Ref<engine::RectTransform> rt_encourag;
    engine::Ref<engine::Image> img_encouragBg;
    engine::Ref<engine::Text> text_encourag;
    float encourag_posYdelta = 45.0f;
    float encourag_posYstart = 0.0f;
    engine::Ref<engine::Text> text_tapToClose;
    engine::Ref<engine::Image> img_bg;
    FlowChecker flowChecker;

    TweenValue tween_main;
    TweenValue tween_clash;
    TweenValue tween_is;
    TweenValue tween_over;
    TweenValue tween_place;
    TweenValue tween_encourag;
    TweenValue tween_tapToClose;
    TweenValue tween_waitAndClose;

private:
    void OnTap();
    void OnMainComplete();

    engine::Color bgStd{0.0f, 0.0f, 0.0f, 0.75f};
    engine::Color yourPlaceStd = engine::Color::White();
    engine::Color placeStd = engine::Color::White();
    engine::Color robotStd = engine::Color::White();
    engine::Color encouragBgStd = engine::Color::White();
    engine::Color encouragStd = engine::Color::White();
    engine::Color tapStd = engine::Color::White();
};

}  // namespace game
