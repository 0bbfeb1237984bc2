#include "game/ui/OopsMsg.h"

namespace game {

void OopsMsg::Awake() {
    inst = this;
}

void OopsMsg::ShowUp(const std::string& msg, float /*effectTime*/, float startY) {
    shownMsg = msg;
    shownStartY = startY;
}

void OopsMsg::ResetStatics() {
    inst = nullptr;
}

}  // namespace game
