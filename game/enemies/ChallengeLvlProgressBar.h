#pragma once
// The progress bar of a challenge mission's enemies.
#include "engine/scene/Behaviour.h"
#include "game/battle/MissionDescription.h"

namespace game {

class ChallengeLvlProgressBar : public engine::Behaviour {
public:
    void Awake() override;

    void Deact();
    void HideDown(float delay);
    void ShowUp(const MissionDescription& missionDescription, float time);
    // The bar moves on to the next enemy after the delay.
    void OnEnemyDefeated(float delay);

    static inline engine::Ref<ChallengeLvlProgressBar> inst;
    bool shown = false;
    float hideDelay = 0.0f;
    int enemiesDefeated = 0;
};

}  // namespace game
