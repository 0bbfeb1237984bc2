#pragma once
// The Play button of the menu between fights: alone at level 1, on the missions tab later.
// Its click hides it and the tab bar and starts the fight's entrance.
#include "game/ui/SlideInButton.h"

namespace game {

class ButtonPlay : public SlideInButton {
public:
    // Once, from the game manager's start-up, before the tab bar's: hidden, its click wired.
    void Init();
    // Removed at once, for a tutorial's focus on one tab.
    void Deact();

    static inline engine::Ref<ButtonPlay> inst;
    void OnClick() override;
};

}  // namespace game
