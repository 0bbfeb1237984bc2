#pragma once
// The VIP subscription. So far whether it is live and the request to show its offer, which
// the subscription outfits ask for.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class VipPack : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    bool CheckSubscriptionAlive(bool updateNextRewardTime) const;
    // So far the offer is only asked for; true when it would open.
    bool TryToShowUp(bool checkRewards, bool ignoreFlowChecker, bool forceToShowUpPromo);

    static inline engine::Ref<VipPack> inst;
    bool subscriptionAlive = false;
    int offerRequests = 0;
};

}  // namespace game
