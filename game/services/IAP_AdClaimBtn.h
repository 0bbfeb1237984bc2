#pragma once
// The shop's advert-claim button. So far only its skip-it icon.
#include "engine/scene/Behaviour.h"

namespace game {

class IAP_AdClaimBtn : public engine::Behaviour {
public:
    void Awake() override;
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);

    static inline engine::Ref<IAP_AdClaimBtn> inst;
    bool showsSkipitsIcon = false;
};

}  // namespace game
