#pragma once
// One of the fourteen daily missions: a counter of one activity of the player (parts broken,
// hits blocked, coins earned...) with a target, a reward in cores and its card in the
// daily-missions window. Activity anywhere in the game reaches it through AddProgress, which
// counts only while the mission is ACTIVE in today's pack; the controller deals the packs
// (Rearm, Defuse) and the card shows and animates what the record holds. Progress, target,
// state, use count and list position are saved per id, so a running mission keeps counting
// across restarts before the day has even been checked.
//
// The record lives in DailyMissionsController as a field of its own; the card is scene
// objects the record drives, each reference checked before use (the tests' controller has
// none).
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"
#include "game/core/save/DailyMissionState.h"

namespace game {

class DailyMission {
public:
    using State = DailyMissionState;
    // May this mission enter a pack now.
    using CanBeUsed = std::function<bool()>;

    DailyMission() = default;
    explicit DailyMission(int missionID) : id(missionID) {}

    // Once, from the controller's Init: loads the saved record, keeps what the card's go button
    // does and joins the controller's list of all missions.
    void Init(CanBeUsed canBeUsed, std::function<void()> onGoBtnClicked);
    // Once the card exists (built with the window or on its first show): its reward, its buttons
    // wired, hidden.
    void SetUpCard();
    // While ACTIVE adds the amount, stopping at the target, where the mission turns
    // claimable; the one report ignoreUpcomingProgress was set for is dropped.
    void AddProgress(int amount, bool write);
    // Into the pack with a new target; <= 0 draws one from the range, both ends included.
    void Rearm(int amountNeededSpecified);
    // Out of the pack.
    void Defuse();
    // Stops the check mark and hides the card.
    void Deact();
    // Pops the card in after `delay` s from its top corner chosen by invPivot; nothing when OFF.
    void ShowUp(float delay, bool invPivot);
    // Texts, fills, buttons and marks from the state.
    void PrepareVisual();
    // One frame of the claimable reward's hop and of the rays over the bar (percent 0..1).
    void OnUpdate_rewardHop(float percent);
    void OnUpdate_raysFX(float percent);
    // Pays the reward of a claimable mission, once.
    void OnClaimClicked();
    void SiblingID_set(int siblingIdToSet, bool write);
    bool CardShown() const;

    static constexpr float StartDeltaY = -65.0f;
    static constexpr float RewardCoresStartY = -2.7f;
    static constexpr float RewardCoresDeltaY = 12.0f;
    static constexpr float PbRayStartX = -190.0f;
    static constexpr float PbRayDeltaX = 380.0f;
    static constexpr float PbRayAlphaMax = 0.627451f;  // 160/255

    // Scene values: the id is the suffix of the saved keys.
    int id = 0;
    std::string descriptionRaw = "{0}";  // {0}: the target
    int amountNeededMin = 1;
    int amountNeededMax = 1;
    int rewardCoresAmount = 20;

    int amountHas = 0;
    int amountNeeded = 0;
    State currState = State::OFF;
    int timesUsed = 0;
    bool ignoreUpcomingProgress = false;
    // The coin flip shared by every card of one show-up.
    static inline bool invertPivot = false;
    CanBeUsed canBeUsed;
    std::function<void()> onGoClicked;
    int siblingID = 0;

    // The card.
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::RectTransform> rt_innerWrapper;
    float startAngleZ = 90.0f;
    engine::Ref<engine::RectTransform> rt_rewardCores;
    engine::Ref<engine::Text> txt_rewardCoresAmount;
    engine::Ref<engine::Text> txt_description;
    engine::Ref<engine::Image> img_progressBarFill;
    engine::Ref<engine::Image> img_progressBarFill_ok;
    engine::Ref<engine::Text> txt_progressHas;
    engine::Ref<engine::Text> txt_progressNeeded;
    engine::Ref<engine::RectTransform> rt_pbRay1;
    engine::Ref<engine::RectTransform> rt_pbRay2;
    engine::Ref<engine::Image> img_pbRay1;
    engine::Ref<engine::Image> img_pbRay2;
    engine::Ref<engine::GameObject> go_card;
    engine::Ref<engine::GameObject> go_go;
    engine::Ref<engine::GameObject> go_claim;
    engine::Ref<engine::GameObject> go_finish;
    engine::Ref<engine::RectTransform> rt_finishCheckMark;
    TweenValue tween_showUp;
    TweenValue tween_finishCheckMark;

private:
    static float BumpCurve(float p);
    static float RayCurve(float p);
    void ShowUpStep(float p);
};

}  // namespace game
