#pragma once
// The big on-screen announcer of the fight.
#include "engine/scene/Behaviour.h"

namespace game {

class GUImessage : public engine::Behaviour {
public:
    void Awake() override;

    void ShowFight();
    // Stays until cancelled.
    void ShowDefeat();
    // The number of the enemy coming in a challenge series, of count.
    void ShowChallengeLevel(int number, int count);
    // Ends a waiting announcement.
    void CancelRemote();

    static inline engine::Ref<GUImessage> inst;
    bool fightShown = false;
    bool defeatShown = false;
    int fightShows = 0;
    int challengeLevelShown = 0;
};

}  // namespace game
