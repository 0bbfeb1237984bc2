#include "game/ui/ButtonRepair.h"

#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/core/TweenController.h"

namespace game {

void ButtonRepair::Init() {
    inst = this;
    BaseInit();
}

void ButtonRepair::OnClick() {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return;
    if (PlayerController::inst) PlayerController::inst->Repair();
    Hide();
    // On the tween host: this button's object goes inactive before the menu opens.
    if (TweenController::inst) TweenController::inst->StartRoutine(ShowMainMenuLater(hideDelay));
}

engine::Routine ButtonRepair::ShowMainMenuLater(float delay) {
    co_await engine::WaitSeconds{delay};
    GSt_prepare::inst->ShowMainMenu();
}

}  // namespace game
