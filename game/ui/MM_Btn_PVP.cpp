#include "game/ui/MM_Btn_PVP.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/PVPscreenMenu.h"

namespace game {

void MM_Btn_PVP::Awake() {
    inst = this;
}

void MM_Btn_PVP::Init() {
    BaseInit();
    if (PlayerPrefsController::level >= 3) SetEnabled(true, true);
}

bool MM_Btn_PVP::CanShowUpThisMenu() {
    return PVPscreenMenu::inst && PVPscreenMenu::inst->CanShowUp();
}

bool MM_Btn_PVP::CanHideDownThisMenu() {
    return !PVPscreenMenu::inst || PVPscreenMenu::inst->CanHideDown();
}

void MM_Btn_PVP::ShowUpThisMenu() {
    if (PVPscreenMenu::inst) PVPscreenMenu::inst->ShowUp();
}

void MM_Btn_PVP::HideDownThisMenu() {
    if (PVPscreenMenu::inst) PVPscreenMenu::inst->HideDown();
}

void MM_Btn_PVP::ToggleThisMenuOn() {
    ShowUpThisMenu();
}

void MM_Btn_PVP::CheckAndStartNotif() {}

void MM_Btn_PVP::StopNotif() {}

}  // namespace game
