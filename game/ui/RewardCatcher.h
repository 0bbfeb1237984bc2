#pragma once
// The on-screen slots that reward fly-effects can aim at instead of a tab. Initialised once at
// start-up and kept above the advert banner; each slot slides in for its effect.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RewardCatcher : public engine::Behaviour {
public:
    // Once, from the game manager's start-up: every slot on an active child is initialised.
    void Init();
    // Above the banner while one is shown to a player who sees adverts.
    void SwitchPos_main();

    static inline engine::Ref<RewardCatcher> inst;
    engine::Ref<engine::RectTransform> rt;
    float posY_noAds = -400.0f;
    float posY_ads_Android = -390.0f;
};

}  // namespace game
