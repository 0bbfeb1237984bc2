#pragma once
// The shared flow of the league's two congratulation popups (a milestone reached, the week's
// reward): the panel and its header grow in, the captions and the place badge follow on fixed
// delays, the header rays turn and pulse, the reward is paid once as the rewards caption comes
// in, and a 3 s wait (restarted when the paid currency lands) closes the panel. A tap closes it
// only once nothing is left to pay. Each popup says what it pays and what it adds to the show.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Income_receivedElement;

class PvpCongratsPanel : public engine::Behaviour {
public:
    void Update() override;

    // Once, from the league screen: colours, tweens, the tap; hidden.
    void Init();
    // Closed or closing, or open with nothing left to pay; never while opening.
    bool CanHideDownPVP() const;
    // Only from ON.
    void HideDown();
    void Deact();

    engine::Ref<engine::Text> text_place;
    engine::Ref<engine::Text> text_youVeReached;
    engine::Ref<engine::Text> text_tapToClose;
    engine::Ref<engine::RectTransform> rt_bg;
    engine::Ref<engine::RectTransform> rt_header;
    engine::AnimationCurve curve_scale_bg;
    engine::AnimationCurve curve_scale_header;
    std::vector<engine::Ref<engine::RectTransform>> rts_headerRays;
    float headerRays_rotSpeed = 20.0f;  // degrees per second
    std::vector<float> headerRays_currRotation;
    engine::AnimationCurve curve_headerRays_scaleAndAlpha;
    // Copied for every payment; each holds an icon and an amount label.
    engine::Ref<engine::GameObject> tmpl_coins;
    engine::Ref<engine::GameObject> tmpl_cores;
    MyList<Income_receivedElement*> list_rewards{2};
    FlowChecker flowChecker;
    engine::Ref<engine::Image> img_bg;  // the panel's own image, which also takes the tap
    engine::Color bgColorStd{0.0f, 0.0f, 0.0f, 0.75f};

    TweenValue tween_main;
    TweenValue tween_tapToClose;
    TweenValue tween_youVeReached;
    TweenValue tween_badge;
    TweenValue tween_badgeStar;
    TweenValue tween_rewardsCaption;
    std::vector<TweenValue> tweens_rays;
    TweenValue tween_waitAndClose;

protected:
    // The place badge, its scale curve and its star; the rewards caption.
    virtual engine::RectTransform* Badge() const = 0;
    virtual const engine::AnimationCurve& BadgeCurve() const = 0;
    virtual engine::RectTransform* BadgeStar() const = 0;
    virtual engine::Text* RewardsCaption() const = 0;
    // What the popup adds to the rewards caption's fade (0..1).
    virtual void OnRewardsCaptionStep(float /*v*/) {}
    // The popup's own parts and tweens, at the end of Init.
    virtual void InitExtras() {}
    virtual void OnMainTweenStart() {}
    virtual void StartExtras() {}
    virtual void StopExtras() {}
    virtual void Pay() = 0;
    virtual bool NothingLeftToPay() const = 0;
    virtual void OnHideDownStarted() {}

    // The whole show, its parts after `delay` seconds.
    void ShowPanel(float delay);
    // A copy of a template showing `amount`, ready for the rewards popup.
    Income_receivedElement* MakeElement(const engine::Ref<engine::GameObject>& tmpl, const std::string& amount);
    void ShowRewards(float spacing);
    void RestartWait() { tween_waitAndClose.Start(); }
    static void SetAlpha(engine::Text* text, engine::Color std, float v);

    bool closedOnce = false;

private:
    void OnTap();
    void OnMainComplete();

    engine::Color tapToCloseStd = engine::Color::White();
    engine::Color youVeReachedStd = engine::Color::White();
    engine::Color rewardsCaptionStd = engine::Color::White();
};

}  // namespace game
