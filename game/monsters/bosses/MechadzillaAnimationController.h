#pragma once
// The mecha monster's animation controller: its tail blow, whose hit and end come from a timed
// routine of its own (so nothing that happens to the boss stops it), its fire breath, and the
// clips' events of its gun and its breath.
#include "engine/routine/Routine.h"
#include "game/monsters/bosses/BossAnimationController.h"

namespace game {

class MechadzillaAnimationController : public BossAnimationController {
public:
    void Bind() override;
    void Arrive() override;
    void EndAttack() override;
    void TailStrike() override;
    void FireBreath() override;
    void Deact();
    engine::Routine TailStrikeCoroutine();

    static int tailStrike;
    static int fire;
    static constexpr float TAIL_SWING_TIME = 82.0f / 60.0f;
    static constexpr float TAIL_HIT_TIME = 25.0f / 60.0f;
    static constexpr float TAIL_END_TIME = 93.0f / 60.0f;
};

}  // namespace game
