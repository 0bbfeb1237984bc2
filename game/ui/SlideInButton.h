#pragma once
// The shared half of the Play and Repair buttons: a wrapper that slides up from below the
// screen on the unscaled clock (so slow motion and a paused game never hold it), to a height
// that depends on the banner. Clicks count only once the slide has settled.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace game {

class SlideInButton : public engine::Behaviour {
public:
    // Only from OFF.
    void Show();
    // Only from ON: a hide while sliding in is dropped.
    void Hide();
    // Chooses the shown height from the banner; moves there at once while ON.
    void UpdatePos_main();

    engine::Ref<engine::RectTransform> rt_wrapper;
    float time_show = 0.4f;
    float time_hide = 0.25f;
    float posY_hidden = -600.0f;
    float stdPosY_ads = -265.0f;
    float stdPosY_noAds = 0.0f;  // the wrapper's authored y, taken by Init
    float posY_delta = 0.0f;
    FlowChecker flowChecker;
    TweenValue tweenShowHide;
    engine::Ref<engine::Button> button;

    // Ignored unless ON.
    virtual void OnClick() = 0;

protected:
    // The subclass's Init calls this after setting its inst.
    void BaseInit();
    // Removed at once: inactive, OFF.
    void Remove();

private:
    void Step(float v);
};

}  // namespace game
