#include "game/ui/ButtonRepair.h"

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/GSt_prepare.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void ButtonRepair::Init() {
    inst = this;
    if (button) button->onClick = [this] { OnClick(); };
    Hide();
    inited = true;
}

void ButtonRepair::Show() {
    shown = true;
    if (button) button->GetGameObject().SetActive(true);
}

void ButtonRepair::OnClick() {
    if (!shown) return;
    Hide();
    PlayerPrefsController::playerRobotIsDamaged(false);
    // On the tween host: this button's own object may be hidden before the menu opens.
    if (TweenController::inst) TweenController::inst->StartRoutine(ShowMainMenuLater());
}

engine::Routine ButtonRepair::ShowMainMenuLater() {
    co_await engine::WaitSeconds{showMenuDelay};
    GSt_prepare::inst->ShowMainMenu();
}

void ButtonRepair::Hide() {
    shown = false;
    if (button) button->GetGameObject().SetActive(false);
}

}  // namespace game
