#include "game/services/VipPack.h"

namespace game {

void VipPack::Awake() {
    inst = this;
}

void VipPack::OnDestroy() {
    if (inst == this) inst = nullptr;
}

bool VipPack::CheckSubscriptionAlive(bool /*updateNextRewardTime*/) const {
    return subscriptionAlive;
}

bool VipPack::TryToShowUp(bool /*checkRewards*/, bool /*ignoreFlowChecker*/, bool /*forceToShowUpPromo*/) {
    ++offerRequests;
    return true;
}

}  // namespace game
