#pragma once
// The player robot is knocked out: the defeat is booked (analytics, progression, the battle
// record, the league and mission attempt, the banner rule, the damaged robot), then the end
// panel or the revive offer. A revive goes through REVIVE (nested here) back to ACTIVE; an
// accepted defeat pays 25 coins and leads through CLEANUP back to PREPARE.
#include "engine/routine/Routine.h"
#include "game/battle/GameState.h"

namespace game {

class GSt_levelLost : public GameState {
public:
    class GSt_revive : public GameState {
    public:
        GSt_revive() : GameState(GameStateType::REVIVE) {}
        void Apply() override;

        static GSt_revive* const inst;
        static constexpr float revive_wait_1 = 1.5f;
        static constexpr float revive_wait_2 = 0.4f;
        static constexpr float revive_wait_3 = 0.6f;

    private:
        engine::Routine ReviveRoutine();
    };

    GSt_levelLost() : GameState(GameStateType::LEVEL_LOST) {}
    void Apply() override;

    // The player accepts the defeat (Retry, or "no, thanks" on the revive offer).
    void OnButtonRetryPressed();

    static GSt_levelLost* const inst;
    static constexpr int GOLDA_FOR_LVL_FAIL = 25;
    static constexpr float waitAndShowMenuFail = 1.83f;
    bool lastBattleIsPVP = false;
    // The one instance's fields as constructed.
    static void ResetStatics() { inst->lastBattleIsPVP = false; }

private:
    engine::Routine DefeatRoutine();
};

using GSt_revive = GSt_levelLost::GSt_revive;

}  // namespace game
