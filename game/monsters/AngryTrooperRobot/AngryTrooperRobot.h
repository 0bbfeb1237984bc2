#pragma once
// The trooper robot: the galaxy robot's fight in full, with its own voice (louder and lower
// when it is the soldier model) and its own flag for the sixth body part.
#include "game/monsters/AngryGalaxyRobot/AngryGalaxyRobot.h"

namespace game {

class AngryTrooperRobot : public AngryGalaxyRobot {
public:
    // The galaxy robot's set-up; body part 5 follows soldierRobot, whatever galaxyRobot says.
    void Init() override;
    const SceneFields<Enemy>* Fields() const override;
    engine::Routine TeseSoundCoroutine() override;
    engine::Routine TeaseSoundCoroutine() override;

    bool soldierRobot = false;

private:
    void PlayVoice();
};

}  // namespace game
