#pragma once
// The daily missions: owns the fourteen missions, deals each local day's pack, and runs the
// window that the main button on the planets screen opens, with its two rewarded-video
// buttons (refresh the unfinished missions after a cooldown; get more missions once a day)
// and the weekly milestone strip. The day is checked when the main button first shows in a
// run and then once a second while it shows, so a pack is never made below level 5 or away
// from the planets screen, and a day missed whole yields one new pack.
//
// Saved: the packs made ("dm_0i"), today's refreshes and get-more uses ("dm_r", "dm_a") and
// the pack day's start (time id "dmc_09"); every mission saves its own record.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/meta/DailyMission.h"

namespace game {

class DM_MainButton;
class DM_WeeklyMsRewards;
class OfferCooldownTimer;

class DailyMissionsController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up: every mission and the strip set up, hidden.
    void Init();
    void Update() override;

    static bool Activated();
    // The window is on or opening: the promotions wait.
    bool IsMenuActive() const;
    // The day check, once a run, from the main button; true when it made a new pack.
    bool MissionsInitCheckUp();
    // resetOrAdd: a new day's pack; otherwise the missions get-more adds on top.
    void PrepareNewMissions(bool resetOrAdd);
    // Every ACTIVE mission of the pack makes way for one not just removed; a mission without
    // a successor leaves the pack.
    void RefreshUncompleteMissions();
    void ShowUp();
    void HideDown(bool snd);
    void Deact();
    void ShowUpMissions(bool withStartDelay);
    // Arranges the bottom buttons; true when every current mission is taken.
    bool CheckRvBtnsEnabled();
    void CheckSkipitsIcon(bool hasSkipits);
    // The rollover at the pack day's end, then the countdown text.
    void CheckTimer();
    void UpdateNewMissionsTimerTxt();
    bool HasUnfinishedMissions() const;
    // A mission or a milestone waits to be claimed.
    bool CheckClaim() const;
    engine::RectTransform* GetMissionToClaimRT() const;
    engine::RectTransform* GetMilestoneToClaimRT() const;
    void OnMissionRewardGranted(engine::Transform* t);
    void OnMilestoneRewardGranted(engine::Transform* t);
    static bool CheckPlanetsAvailable();
    static bool CheckInventoryAvailable();
    static void GoToPlanetMissions();
    static void GoToInventory();
    void SortMissionsByTimesUsed_ascend();
    void SyncIDsInUse();
    bool CheckIDisInUse(int missionID) const;
    void RenewSiblingIDs(bool write);

    static constexpr const char* TIME_ID = "dmc_09";
    static constexpr int DaysToRefresh = 1;
    static constexpr float MissionsShowUpDelay_Start = 0.2f;
    static constexpr float MissionsShowUpDelay_Between = 0.08f;
    static constexpr const char* RV_REFRESH = "RV_daily_missions_refresh";
    static constexpr const char* RV_ADDED = "RV_daily_missions_added";

    static inline engine::Ref<DailyMissionsController> inst;

    engine::Subscription earningsListener;  // connected where inst is set
    engine::Subscription skipitsListener;   // connected where inst is set
    bool showsSkipitsIcon = false;

    // The missions' cards: built with the window, or on its first show when content says so.
    // Mutable for the claim pointer's look-up, which may be the first to need them.
    mutable engine::DeferredPart cards{"the daily missions' cards"};  // set up by Init, now or when built
    // The window's frame round the weekly strip: light, panel, header and close button, the
    // list the cards stand in, the all-done strip, the video buttons and the claim bursts. The
    // strip and its milestones stand with the window: their records count while it is closed.
    engine::DeferredPart frame{"the daily missions window's frame"};  // set up by Init, now or when built
    // The refresh cooldown's saved start, which a new pack clears before the frame is built.
    std::string refreshCooldownID;

    MyList<DailyMission*> allMissions{14};
    MyList<DailyMission*> missionsCurr{10};
    MyList<int> idsInUse{14};

    // In the order they are set up; the scene may give other ids, distinct and stable, as
    // they name the saved keys.
    DailyMission dm_completeMissions{1};
    DailyMission dm_playPVP{2};
    DailyMission dm_fightBoss{3};
    DailyMission dm_collectMedals{4};
    DailyMission dm_breakEnmParts{5};
    DailyMission dm_blockHit{6};
    DailyMission dm_dodgeHit{7};
    DailyMission dm_earnCoins{8};
    DailyMission dm_earnCores{9};
    DailyMission dm_openBoxes{10};
    DailyMission dm_upgradeWeapon{11};
    DailyMission dm_upgradeArmour{12};
    DailyMission dm_upgradeShield{13};
    DailyMission dm_watchRV{14};

    engine::DateTime dt_start;
    engine::DateTime dt_end = engine::DateTime::MaxValue();
    int dmTimesPreparedEver = 0;
    int dmRefreshTimesUsedToday = 0;
    int dmAddTimesUsedToday = 0;
    bool missionsInitCheckUpOk = false;
    float timeCapacitor = 0.0f;
    FlowChecker flowChecker;
    bool toggledOffNotInTime = false;
    int adsImgFX_counter = 0;
    int adsImgFX_counter_stepsON = 6;
    int adsImgFX_counter_stepsOFF = -8;
    std::string rawStr_getMoreMissions = "+{0}";
    float scaleStd = 1.0f;
    engine::Color color_collider;
    engine::Color color_light;
    TweenValue tween_showHide;
    TweenValue tween_light;
    TweenValue tween_missions_raysFX;
    TweenValue tween_missionsRewardHopFX;
    TweenValue tween_showRvBtns;
    TweenValue tween_adsImgFX;

    // Scene references.
    engine::Ref<engine::Image> img_collider;
    engine::Ref<engine::RectTransform> rt_innerWrapper;
    engine::Ref<engine::RectTransform> rt_light;
    engine::Ref<engine::Image> img_light;
    engine::Ref<engine::Button> btn_close;
    engine::Ref<DM_WeeklyMsRewards> weeklyMsRewards;
    engine::Ref<engine::RectTransform> rt_missionsContent;
    engine::Ref<engine::GameObject> go_newMissionsInfo;
    engine::Ref<engine::Text> txt_newMissionsTimer;
    engine::Ref<engine::RectTransform> rt_rvBtnsWrapper;
    engine::Ref<engine::GameObject> go_refreshMissions;
    engine::Ref<OfferCooldownTimer> refreshCooldown;
    engine::Ref<engine::GameObject> go_getMoreMissions;
    engine::Ref<engine::Text> txt_getMoreMissions;
    engine::Ref<engine::RectTransform> rt_adsImgWrapper;
    engine::Ref<engine::GameObject> go_adsImg;
    engine::Ref<engine::GameObject> go_skipitsImg;
    engine::Ref<DM_MainButton> mainBtn;
    engine::Ref<engine::ParticleSystem> pe_milestoneReward;
    engine::Ref<engine::ParticleSystem> pe_missionClaim;
    engine::Ref<engine::ParticleSystem> pe_missionsRV_fullscreen;
    engine::Ref<engine::ParticleSystem> pe_missionsRV_button;
    engine::AudioClipRef snd_claim2;
    engine::AudioClipRef snd_refresh;

private:
    void InitMissions();
    void SetUpCards();
    void SetUpFrame();
    // True when it cleared the start (and so saved the store).
    bool ClearRefreshCooldown();
    void RebuildFromSavedStates();
    void OnRefreshPressed();
    void OnGetMorePressed();
    void OnShowHideComplete();
    void ShowHideStep(float p);
    void OnAdsImgRepeat();
    void PlayRvEffects();
    DM_MainButton* MainButton() const;
    static float OutBack(float p);
    engine::Routine ScrollToTopRoutine();

    char timerText[24] = {};
    // The list positions given while the cards were not built yet, in their order: replayed on
    // the built cards, they stand as they would have.
    std::vector<std::pair<DailyMission*, int>> siblingMovesBeforeCards;
};

}  // namespace game
