#include "game/ui/MM_Btn_Missions.h"

#include "game/planets/PlanetsMenu.h"
#include "game/ui/ButtonPlay.h"

namespace game {

void MM_Btn_Missions::Awake() {
    inst = this;
}

void MM_Btn_Missions::Init() {
    BaseInit();
}

bool MM_Btn_Missions::CanShowUpThisMenu() {
    return true;
}

bool MM_Btn_Missions::CanHideDownThisMenu() {
    return true;
}

void MM_Btn_Missions::ShowUpThisMenu() {
    if (PlanetsMenu::inst) PlanetsMenu::inst->ShowUp();
    if (ButtonPlay::inst) ButtonPlay::inst->Show();
}

void MM_Btn_Missions::HideDownThisMenu() {
    if (PlanetsMenu::inst) PlanetsMenu::inst->HideDown(false);
    if (ButtonPlay::inst) ButtonPlay::inst->Hide();
}

void MM_Btn_Missions::ToggleThisMenuOn() {
    if (PlanetsMenu::inst) PlanetsMenu::inst->ToggleOn(true);
    if (ButtonPlay::inst) ButtonPlay::inst->Show();
}

void MM_Btn_Missions::CheckAndStartNotif() {
    ++badgeChecks;
}

void MM_Btn_Missions::StopNotif() {}

}  // namespace game
