#pragma once
// The VIP subscription. So far whether it is live, the request to show its offer, which the
// subscription outfits ask for, and the outfits it grants (a colour, a face and an attachment),
// which the league robot wears in its VIP look.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class CustomizationCell;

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
    engine::Ref<CustomizationCell> cell_color_subscription;
    engine::Ref<CustomizationCell> cell_face_subscription;
    engine::Ref<CustomizationCell> cell_addon_subscription;
};

}  // namespace game
