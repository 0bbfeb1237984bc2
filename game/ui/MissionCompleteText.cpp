#include "game/ui/MissionCompleteText.h"

namespace game {

void MissionCompleteText::Awake() {
    inst = this;
}

void MissionCompleteText::Show() {
    shown = true;
}

void MissionCompleteText::Deact() {
    shown = false;
}

}  // namespace game
