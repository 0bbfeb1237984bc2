#pragma once
// The Play button of the menu between fights. Its click hides it and the tab bar and starts
// the fight's entrance. It is the only way in from the menu at level 1.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonPlay : public engine::Behaviour {
public:
    // Once, from the game manager's start-up: hidden, its click wired.
    void Init();
    // Slides the button in.
    void Show();
    void Hide();
    void OnClick();

    static inline engine::Ref<ButtonPlay> inst;
    engine::Ref<engine::Button> button;
    bool inited = false;
    bool shown = false;
};

}  // namespace game
