#pragma once
// The box switcher: a swipe across the box area or a tap on one of two arrows selects the
// neighbouring box type. Touches are compared as plain distances in world x, so the arrows and
// taps work wherever the scene places them, on either side of x = 0. The arrow pictures nudge
// toward the middle while it is shown.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"
#include "game/ui/ArrowsShakeFx.h"

namespace engine {
class Camera;
class Image;
class Transform;
}  // namespace engine

namespace game {

class LootBoxSubMenu;

class Swipe : public engine::Behaviour, public ArrowsShakeFx {
public:
    void Init();
    void ShowUp();
    void HideDown();
    // World x of the touch.
    void OnFingerDown(float worldX);
    void OnFingerUp(float worldX);
    // The touch's world x through the interface camera.
    float ToWorldX(engine::Vector2 screenPos) const;

    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<engine::Transform> wrapper_leftArrow;
    engine::Ref<engine::Transform> wrapper_rightArrow;
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Color> colors;
    TweenValue tween_showHide;
    float lastPosX_touched = 0.0f;
    float arrowLeftX = 0.0f;
    float arrowRightX = 0.0f;
    int arrowTouched = -1;
    FlowChecker flowChecker;

    static constexpr float SAME_X_OFFSET = 0.4f;
    static constexpr float ARROWS_TOUCH_X_OFFSET = 0.6f;
    // Without an interface camera, screen pixels are read as world units at this scale.
    static constexpr float PIXELS_PER_UNIT = 100.0f;

private:
    bool CanAct() const;
    float ArrowX(const engine::Transform* arrow) const;
    void Select(LootBoxSubMenu* neighbour, bool byArrowTap);
};

}  // namespace game
