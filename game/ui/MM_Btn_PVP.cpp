/*
 * Connects the tab to PVPscreenMenu, which decides whether the menu may open or close, and mirrors
 * the saved notification flag in the badge and the icon pulse. Update drives the league screen's
 * once-a-second refresh whether or not the tab is enabled.
 */
#include "game/ui/MM_Btn_PVP.h"

#include "engine/time/Time.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsLeague.h"
#include "game/core/save/PrefsProgress.h"
#include "game/meta/PVPscreenMenu.h"

namespace game {

void MM_Btn_PVP::Awake() {
    inst = this;
}

void MM_Btn_PVP::Init() {
    BaseInit();
    inst = this;
    tween_notification = TweenValue(
        1.3f, [this](float v) { SetIconScale(1.0f + 0.12f * v, 1.0f + 0.12f * v); }, &Easing::InOutQuad::inst);
    tween_notification.looping = Tween::Looping::PING_PONG;
    SetEnabled(stdEnabled || PrefsProgress::level > 2, true);
}

void MM_Btn_PVP::Update() {
    PVPscreenMenu* league = PVPscreenMenu::inst.Get();
    if (!league) return;
    timeCapacitor += engine::Time::DeltaTime();
    if (timeCapacitor < 1.0f) return;
    // Reset to zero rather than reduced by one second: after a long frame a single refresh runs,
    // with no catching up.
    timeCapacitor = 0.0f;
    league->UpdateTimerAndCheckClaim();
}

bool MM_Btn_PVP::CanShowUpThisMenu() {
    return PVPscreenMenu::inst && PVPscreenMenu::inst->CanShowUp();
}

bool MM_Btn_PVP::CanHideDownThisMenu() {
    return PVPscreenMenu::inst && PVPscreenMenu::inst->CanHideDown();
}

void MM_Btn_PVP::ShowUpThisMenu() {
    if (PVPscreenMenu::inst) PVPscreenMenu::inst->ShowUp();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

void MM_Btn_PVP::HideDownThisMenu() {
    if (PVPscreenMenu::inst) PVPscreenMenu::inst->HideDown();
}

void MM_Btn_PVP::ToggleThisMenuOn() {
    if (PVPscreenMenu::inst) PVPscreenMenu::inst->ShowUp();
}

void MM_Btn_PVP::CheckAndStartNotif() {
    if (!isEnabled()) return;
    if (!PrefsLeague::GetPVPnotificationActive()) {
        StopNotif();
        return;
    }
    if (go_notif) go_notif->SetActive(true);
    // Repeated checks leave a running pulse alone; a fresh one starts forward, from normal size
    // towards 1.12.
    if (!tween_notification.IsActive()) {
        tween_notification.direction = Tween::Direction::FORWARD;
        tween_notification.Start();
    }
}

void MM_Btn_PVP::StopNotif() {
    if (go_notif) go_notif->SetActive(false);
    tween_notification.Break();
    // The pulse may be cut off anywhere between 1 and 1.12, so normal size is restored explicitly.
    SetIconScale(1.0f, 1.0f);
}

}  // namespace game
