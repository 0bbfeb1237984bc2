#include "game/ui/RewardCatcher.h"

namespace game {

void RewardCatcher::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
