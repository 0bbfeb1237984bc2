#include "game/ui/CountersGUI.h"

namespace game {

void CountersGUI::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
