/*
 * Drives the loot-box tab's badge, icon pulse and tooltip around the loot-box menu. Init builds
 * two tweens and wires their callbacks, so it has to run before either is started. A change in the
 * saved boxes, or Update's timer, leads to CheckAndStartNotif, which shows the count and starts
 * the pulse or hands over to StopNotif. The tooltip is a small state machine in fch_toolTip:
 * CheckShowToolTip enters FLOW_TO_ON, the tween's callbacks move it on, and HideToolTip reverses
 * or cancels it.
 */
#include "game/ui/MM_Btn_Lootboxes.h"

#include <cstdio>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsLootBoxes.h"
#include "game/core/save/PrefsProgress.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/ui/TutorialController.h"

namespace game {

using FS = FlowChecker::FlowState;

void MM_Btn_Lootboxes::Awake() {
    inst = this;
    lootBoxesListener =
        PrefsLootBoxes::OnLootBoxesChanged.Connect([this](LootBoxType) { CheckAndStartNotif(); });
}

void MM_Btn_Lootboxes::Init() {
    BaseInit();
    inst = this;
    lootBoxesListener =
        PrefsLootBoxes::OnLootBoxesChanged.Connect([this](LootBoxType) { CheckAndStartNotif(); });
    if (go_notif_hasLootboxesQuantity) go_notif_hasLootboxesQuantity->SetActive(false);
    if (go_notif_canGetLootboxesForRV) go_notif_canGetLootboxesForRV->SetActive(false);
    tween_notification = TweenValue(
        0.27f,
        [this](float v) {
            // The tween keeps running through the rest phase, where notifCounter is negative;
            // skipping the write then leaves the icon still.
            if (notifCounter > 0) SetIconScale(1.0f + 0.12f * v, 1.0f + 0.12f * v);
        },
        &Easing::InOutQuad::inst);
    tween_notification.looping = Tween::Looping::PING_PONG;
    tween_notification.onRepeat = [this] { OnPulseTurn(); };
    SetEnabled(stdEnabled || PrefsProgress::level > 1, true);
    tween_showHideToolTip = TweenValue(1.0f, [this](float v) {
        // The curve is looked up on each step, so showing and hiding share one tween and differ by
        // curve_toolTip_curr; with none set the scale is linear.
        const float s = curve_toolTip_curr ? curve_toolTip_curr->Evaluate(v) : v;
        if (rt_openBoxesToolTip) rt_openBoxesToolTip->GetTransform().localScale = {s, s, s};
    });
    tween_showHideToolTip.onStartDelayComplete = [this] { OnToolTipDelayEnded(); };
    tween_showHideToolTip.onComplete = [this] { OnToolTipTweenComplete(); };
    if (rt_openBoxesToolTip) {
        if (auto* tip = rt_openBoxesToolTip->GetGameObject().GetComponentInChildren<engine::Button>(true))
            tip->onClick = [this] { OnClick(); };
        rt_openBoxesToolTip->GetGameObject().SetActive(false);
    }
}

// Each turn of the ping-pong: six turns of pulsing, then eight at rest.
void MM_Btn_Lootboxes::OnPulseTurn() {
    // With limits 6 and 8 the counter runs from 6 to 1, jumps to -8 on the sixth turn, climbs to
    // -1 and returns to 6 on the eighth. Both limits are even, so a pulse that began forward ends
    // its last turn at normal size; an odd limit would leave the icon enlarged during the rest.
    if (notifCounter > 0) {
        if (--notifCounter == 0) notifCounter = -notifCounter_limit_inactive;
    } else {
        const int before = notifCounter++;
        if (before >= -1) notifCounter = notifCounter_limit_actiive;
    }
}

void MM_Btn_Lootboxes::Update() {
    if (LootBoxSM_buySimple::inst) {
        // The timer backs up the change listener: while LootBoxSM_buySimple exists, the count is
        // read again every five seconds.
        timeCapacitor += engine::Time::DeltaTime();
        if (timeCapacitor >= 5.0f) {
            CheckAndStartNotif();
            timeCapacitor = 0.0f;
        }
    }
    if (go_notif_hasLootboxesQuantity && go_notif_hasLootboxesQuantity->ActiveSelf() && rt_notifQuantityDeco) {
        decoRotation += 360.0f * engine::Time::DeltaTime();
        if (decoRotation >= 360.0f) decoRotation -= 360.0f;
        rt_notifQuantityDeco->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, decoRotation});
    }
}

bool MM_Btn_Lootboxes::CanShowUpThisMenu() {
    return LootBoxesMenuController::inst && LootBoxesMenuController::inst->flowChecker.currState == FS::OFF;
}

bool MM_Btn_Lootboxes::CanHideDownThisMenu() {
    if (TutorialController::inst && TutorialController::inst->lootboxTutorialActive) return false;
    return LootBoxesMenuController::inst && LootBoxesMenuController::inst->CanClick();
}

void MM_Btn_Lootboxes::ShowUpThisMenu() {
    if (LootBoxesMenuController::inst) LootBoxesMenuController::inst->ShowUp();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    HideToolTip();
}

void MM_Btn_Lootboxes::HideDownThisMenu() {
    if (LootBoxesMenuController::inst) LootBoxesMenuController::inst->HideDown();
}

void MM_Btn_Lootboxes::ToggleThisMenuOn() {}

void MM_Btn_Lootboxes::CheckAndStartNotif() {
    if (!isEnabled()) return;
    const int n = LootBoxesMenuController::HasLootboxes();
    if (n <= 0) {
        StopNotif();
        return;
    }
    // The text is rebuilt only when the count changes; shownCount starts at -1, which no positive
    // count matches, so the first one is formatted.
    if (n != shownCount) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", n);
        countText = digits;
        shownCount = n;
    }
    if (text_notifQuantity) text_notifQuantity->text = countText;
    if (go_notif_hasLootboxesQuantity) go_notif_hasLootboxesQuantity->SetActive(true);
    if (go_notif_canGetLootboxesForRV) go_notif_canGetLootboxesForRV->SetActive(false);
    // A pulse already under way is left alone, so a new count does not restart the rhythm in
    // mid-phase.
    if (!tween_notification.IsActive()) {
        notifCounter = notifCounter_limit_actiive;
        tween_notification.direction = Tween::Direction::FORWARD;
        tween_notification.Start();
    }
}

void MM_Btn_Lootboxes::StopNotif() {
    if (go_notif_hasLootboxesQuantity) go_notif_hasLootboxesQuantity->SetActive(false);
    if (go_notif_canGetLootboxesForRV) go_notif_canGetLootboxesForRV->SetActive(false);
    tween_notification.Break();
    // The pulse can be broken off at any size, so the scale is put back by hand.
    SetIconScale(1.0f, 1.0f);
}

bool MM_Btn_Lootboxes::ToolTipAllowed() {
    // If a box was last opened at level 7, levels up to 16 are refused and 17 is the first to
    // pass.
    if (PrefsProgress::level < LootBoxesMenuController::lastTimeOpenedLb() + NEXT_TIME_TOOL_TIP_OFFSET)
        return false;
    if (!CanShowUpThisMenu()) return false;
    return !(TutorialController::inst && TutorialController::inst->InMenuTutorialActive);
}

void MM_Btn_Lootboxes::CheckShowToolTip(float delay) {
    if (!ToolTipAllowed()) return;
    // Set before the delay runs, so that a HideToolTip call during the wait finds FLOW_TO_ON and
    // can cancel the showing.
    fch_toolTip.currState = FS::FLOW_TO_ON;
    curve_toolTip_curr = &curve_elasticIn;
    toolTipHideCallNotInTime = false;
    tween_showHideToolTip.direction = Tween::Direction::FORWARD;
    tween_showHideToolTip.SetTime(0.55f);
    tween_showHideToolTip.Start(delay);
}

void MM_Btn_Lootboxes::OnToolTipDelayEnded() {
    if (fch_toolTip.currState != FS::FLOW_TO_ON) return;
    // Asked again because the level, the menu or the tutorial may have changed during the delay.
    if (ToolTipAllowed()) {
        if (rt_openBoxesToolTip) rt_openBoxesToolTip->GetGameObject().SetActive(true);
        return;
    }
    tween_showHideToolTip.Break();
    fch_toolTip.currState = FS::OFF;
}

void MM_Btn_Lootboxes::OnToolTipTweenComplete() {
    if (fch_toolTip.currState == FS::FLOW_TO_OFF) {
        if (rt_openBoxesToolTip) rt_openBoxesToolTip->GetGameObject().SetActive(false);
        fch_toolTip.currState = FS::OFF;
    } else if (fch_toolTip.currState == FS::FLOW_TO_ON) {
        fch_toolTip.currState = FS::ON;
        // A hide asked for during the pop-in was only noted; it is carried out now that the state
        // is ON, from which HideToolTip plays the reverse.
        if (toolTipHideCallNotInTime) {
            toolTipHideCallNotInTime = false;
            HideToolTip();
        }
    }
}

void MM_Btn_Lootboxes::HideToolTip() {
    if (fch_toolTip.currState == FS::ON) {
        fch_toolTip.currState = FS::FLOW_TO_OFF;
        curve_toolTip_curr = GridLootCollector::inst ? &GridLootCollector::inst->curve_outBack : &curve_elasticIn;
        tween_showHideToolTip.direction = Tween::Direction::BACKWARD;
        tween_showHideToolTip.SetTime(0.15f);
        tween_showHideToolTip.Start();
    } else if (fch_toolTip.currState == FS::FLOW_TO_ON) {
        // In FLOW_TO_ON an inactive tooltip means the delay is still running, so the showing is
        // dropped outright; a visible one finishes its pop-in first.
        const bool shown = rt_openBoxesToolTip && rt_openBoxesToolTip->GetGameObject().ActiveSelf();
        if (!shown) {
            fch_toolTip.currState = FS::OFF;
            tween_showHideToolTip.Break();
        } else {
            toolTipHideCallNotInTime = true;
        }
    }
}

}  // namespace game
