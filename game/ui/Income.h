#pragma once
// The "rewards received" popup used by offers, the patrol, the planet map and the league: a
// panel fades in at the caller's height, pops the caller's reward elements in one after
// another, stays a while and fades out by itself, on its close button or on a tap anywhere.
// Layout 1 is the decorated panel with a swinging ray and the close button; layout 2 a plain
// background. It runs on scaled game time; a show may come in any state and starts over.
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace game {

class Income_receivedElement;

class Income : public engine::Behaviour {
public:
    // Once, from the game manager's start-up: reads its parts, builds its tweens, starts hidden.
    void Init();
    // An empty list is refused with a log line: the popup would never leave its opening state.
    void PrepareAndShow_var1(const std::vector<Income_receivedElement*>& newIncomeElements, float posY,
                             float spacing, float waitAndHideTime, float height, float startDelay);
    void PrepareAndShow_var2(const std::vector<Income_receivedElement*>& newIncomeElements, float posY,
                             float spacing, float waitAndHideTime, float height, float startDelay);
    void PrepareAndShow_var2(Income_receivedElement* newIncomeElement, float posY, float spacing,
                             float waitAndHideTime, float height, float startDelay);
    void ToggleCloseBtn(bool toggleOn);
    // masterTap: a tap anywhere on the screen. While appearing it only shortens the stay to
    // 0.2 s; returns whether it acted.
    bool HideDown(bool masterTap);

    static inline engine::Ref<Income> inst;
    static constexpr float SHOW_HIDE_TIME = 0.25f;

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::GameObject> go_var1;
    std::vector<engine::Ref<engine::Image>> images_var1;
    std::vector<engine::Color> colors_var1;
    engine::Ref<engine::RectTransform> rt_waves_var1;
    engine::Ref<engine::GridLayoutGroup> gridLayout_var1;
    engine::Ref<engine::Transform> trans_gridLayout_var1;
    engine::Ref<engine::RectTransform> rt_gridLayout_var1;
    engine::Ref<engine::GameObject> go_var2;
    engine::Ref<engine::Image> image_var2;
    engine::Color color_var2;
    engine::Ref<engine::GridLayoutGroup> gridLayout_var2;
    engine::Ref<engine::Transform> trans_gridLayout_var2;
    engine::Ref<engine::RectTransform> rt_gridLayout_var2;
    engine::Ref<engine::Image> img_btn;
    engine::Color color_btn;
    engine::Ref<engine::Transform> junkyard;
    MyList<engine::Ref<Income_receivedElement>> incomeElements{5};
    TweenValue tween_showHide_var1;
    TweenValue tween_showHide_var2;
    TweenValue* tween_showHide_curr = nullptr;
    TweenValue tween_waitAndHide;
    FlowChecker flowChecker;
    bool hideOnMasterTap = true;
    std::function<void()> OnHideDown;

private:
    void Show(int variant, const std::vector<Income_receivedElement*>& newIncomeElements, float posY,
              float spacing, float waitAndHideTime, float height, float startDelay);
    void FadeStep_var1(float p);
    void FadeStep_var2(float p);
    void OnFadeComplete();
    void OnLastElementShown();
    void OnCloseClick();
};

}  // namespace game
