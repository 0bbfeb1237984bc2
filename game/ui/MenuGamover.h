#pragma once
// The small end panel of the first levels and of league defeats: one big button sliding up from
// below, Next after a win, Retry (with its retry or its back caption) after a loss. Its slide
// runs on the unscaled clock, so slow motion does not slow it; clicks count only once it is
// fully in, so each showing takes one click. While shown the button wiggles (Next) or pulses
// (Retry).
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace game {

class MenuGamover : public engine::Behaviour {
public:
    void Awake() override;

    // Ignored unless the panel is OFF.
    void Show(bool next, bool retryOrBack_txt);
    // Ignored unless the panel is ON.
    void Hide();
    void OnNextPressed();
    void OnRetryPressed();

    static inline engine::Ref<MenuGamover> inst;
    engine::Ref<engine::RectTransform> rt_wrapper;
    float scaleStd = 1.0f;
    float posY_hidden = -600.0f;
    float posY_delta = 0.0f;
    engine::Ref<engine::GameObject> go_next;
    engine::Ref<engine::GameObject> go_retry;
    engine::Ref<engine::GameObject> go_failTxt_retry;
    engine::Ref<engine::GameObject> go_failTxt_back;
    engine::Ref<engine::Button> btn_next;
    engine::Ref<engine::Button> btn_retry;
    float time_show = 0.45f;
    float time_hide = 0.23f;
    FlowChecker flowChecker;
    TweenValue tweenShowHide;
    TweenValue _tween_animation_next;
    TweenValue _tween_animation_retry;
    TweenValue* tween_animation = &_tween_animation_next;

private:
    void OnShowHideComplete();
};

}  // namespace game
