#pragma once
// The five combat buttons of a fight. So far their entrance (shown, not yet taking
// input), their activation and their exit.
#include <array>
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/ControlButton.h"

namespace game {

class ControlButtonsController : public engine::Behaviour {
public:
    void Awake() override;

    // The buttons come in, all ready, input still off.
    void OnGoActive();
    void OnActive();
    void Hide();
    // While an action prepares the buttons take no presses; not yet switched.
    void SetButtonsEnable(bool enabled, bool disbaleAnyway);
    void ShakeButtons(float force);
    std::array<ControlButton*, 5> Buttons() const;

    static inline engine::Ref<ControlButtonsController> inst;
    engine::Ref<ControlButton> buttonAttackRight;
    engine::Ref<ControlButton> buttonAttackLeft;
    engine::Ref<ControlButton> buttonBlock;
    engine::Ref<ControlButton> buttonDodgeLeft;
    engine::Ref<ControlButton> buttonDodgeRight;
    bool shown = false;
    bool inputOn = false;
};

}  // namespace game
