#include "game/ui/Menu_Gamover_Fail.h"

namespace game {

void Menu_Gamover_Fail::Awake() {
    inst = this;
}

void Menu_Gamover_Fail::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void Menu_Gamover_Fail::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
