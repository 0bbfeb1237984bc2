#include "game/ui/NewMainMenu.h"

namespace game {

void NewMainMenu::Init() {
    inst = this;
    inited = true;
}

void NewMainMenu::ShowUp(engine::Behaviour* tab) {
    shown = true;
    if (tab) selectedTab = tab;
    ++showUps;
}

void NewMainMenu::ToggleMenuElementOn(engine::Behaviour* tab) {
    selectedTab = tab;
}

void NewMainMenu::Hide() {
    shown = false;
}

}  // namespace game
