/*
 * Takes one weekly milestone from AWAITING through CLAIM to GRANTED and back to AWAITING by Rearm,
 * saving the state at each change. CheckAndPrepare makes the first move and also redraws the face
 * from currState; OnClaimClicked makes the second and hands out the boxes. Init reads the saved
 * state and needs no built face, while SetUpPieces must have run before the face is drawn.
 */
#include "game/meta/DM_MsReward.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/LootBoxSubMenu.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DailyMissionsController.h"
#include "game/ui/FlyingLootboxes3DController.h"

namespace game {

namespace {
using P = PlayerPrefsController;

bool WindowShown() {
    const DailyMissionsController* dm = DailyMissionsController::inst.Get();
    return dm && dm->IsMenuActive();
}
}  // namespace

void DM_MsReward::Init() {
    currState = P::DmMsRewardID_state_get(id);
    // The offset that brings the face back to the parent's origin: a milestone at x 300 stores
    // -300, so UpdateShowUp(1) starts there and UpdateShowUp(0) ends in place.
    innerWrapperDeltaX = -GetTransform().localPosition.x;
}

void DM_MsReward::SetUpPieces() {
    // Shared by the milestones: the first one with a face reads it, and a negative value means not
    // read yet.
    if (StdScale < 0.0f && rt_innerWrapper) StdScale = rt_innerWrapper->GetTransform().localScale.x;
    if (btn_claim) {
        rt_btnClaim = btn_claim->GetGameObject().GetComponent<engine::RectTransform>();
        btn_claim->onClick = [this] { OnClaimClicked(); };
    }
}

void DM_MsReward::CheckAndPrepare(int stepsComplete) {
    // Comes before the window test, so a step reached with the window closed is still saved and
    // lights the badge. The AWAITING test keeps a granted milestone from becoming claimable again.
    if (stepsComplete >= stepsToGet && currState == State::AWAITING) {
        currState = State::CLAIM;
        P::DmMsRewardID_state_set(id, currState, true);
        if (DM_MainButton* button = DM_MainButton::inst.Get()) button->CheckStartNotif(true);
    }
    if (!WindowShown()) return;
    if (go_blur) go_blur->SetActive(currState == State::CLAIM);
    if (go_checkMark) go_checkMark->SetActive(currState == State::GRANTED);
    if (btn_claim) btn_claim->interactable = currState == State::CLAIM;
    const engine::Color tint = currState == State::GRANTED ? ColorGranted : engine::Color::White();
    if (img_bg) img_bg->color = tint;
    if (img_reward) img_reward->color = tint;
    if (rt_innerWrapper) rt_innerWrapper->GetTransform().localScale = {StdScale, StdScale, 1.0f};
}

void DM_MsReward::UpdateShowUp(float percent) {
    if (rt_innerWrapper) rt_innerWrapper->anchoredPosition = {innerWrapperDeltaX * percent, 0.0f};
}

void DM_MsReward::OnUpdate_ScaleClaimFX(float percent) {
    if (currState != State::CLAIM || !rt_innerWrapper) return;
    // Stretches up while narrowing: with StdScale 1, percent 1 gives 0.92 wide and 1.14 high.
    rt_innerWrapper->GetTransform().localScale = {StdScale - 0.08f * percent, StdScale + 0.14f * percent, StdScale};
}

void DM_MsReward::Rearm(bool write) {
    currState = State::AWAITING;
    P::DmMsRewardID_state_set(id, currState, write);
}

void DM_MsReward::OnClaimClicked() {
    if (currState != State::CLAIM || !WindowShown()) return;
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
    // Leaving CLAIM before the boxes are added makes a second click fail the test above.
    currState = State::GRANTED;
    P::DmMsRewardID_state_set(id, currState, false);
    CheckAndPrepare(-1);
    LootBoxSubMenu* stock = nullptr;
    if (const LootBoxesMenuController* boxes = LootBoxesMenuController::inst.Get())
        stock = boxes->GetModuleBtType(lootBoxType);
    // The menu's entry for this type takes the boxes when there is one; otherwise they go straight
    // into the saved stock.
    if (stock)
        stock->AddLootBoxes(lootBoxesQuantity, false);
    else
        P::AddLootBoxesOfTypeQuantity(lootBoxType, lootBoxesQuantity, false);
    if (FlyingLootboxes3DController* fly = FlyingLootboxes3DController::inst.Get())
        fly->EngageLootboxesDirect(nullptr, GetTransform().Position(), true, {{lootBoxType, lootBoxesQuantity}});
    if (DailyMissionsController* dm = DailyMissionsController::inst.Get())
        dm->OnMilestoneRewardGranted(rt_btnClaim ? &rt_btnClaim->GetTransform() : &GetTransform());
    // The grant and its boxes reach the disk together, in this one save.
    engine::PlayerPrefs::Save();
}

}  // namespace game
