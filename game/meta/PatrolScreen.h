#pragma once
// The 12-hour patrol: from level 4 on it runs in the background and earns coins and upgrade
// cards for every whole hour that has passed since its saved start ("s_id0955_5"), by the
// local clock. This popup shows the patrol scene, the time patrolled, the earnings so far and
// the claim button: any claim pays what was earned and starts a new patrol at once. A clock
// set back before the start adds nothing and takes nothing away. The patrol counts with the
// popup hidden; what the popup shows is built on its first show.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"

namespace game {

class Easing;
class Income_receivedElement;
class PatrolEarning;
class PatrolEarning_golda;
class PatrolEarning_upCard;
class Patrol_MainButton;

class PatrolScreen : public engine::Behaviour {
public:
    // Once, from the game manager's start-up: finds its earnings, wires its buttons once they
    // exist, hidden.
    void Init();
    void Update() override;

    static bool Activated();
    // The core step: with syncWithPlayerPrefs the start and counters come from the store (a
    // missing start, or reset, starts a new patrol now); the whole hours passed are credited
    // unless the last check found the patrol over; inActiveMenu refreshes the popup's texts.
    void CheckPatrol(bool inActiveMenu, bool reset, bool syncWithPlayerPrefs);
    bool ShowUp();
    bool HideDown();
    void Deact();
    // True once the patrol is over; otherwise writes the time left into the label.
    bool PatrolMainBtnTimeUpdate(engine::Text* label);
    void Toggle_completeFull();
    void Toggle_completePartially();
    // The claim button: pays every earning and starts the next patrol.
    void Claim();

    static constexpr const char* timeID = "5";
    static constexpr int PATROL_HOURS = 12;
    static constexpr float TIME_SHOW_UP = 0.3f;
    static constexpr float TIME_HIDE_DOWN = 0.17f;

    static inline engine::Ref<PatrolScreen> inst;

    engine::DateTime time_patrolStart;
    engine::DateTime time_patrolEnd;
    engine::TimeSpan time_remaining;
    bool patrolComplete_full = false;
    bool patrolComplete_partially = false;

    // Everything under the popup's own object: the dimmer, the panel, the earnings' cards and
    // the claim's reward elements. Set up by Init, now or when built.
    engine::DeferredPart parts{"the patrol popup's parts"};

    // Scene references. The earnings' counters sit under go_earnings, built with the scene.
    engine::Ref<engine::GameObject> go_earnings;
    engine::Ref<PatrolEarning_golda> patrolEarning_golda;
    std::vector<engine::Ref<PatrolEarning_upCard>> patrolEarnings_upCards;
    MyList<Income_receivedElement*> incomes;
    engine::Ref<engine::RectTransform> rt_wrapper;
    float wrapperScaleStd = 1.0f;
    engine::Ref<engine::Image> img_darkenScreen_collider;
    engine::Ref<engine::Button> btn_darkenScreen_collider;
    engine::Color darkenScreenColorStd;
    engine::Ref<Patrol_MainButton> mainBtn;
    engine::Ref<engine::Button> btnBck;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Image> img_btnClaim;
    engine::Ref<engine::Text> text_btnClaim;
    engine::Ref<engine::RectTransform> rt_textClaim;
    engine::Ref<engine::Text> text_timer_btnClaim;
    float textClaim_posY_center = 3.5f;
    float textClaim_posY_top = 0.0f;
    engine::Color color_bntClaim_off{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Ref<engine::GameObject> go_txtInProgress;
    engine::Ref<engine::GameObject> go_underscore;
    engine::Ref<engine::GameObject> go_txtComplete;
    engine::Ref<engine::Text> text_timeElapsed;
    engine::Ref<engine::GameObject> go_topScene;
    engine::Ref<engine::Animator> animator;
    int playCondition = 0;
    float startDelayTime = 0.3f;
    float animTotalTime = 2.0f;
    float shootTimePecent = 0.5f;
    engine::Ref<engine::ParticleSystem> pe_shot;
    engine::Ref<engine::ParticleSystem> pe_monster;
    const Easing* easingShowHide = nullptr;
    TweenValue tween_showHide;
    TweenValue tween_peController;
    TweenValue tween_wainUnderscore;
    FlowChecker flowChecker;
    bool toggledOffNotInTime = false;

private:
    void SetUpParts();
    void OnShowHideComplete();
    void ShowHideStep(float p);
    void ShowTexts(engine::TimeSpan elapsed);
    void DropIncomeCopies();

    std::vector<engine::Ref<engine::GameObject>> incomeCopies;
    // What the labels show now, so a frame writes them only when a second has passed.
    char elapsedText[64] = {};
    char countdownText[64] = {};
};

}  // namespace game
