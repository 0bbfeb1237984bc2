#pragma once
// The Repair button of a damaged robot. Its click repairs the robot and opens the menu
// 0.8 s later.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonRepair : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    void Show();
    void OnClick();
    void Hide();

    static inline engine::Ref<ButtonRepair> inst;
    bool inited = false;
    static engine::Routine ShowMainMenuLater();

    static constexpr float showMenuDelay = 0.8f;
    engine::Ref<engine::Button> button;
    bool shown = false;
};

}  // namespace game
