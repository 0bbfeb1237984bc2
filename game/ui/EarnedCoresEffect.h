#pragma once
// Cores flying to the counter; like the coins' effect.
#include <functional>
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace game {

class EarnedCoresEffect : public engine::Behaviour {
public:
    void Awake() override;

    void Play(std::function<void()> onComplete, int coresBefore, int coresToShow, bool showText);
    static engine::Routine LandAfterFlight(std::function<void()> onComplete, float time);

    static inline engine::Ref<EarnedCoresEffect> inst;
    float flyTime = 1.0f;  // seconds of game time from the start to the last core landing
    int lastCoresBefore = 0;
    int lastCoresShown = 0;
    int plays = 0;
};

}  // namespace game
