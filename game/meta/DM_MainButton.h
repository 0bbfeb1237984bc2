#pragma once
// The daily-missions button on the planets screen: it comes and goes with the screen, opens
// the daily-missions window, wiggles a claim badge while something can be claimed or a new
// pack has not been seen, and turns dark with the countdown to the next pack once every
// mission of the day is taken. The unseen-pack flag is saved ("dm28n").
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace game {

class DM_MainButton : public engine::Behaviour {
public:
    // Once, from the daily missions' Init; ends hidden.
    void Init();
    // With the planets screen, from level 5 on.
    void ShowUp();
    void HideDown();
    void Deact();
    // The badge shows when enableAnyway or something is claimable; nothing while hidden.
    void CheckStartNotif(bool enableAnyway);
    // toggleOn: the dark all-done look with the countdown; off: the label again.
    void MissionsDelayToggle(bool toggleOn);
    void NewUnseenMissionsPack_toggle(bool toggleOn, bool write);
    // The countdown, only while the dark look shows.
    void UpdateTimerTxt(std::string_view timerTxt);
    // -1: back to the sibling index it had at Init.
    void UpdateSiblingID(int newID);
    void OnClick();

    static inline engine::Ref<DM_MainButton> inst;

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::RectTransform> rt_img;
    engine::Ref<engine::GameObject> go_txtMissions;
    engine::Ref<engine::GameObject> go_darken;
    engine::Ref<engine::Text> text_timer;
    engine::Ref<engine::GameObject> go_notification;
    int stdSiblingID = 0;
    float mainBtn_stdScale = 1.0f;
    TweenValue tween_showHide;
    TweenValue tween_notification;
    FlowChecker flowChecker;
    bool toggledOffNotInTime = false;
    bool hasNewUnseenMissionsPack = false;

private:
    void OnShowHideComplete();
    void StopWiggle();
    bool BadgeShown() const;
    bool DarkOn() const;
};

}  // namespace game
