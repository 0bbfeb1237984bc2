#pragma once
// Coins flying to the counter. It only shows an amount: the stored coins were changed by
// the caller. The callback runs when the last coin lands, flyTime seconds after Play.
#include <functional>
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace game {

class EarnedCoinsEffect : public engine::Behaviour {
public:
    void Awake() override;

    void Play(std::function<void()> onComplete, int coinsBefore, int coinsToShow, bool showText);
    static engine::Routine LandAfterFlight(std::function<void()> onComplete, float time);

    static inline engine::Ref<EarnedCoinsEffect> inst;
    float flyTime = 1.0f;  // seconds of game time from the start to the last coin landing
    int lastCoinsBefore = 0;
    int lastCoinsShown = 0;
    bool lastShowText = false;
    int plays = 0;
};

}  // namespace game
