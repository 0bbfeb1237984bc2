#include "game/ui/CountersGUI.h"

namespace game {

void CountersGUI::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void CountersGUI::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
