#pragma once
// The Repair button, shown instead of the menu when PREPARE follows a lost fight. Its click
// repairs the robot and opens the menu 0.8 s of game time later.
#include "engine/routine/Routine.h"
#include "game/ui/SlideInButton.h"

namespace game {

class ButtonRepair : public SlideInButton {
public:
    // Once, from the game manager's start-up, before the tab bar's.
    void Init();
    // Off at once, even while sliding in.
    void Deact() { Remove(); }

    static inline engine::Ref<ButtonRepair> inst;
    float hideDelay = 0.8f;  // seconds of scaled game time
    void OnClick() override;

private:
    static engine::Routine ShowMainMenuLater(float delay);
};

}  // namespace game
