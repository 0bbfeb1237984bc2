/*
 * Drives the button that opens and closes the merge panel. CheckMergeAvailable caches the panel's
 * group check in mergeAvailable, and UpdateButtonState turns that flag into the lock, badge, tint
 * and clickability, so the check has to run first. A click passes the tutorial and item-screen
 * gates, then asks MergeSystem to show or hide according to its flow state; on closing, the panel
 * reports back through OnMergeMenuClose.
 */
#include "game/inventory/FlaskBtn.h"

#include "game/core/FlowChecker.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/MergeSystem.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
void SetScaleY(const engine::Ref<engine::RectTransform>& rt, float y) {
    if (!rt) return;
    engine::Vector3 s = rt->GetTransform().localScale;
    rt->GetTransform().localScale = {s.x, y, s.z};
}
}  // namespace

void FlaskBtn::Awake() {
    inst = this;
}

void FlaskBtn::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void FlaskBtn::Init() {
    inst = this;
    // Squashes the flask and its shadow together after an accepted click. With no keys in the
    // curve the height stays at 1.
    tween_onClick = TweenValue(0.5f, [this](float v) {
        const float y = curve_flask.Length() == 0 ? 1.0f : curve_flask.Evaluate(v);
        SetScaleY(rt_flask, y);
        SetScaleY(rt_flaskShadow, y);
    });
    if (btn) btn->onClick = [this] { OnClick(); };
    CheckMergeAvailable();
    UpdateButtonState(true);
}

bool FlaskBtn::CheckMergeAvailable() {
    MergeSystem* merge = MergeSystem::inst.Get();
    mergeAvailable = merge && merge->CheckMergeAvailable();
    if (mergeAvailable) PrefsInventory::SetMergeUnlocked();
    return mergeAvailable;
}

void FlaskBtn::UpdateButtonState(bool onInvMenuShowUp) {
    // While the inventory is still sliding up the button stays off even if a merge is possible;
    // TryToEnableTutton turns it on when the slide ends.
    if (btn) btn->interactable = mergeAvailable && !onInvMenuShowUp;
    if (rt_flask) rt_flask->GetGameObject().SetActive(true);
    if (rt_flaskShadow) rt_flaskShadow->GetGameObject().SetActive(true);
    if (notif_canMerge) notif_canMerge->SetActive(mergeAvailable);
    if (go_lock) go_lock->SetActive(!mergeAvailable);
    for (const engine::Ref<engine::RectTransform>* rt : {&rt_flask, &rt_flaskShadow})
        if (*rt) (*rt)->GetTransform().localScale = engine::Vector3::One();
    const engine::Color color = mergeAvailable ? engine::Color::White() : color_disabled;
    if (img_whiteBG) img_whiteBG->color = color;
    if (text_merge) text_merge->color = color;
}

void FlaskBtn::TryToEnableTutton() {
    if (btn) btn->interactable = mergeAvailable;
}

void FlaskBtn::OnClick() {
    MergeSystem* merge = MergeSystem::inst.Get();
    if (!merge) return;
    if (const TutorialController* tutorial = TutorialController::inst.Get(); tutorial && !tutorial->FlaskBtn_CanClick())
        return;
    if (EquipItemScreen::inst && EquipItemScreen::inst->flowChecker.currState != FlowChecker::FlowState::OFF) return;
    const FlowChecker::FlowState s = merge->flowChecker.currState;
    bool acted = false;
    if (s == FlowChecker::FlowState::ON) {
        acted = merge->HideDown();
    } else if (s == FlowChecker::FlowState::OFF) {
        acted = merge->ShowUp();
        if (acted && chemPE) chemPE->Play();
    }
    // While the panel is in FLOW_TO_ON or FLOW_TO_OFF neither branch runs, and ShowUp or HideDown
    // may also refuse, so such a click gives no sound and no squash.
    if (!acted) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    tween_onClick.Start();
}

void FlaskBtn::OnMergeMenuClose(bool canMerge) {
    mergeAvailable = canMerge;
    if (chemPE) chemPE->Stop();
    UpdateButtonState(false);
}

void FlaskBtn::OnFurtherMergeUnavailable() {
    if (notif_canMerge) notif_canMerge->SetActive(false);
}

void FlaskBtn::OnInvMenuClose() {
    if (btn) btn->interactable = false;
    if (chemPE) chemPE->Stop();
    if (MergeSystem* merge = MergeSystem::inst.Get()) merge->HideDown();
}

}  // namespace game
