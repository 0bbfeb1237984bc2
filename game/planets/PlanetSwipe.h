#pragma once
// The planets screen's input area: a tap on the left or right arrow, or a horizontal swipe,
// turns the carousel. Its arrows nudge toward the middle while it is shown.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"
#include "game/ui/ArrowsShakeFx.h"

namespace engine {
class Camera;
}

namespace game {

class MyButton;

class PlanetSwipe : public engine::Behaviour, public ArrowsShakeFx {
public:
    void Init();
    void ShowUp();
    void HideDown();
    // The area's button hands these the finger's screen points.
    void OnTouchDown(engine::Vector2 screenPoint);
    void OnTouchUp(engine::Vector2 screenPoint);

    static constexpr float SAME_X_OFFSET = 0.4f;  // world units of the interface

    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<engine::RectTransform> rt_tapLeft;
    engine::Ref<engine::RectTransform> rt_tapRight;
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Color> colors;
    engine::Ref<MyButton> button;
    TweenValue tween_showHide;
    float lastPosX_touched = 0.0f;
    int arrowTouched = -1;  // 1 the left arrow, 2 the right one
    FlowChecker flowChecker;

private:
    float WorldX(engine::Vector2 screenPoint) const;
    bool Accepts() const;
};

}  // namespace game
