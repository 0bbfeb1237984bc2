#include "game/services/IAP_AdClaimBtn.h"

namespace game {

void IAP_AdClaimBtn::Awake() {
    inst = this;
}

void IAP_AdClaimBtn::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
