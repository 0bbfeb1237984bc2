#include "game/ui/MM_Btn_PVP.h"

namespace game {

void MM_Btn_PVP::Awake() {
    inst = this;
}

}  // namespace game
