#pragma once
// The revive offer after a defeat from level 3 on: the screen darkens and the countdown gives
// the player five seconds to continue the fight for a rewarded video or for cores; "no,
// thanks" fades in after 1.75 s. Declining, or letting the time run out, accepts the defeat
// through the retry path. Input counts only while menuActive. The countdown with its buttons is
// built on the first offer; "no, thanks" is there from the start.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class ReviveTimer;

class Menu_Gamover_Fail : public engine::Behaviour {
public:
    void Awake() override;
    // The engine's first frame: the "no, thanks" fade is built and the offer starts closed.
    void Start() override;

    void ShowUp();
    // Forwarded to the countdown's video button while the offer is open.
    void CheckSkipitsIcon(bool hasSkipits);
    // The defeat is accepted: the retry path, then the offer closes.
    void AgreeWithFail();
    // A paid or watched revive: the offer closes and the game goes to REVIVE.
    void Revive();
    // Only while open.
    void HideDown();
    void Deact();
    // "no, thanks".
    void DullOnClickAction();

    static inline engine::Ref<Menu_Gamover_Fail> inst;

    engine::Subscription skipitsListener;  // connected where inst is set
    engine::Ref<ReviveTimer> reviveTimer;
    engine::Ref<engine::Text> dull_txt;
    engine::Ref<engine::Button> dull_btn;
    engine::Color dullColor;
    float dull_delay = 1.75f;
    float dull_showUpTime = 0.3f;
    float dull_alpha = 1.0f;
    TweenValue tween_dullShowUp;
    bool menuActive = false;
    bool created = false;
    engine::DeferredPart countdown{"the revive countdown"};  // sets reviveTimer

private:
    void Create();
};

}  // namespace game
