#pragma once
// The main menu's bottom tab bar. So far shown or hidden and the selected tab.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class NewMainMenu : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // None: shows the bar on the tab already selected.
    void ShowUp(engine::Behaviour* tab);
    // Selects the tab without animation.
    void ToggleMenuElementOn(engine::Behaviour* tab);
    void Hide();

    static inline engine::Ref<NewMainMenu> inst;
    bool inited = false;
    bool shown = false;
    int showUps = 0;
    engine::Ref<engine::Behaviour> selectedTab;
};

}  // namespace game
