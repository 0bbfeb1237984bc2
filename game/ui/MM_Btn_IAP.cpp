/*
 * Connects the bottom bar's shop tab to IAP_Controller: the bar's open and close requests pass
 * through to the shop, and the shop's flow state decides whether they are allowed. Two attention
 * signs run separately: CheckAndStartNotif starts the icon's wiggle, while Update polls the shop
 * and switches the offer badge. Init must run before the wiggle is started, since it builds that
 * tween.
 */
#include "game/ui/MM_Btn_IAP.h"

#include "game/core/SoundPlayer.h"
#include "game/services/IAP_Controller.h"
#include "game/ui/NewMainMenu.h"

namespace game {

using FS = FlowChecker::FlowState;

void MM_Btn_IAP::Awake() {
    inst = this;
}

void MM_Btn_IAP::Init() {
    BaseInit();
    inst = this;
    tween_notification = TweenValue(0.681f, [this](float v) { SetIconRotation(curve_notification.Evaluate(v) * 16.5f); });
    tween_notification.looping = Tween::Looping::REPEAT;
    tween_notification.SetDelay(1.681f);
    SetEnabled(stdEnabled, false);
}

// Compares the badge with the offer each frame and calls SetActive on a change. With the bar off
// or the tab disabled it returns early, leaving the badge as it was.
void MM_Btn_IAP::Update() {
    const NewMainMenu* bar = NewMainMenu::inst.Get();
    IAP_Controller* shop = IAP_Controller::inst.Get();
    if (!bar || !shop || bar->flowChecker.currState == FS::OFF || !isEnabled()) return;
    const bool offer = shop->CanBuySomething();
    if (go_notification_comboOffer && go_notification_comboOffer->ActiveSelf() != offer)
        go_notification_comboOffer->SetActive(offer);
}

bool MM_Btn_IAP::CanShowUpThisMenu() {
    return IAP_Controller::inst && IAP_Controller::inst->flowChecker.currState == FS::OFF;
}

bool MM_Btn_IAP::CanHideDownThisMenu() {
    return IAP_Controller::inst && IAP_Controller::inst->flowChecker.currState == FS::ON;
}

void MM_Btn_IAP::ShowUpThisMenu() {
    if (IAP_Controller::inst) IAP_Controller::inst->ShowUp(false, nullptr, nullptr, nullptr);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayMenuOpenClose(true);
}

void MM_Btn_IAP::HideDownThisMenu() {
    if (IAP_Controller::inst) IAP_Controller::inst->HideDown(false);
}

void MM_Btn_IAP::ToggleThisMenuOn() {}

void MM_Btn_IAP::CheckAndStartNotif() {
    if (!isEnabled()) return;
    tween_notification.Start();
}

// Breaking the tween can leave the icon tilted mid-wiggle, so the angle is put back to zero.
void MM_Btn_IAP::StopNotif() {
    tween_notification.Break();
    SetIconRotation(0.0f);
    if (go_notification_comboOffer) go_notification_comboOffer->SetActive(false);
}

}  // namespace game
