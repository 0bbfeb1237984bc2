/*
 * Keeps one mission's counter and state in step with its saved record and its card. Init loads the
 * record, so progress can count before a card exists; SetUpCard later wires the buttons. The state
 * moves from OFF to ACTIVE in Rearm, to CLAIM when AddProgress meets the target and to FINISH in
 * OnClaimClicked, while Defuse returns it to OFF. The card holds no state of its own:
 * PrepareVisual redraws it from the record, and a claim is reported back to the controller, which
 * updates the rest of the window.
 */
#include "game/meta/DailyMission.h"

#include <algorithm>
#include <cstdint>

#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DailyMissionsController.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/MenuGamover_Win_New.h"

namespace game {

namespace {
using P = PlayerPrefsController;

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponentInChildren<engine::Button>(true) : nullptr;
}

// The search resumes behind the number just written, so inserted text is not scanned again: "{0}
// of {0}" with 8 becomes "8 of 8".
std::string Formatted(const std::string& raw, int amount) {
    std::string text = raw;
    const std::string number = std::to_string(amount);
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}
}  // namespace

// The curve is borrowed from the equipment slots. Without that controller it reads 0, which leaves
// scales and positions at rest.
float DailyMission::BumpCurve(float p) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(p) : 0.0f;
}

float DailyMission::RayCurve(float p) {
    const MenuGamover_Win_New* win = MenuGamover_Win_New::inst.Get();
    return win ? win->curve_rayAlpha.Evaluate(p) : 0.0f;
}

// The tweens and the controller's list keep this record's address, so it must stay where it is
// after Init.
void DailyMission::Init(CanBeUsed canBeUsedTest, std::function<void()> onGoBtnClicked) {
    currState = P::DailyMissinID_state_get(id);
    amountHas = P::DailyMissinID_amountHas_get(id);
    amountNeeded = P::DailyMissinID_amountNeed_get(id);
    timesUsed = P::DailyMissinID_timesUsed_get(id);

    // Played backward, p falls from 1 to 0, so the card ends in the resting pose of ShowUpStep(0).
    tween_showUp = TweenValue(0.34f, [this](float p) { ShowUpStep(p); }, &Easing::OutQuad::inst);
    tween_showUp.direction = Tween::Direction::BACKWARD;
    // ShowUp switches the body off; it comes back only when this card's own delay has run out.
    tween_showUp.onStartDelayComplete = [this] {
        if (rt_innerWrapper) rt_innerWrapper->GetGameObject().SetActive(true);
    };
    // Squash and stretch: a curve value of 1 gives b = 0.3, so the mark is 0.7 wide and 1.3 high.
    tween_finishCheckMark = TweenValue(0.35f, [this](float p) {
        const float b = BumpCurve(p) * 0.3f;
        if (rt_finishCheckMark) rt_finishCheckMark->GetTransform().localScale = {1.0f - b, 1.0f + b, 1.0f};
    });

    onGoClicked = std::move(onGoBtnClicked);
    canBeUsed = std::move(canBeUsedTest);
    if (DailyMissionsController* dm = DailyMissionsController::inst.Get()) dm->allMissions.Add(this);
    siblingID = P::DailyMission_siblingID_get(id);
}

// Must follow Init, because the go button takes a copy of onGoClicked here and a callback set
// later would not reach it.
void DailyMission::SetUpCard() {
    if (go_card) transform = go_card->GetTransform();
    if (txt_rewardCoresAmount) txt_rewardCoresAmount->text = "+" + std::to_string(rewardCoresAmount);
    if (engine::Button* go = ButtonOf(go_go))
        go->onClick = [onGo = onGoClicked] {
            const DailyMissionsController* dm = DailyMissionsController::inst.Get();
            if (dm && dm->IsMenuActive() && onGo) onGo();
        };
    if (engine::Button* claim = ButtonOf(go_claim)) {
        // The controller owns this record; its reference reads empty once it is gone.
        claim->onClick = [this, owner = DailyMissionsController::inst] {
            if (!owner || !owner->IsMenuActive()) return;
            if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
            OnClaimClicked();
        };
    }
    if (go_card) go_card->SetActive(false);
}

// p is the distance from rest: at 1 the body is 65 below, turned by startAngleZ and scaled to
// nothing; at 0.5 it is 32.5 below at half size.
void DailyMission::ShowUpStep(float p) {
    engine::RectTransform* body = rt_innerWrapper.Get();
    if (!body) return;
    body->anchoredPosition = {0.0f, p * StartDeltaY};
    body->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, startAngleZ * p});
    const float s = 1.0f - p;
    body->GetTransform().localScale = {s, s, 1.0f};
}

bool DailyMission::CardShown() const {
    return go_card && go_card->ActiveInHierarchy();
}

void DailyMission::AddProgress(int amount, bool write) {
    if (currState != State::ACTIVE || ignoreUpcomingProgress) {
        // The flag is used up even when the mission was not counting, so it drops one report at
        // most.
        ignoreUpcomingProgress = false;
        return;
    }
    // The sum is made in 64 bits, so a huge amount cannot overflow before the clamp: 48 + 5 with a
    // target of 50 stays at 50.
    amountHas = static_cast<int>(std::clamp<int64_t>(int64_t{amountHas} + amount, 0, amountNeeded));
    if (amountHas >= amountNeeded) {
        amountHas = amountNeeded;
        currState = State::CLAIM;
        P::DailyMissinID_state_set(id, currState, false);
        if (DM_MainButton* button = DM_MainButton::inst.Get()) button->CheckStartNotif(true);
    }
    // The state above is set without a write; the caller's choice goes with this last call.
    P::DailyMissinID_amountHas_set(id, amountHas, write);
    // A hidden card needs no redraw, since ShowUp calls PrepareVisual itself.
    if (CardShown()) PrepareVisual();
}

void DailyMission::Rearm(int amountNeededSpecified) {
    amountHas = 0;
    // Bounds entered in the wrong order are put right here; the + 1 makes the upper end reachable,
    // so 3 and 5 draw 3, 4 or 5.
    const int lo = std::min(amountNeededMin, amountNeededMax);
    const int hi = std::max(amountNeededMin, amountNeededMax);
    amountNeeded = amountNeededSpecified > 0 ? amountNeededSpecified : engine::Random::Range(lo, hi + 1);
    currState = State::ACTIVE;
    P::DailyMissinID_amountHas_set(id, amountHas, false);
    P::DailyMissinID_amountNeed_set(id, amountNeeded, false);
    P::DailyMissinID_state_set(id, currState, false);
    // This count steers later packs, which are dealt with the least used missions first.
    ++timesUsed;
    P::DailyMissinID_timesUsed_set(id, timesUsed, false);
}

void DailyMission::Defuse() {
    // A mission already off skips the save call, so a reset can run this over the whole list. The
    // old amount stays until Rearm zeroes it.
    if (currState != State::OFF) {
        currState = State::OFF;
        P::DailyMissinID_state_set(id, currState, false);
    }
    Deact();
}

void DailyMission::Deact() {
    tween_finishCheckMark.Break();
    if (go_card) go_card->SetActive(false);
}

void DailyMission::ShowUp(float delay, bool invPivot) {
    if (currState == State::OFF) return;
    if (go_card) go_card->SetActive(true);
    if (engine::RectTransform* body = rt_innerWrapper.Get()) {
        body->GetGameObject().SetActive(false);
        // Neighbours turn in from opposite top corners.
        body->pivot = invertPivot == invPivot ? engine::Vector2{1.0f, 1.0f} : engine::Vector2{0.0f, 1.0f};
    }
    // The tilt follows the pivot: with invertPivot true, a card given true hangs from its right
    // corner at 90 degrees and the next, given false, from its left at -90.
    startAngleZ = invertPivot == invPivot ? 90.0f : -90.0f;
    if (txt_description) txt_description->text = Formatted(descriptionRaw, amountNeeded);
    PrepareVisual();
    // Sets the folded pose before the delay, so the body does not wake in the pose of its last
    // showing.
    ShowUpStep(1.0f);
    tween_showUp.Start(std::max(delay, 0.0f));
}

void DailyMission::PrepareVisual() {
    if (txt_progressHas) txt_progressHas->text = std::to_string(amountHas);
    if (txt_progressNeeded) txt_progressNeeded->text = std::to_string(amountNeeded);
    // 7 of 20 fills 0.35; a target of 0 gives an empty bar instead of a division by zero.
    const float fill = amountNeeded > 0 ? static_cast<float>(amountHas) / static_cast<float>(amountNeeded) : 0.0f;
    if (img_progressBarFill) {
        img_progressBarFill->fillAmount = fill;
        img_progressBarFill->GetGameObject().SetActive(currState == State::ACTIVE);
    }
    if (img_progressBarFill_ok) {
        img_progressBarFill_ok->fillAmount = fill;
        img_progressBarFill_ok->GetGameObject().SetActive(currState != State::ACTIVE);
    }
    if (go_go) go_go->SetActive(currState == State::ACTIVE);
    if (go_claim) go_claim->SetActive(currState == State::CLAIM);
    if (go_finish) go_finish->SetActive(currState == State::FINISH);
    // Both effects are put at their starting point, so a redraw leaves no half-played frame
    // behind.
    OnUpdate_rewardHop(0.0f);
    OnUpdate_raysFX(0.0f);
}

void DailyMission::OnUpdate_rewardHop(float percent) {
    if (currState != State::CLAIM || !rt_rewardCores) return;
    // Rests at -2.7; a curve value of 1 lifts it to 9.3.
    rt_rewardCores->anchoredPosition = {0.0f, BumpCurve(percent) * RewardCoresDeltaY + RewardCoresStartY};
}

void DailyMission::OnUpdate_raysFX(float percent) {
    // The rays cross from -190 to 190, passing 0 at half time, and the curve fades them on the
    // way.
    const float x = percent * PbRayDeltaX + PbRayStartX;
    const engine::Color c{1.0f, 1.0f, 1.0f, RayCurve(percent) * PbRayAlphaMax};
    if (rt_pbRay1) rt_pbRay1->anchoredPosition = {x, 0.0f};
    if (rt_pbRay2) rt_pbRay2->anchoredPosition = {x, 0.0f};
    if (img_pbRay1) img_pbRay1->color = c;
    if (img_pbRay2) img_pbRay2->color = c;
}

void DailyMission::OnClaimClicked() {
    // A second tap of the same frame finds the reward taken.
    if (currState != State::CLAIM) return;
    // The state is changed and saved before the cores are paid, so a repeated call stops at the
    // check above.
    currState = State::FINISH;
    P::DailyMissinID_state_set(id, currState, true);
    if (go_claim) go_claim->SetActive(false);
    if (go_finish) go_finish->SetActive(true);
    tween_finishCheckMark.Start();

    DailyMissionsController* dm = DailyMissionsController::inst.Get();
    // The flag covers this one report: with no report (no controller to hear it, nothing paid)
    // it must not stay behind and swallow the next cores earned.
    if (dm) dm->dm_earnCores.ignoreUpcomingProgress = true;
    // Taken before the payment, because the effect is given the old balance and the amount added.
    const int coresBefore = P::cores;
    P::AddCores(rewardCoresAmount, false, false);
    if (dm) dm->dm_earnCores.ignoreUpcomingProgress = false;
    if (EarnedCoresEffect* fx = EarnedCoresEffect::inst.Get()) fx->Play(nullptr, coresBefore, rewardCoresAmount, false);
    // Reported last: the controller looks at the pack's states and must already find this one at
    // FINISH.
    if (dm) dm->OnMissionRewardGranted(img_progressBarFill ? &img_progressBarFill->GetTransform() : transform.Get());
}

void DailyMission::SiblingID_set(int siblingIdToSet, bool write) {
    P::DailyMission_siblingID_set(id, siblingIdToSet, write);
    // With no card yet only the number is kept; the controller replays the move once the cards are
    // built.
    if (transform) transform->SetSiblingIndex(siblingIdToSet);
    siblingID = siblingIdToSet;
}

}  // namespace game
