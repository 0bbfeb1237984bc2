#pragma once
// The rate-us popup: asks for a star rating at most twice per installation, the first time
// the menus come up at level 4 or above and once more at level 12 or above. A submit ends the
// asking for good; more than three selected stars open the store page. Each request is
// stored as shown before the player sees it; taps count only while the popup is open. Most
// start-ups never ask, so the panel is built when a request first needs it.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class MyButton;
class QirvoSDKSettings;

class RateUs : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // Each time the prepare state brings the menus up.
    void CheckIfShowUp();
    void ShowUpAfterDelay();
    void HideDown();
    void OnStarClicked(int k);
    void OnSubmitClicked();
    void OnLaterClicked();

    static inline engine::Ref<RateUs> inst;
    static constexpr int CHECK_BEFORE_LVL_FIRST = 4;
    static constexpr int CHECK_BEFORE_LVL_LAST = 12;

    // The panel (go_wrapper) and all it holds; the catcher carrying this component is built with
    // the scene. Set up by Init, now or when built.
    engine::DeferredPart panel{"the rate-us panel"};

    engine::Ref<engine::Image> mainCollider;
    engine::Ref<engine::GameObject> go_wrapper;
    engine::Ref<engine::RectTransform> rt_wrapper;
    float timeShow = 0.3f;
    float timeHide = 0.18f;
    engine::Ref<engine::RectTransform> rt_rays;
    engine::Vector2 raysStartPos;
    std::vector<engine::Ref<engine::RectTransform>> rts_stars;
    std::vector<engine::Ref<engine::Image>> imgs_stars;
    std::vector<bool> enabledStars;
    float starScaleStd = 1.0f;
    int starsLength = 0;
    std::string spr_starFull;
    std::string spr_starEmpty;
    engine::Ref<MyButton> btn_submit;
    engine::Ref<MyButton> btn_later;
    engine::Ref<engine::Text> txt_later;
    TweenValue tween_showHide;
    TweenValue tween_rays;
    std::vector<TweenValue> tweens_stars;
    TweenValue tween_showUpDelay;
    QirvoSDKSettings* qirvoSettings = nullptr;
    bool isActive = false;

private:
    void SetUpPanel();
    void StopStarsAndRays();
    float wrapperScale = 1.0f;
};

}  // namespace game
