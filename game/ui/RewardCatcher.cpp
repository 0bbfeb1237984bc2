#include "game/ui/RewardCatcher.h"

namespace game {

void RewardCatcher::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void RewardCatcher::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
