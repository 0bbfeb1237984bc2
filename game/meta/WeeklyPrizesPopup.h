#pragma once
// The league's weekly prizes popup: the prizes of every band of final places, opened from the
// league screen's prize button and closed by its close button or a tap on the darkened
// background. A close asked for while it grows is carried out once it has grown.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/Easing.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TournamentDecoFX;

class WeeklyPrizesPopup : public engine::Behaviour {
public:
    void Init();
    // Only from OFF; true when it opens.
    bool ShowUp();
    // forceToClose closes a growing popup at once; true when a close started or was booked.
    bool HideDown(bool forceToClose);
    void Deact();

    engine::Ref<engine::RectTransform> rt;
    float stdScale = 1.0f;
    engine::Ref<engine::Button> closeBtn_main;
    engine::Ref<engine::Image> img_darkenCollider;
    engine::Color darkenColorStd{0.0f, 0.0f, 0.0f, 0.7f};
    std::vector<engine::Ref<TournamentDecoFX>> fxItems;
    FlowChecker flowChecker;
    TweenValue tween_showHide;
    const Easing* easing_showHide = &Easing::OutBack::inst;
    bool toggledOffNotInTime = false;

private:
    void OnCloseClicked();
    void OnTweenComplete();
};

}  // namespace game
