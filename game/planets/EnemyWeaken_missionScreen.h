#pragma once
// The weaken offer on the mission card. So far only the skip-it icon of its button.
#include "engine/scene/Behaviour.h"

namespace game {

class EnemyWeaken_missionScreen : public engine::Behaviour {
public:
    void Awake() override;
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);

    static inline engine::Ref<EnemyWeaken_missionScreen> inst;
    bool showsSkipitsIcon = false;
};

}  // namespace game
