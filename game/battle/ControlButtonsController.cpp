#include "game/battle/ControlButtonsController.h"

namespace game {

void ControlButtonsController::Awake() {
    inst = this;
}

void ControlButtonsController::OnGoActive() {
    shown = true;
    inputOn = false;
    for (ControlButton* b : Buttons())
        if (b) b->OnReady(1.0f, 1.0f);
}

void ControlButtonsController::OnActive() {
    inputOn = true;
}

void ControlButtonsController::Hide() {
    shown = false;
    inputOn = false;
}

void ControlButtonsController::SetButtonsEnable(bool /*enabled*/, bool /*disbaleAnyway*/) {}

void ControlButtonsController::ShakeButtons(float /*force*/) {}

std::array<ControlButton*, 5> ControlButtonsController::Buttons() const {
    return {buttonAttackRight.Get(), buttonAttackLeft.Get(), buttonBlock.Get(), buttonDodgeLeft.Get(),
            buttonDodgeRight.Get()};
}

}  // namespace game
