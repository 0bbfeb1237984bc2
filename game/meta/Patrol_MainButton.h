#pragma once
// The patrol's button on the planets screen: the time left, or a claim label with a badge once
// the 12 hours are over; it opens the patrol popup. It comes and goes with the planets screen,
// from level 4 on.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace game {

class Patrol_MainButton : public engine::Behaviour {
public:
    // Once, from the patrol's Init; ends hidden.
    void Init();
    void Update() override;
    void ShowUp(float delay);
    void HideDown();
    void Deact();
    void OnClick();

    static inline engine::Ref<Patrol_MainButton> inst;

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::GameObject> go_notification;
    engine::Ref<engine::Text> text_time;
    engine::Ref<engine::Text> text_claim;
    float mainBtn_stdScale = 1.0f;
    TweenValue tween_showHide;
    FlowChecker flowChecker;
    bool patrolComplete = false;
    bool toggleOffNotInTime = false;

private:
    void OnShowHideComplete();
    void ShowComplete(bool complete);
};

}  // namespace game
