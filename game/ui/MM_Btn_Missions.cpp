#include "game/ui/MM_Btn_Missions.h"

namespace game {

void MM_Btn_Missions::Awake() {
    inst = this;
}

void MM_Btn_Missions::CheckAndStartNotif() {
    ++badgeChecks;
}

}  // namespace game
