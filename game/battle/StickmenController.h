#pragma once
// Drives the background crowd: every figure below its object takes the prepared location's
// hiding places and helmets, runs away when a fight starts and celebrates a win. It also
// hands out the helmets the figures wear.
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class Background;
class Stickman;
class StickmanHat;

class StickmenController : public engine::Behaviour {
public:
    void Awake() override;

    void Prepare(const Background* background);
    void Runaway();
    // A league win makes the crowd wait a second longer.
    void OnLvlComplete();
    void Disable();

    // The safety-helmet template itself while it is free, a new copy afterwards.
    StickmanHat* GetHat();
    // Always a new copy of the space-helmet template.
    StickmanHat* GetSpaceHelmet();

    static inline engine::Ref<StickmenController> inst;
    std::vector<engine::Ref<Stickman>> stickmen;
    engine::Ref<StickmanHat> safetyHelmet;
    engine::Ref<StickmanHat> spaceHelmet;
    float waitForSeconds = 1.0f;

private:
    engine::Routine CelebrateRoutine(bool league);
    StickmanHat* CopyOf(const StickmanHat* hatTemplate);
};

}  // namespace game
