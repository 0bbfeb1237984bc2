#include "game/ui/MM_Btn_IAP.h"

#include "game/services/IAP_Controller.h"

namespace game {

void MM_Btn_IAP::Awake() {
    inst = this;
}

void MM_Btn_IAP::Init() {
    BaseInit();
}

bool MM_Btn_IAP::CanShowUpThisMenu() {
    return IAP_Controller::inst && IAP_Controller::inst->flowChecker.currState == FlowChecker::FlowState::OFF;
}

bool MM_Btn_IAP::CanHideDownThisMenu() {
    return true;
}

void MM_Btn_IAP::ShowUpThisMenu() {
    if (IAP_Controller::inst) IAP_Controller::inst->ShowUp(false, nullptr, nullptr, nullptr);
}

void MM_Btn_IAP::HideDownThisMenu() {
    if (IAP_Controller::inst) IAP_Controller::inst->HideDown(false);
}

void MM_Btn_IAP::ToggleThisMenuOn() {
    ShowUpThisMenu();
}

void MM_Btn_IAP::CheckAndStartNotif() {}

void MM_Btn_IAP::StopNotif() {}

}  // namespace game
