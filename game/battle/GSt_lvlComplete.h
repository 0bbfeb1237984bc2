#pragma once
// The enemy is beaten: the result is booked (analytics, progression, the battle record, the
// level advance, the coin reward, league and mission bookkeeping, the banner rule), then the
// win pose and the win screen; its next button leads through CLEANUP back to PREPARE.
#include "engine/routine/Routine.h"
#include "game/battle/GameState.h"

namespace game {

class GSt_lvlComplete : public GameState {
public:
    GSt_lvlComplete() : GameState(GameStateType::LEVEL_COMPLETE) {}
    void Apply() override;

    // The win screen is closed with the extra coins and cores it granted (already stored).
    void OnButtonNextPressed(int goldaAddedOverDefault, int coresAdded);

    // League win: 50 + 150 x min(h, 1) rounded half to even; 50 when h < 0.
    static int PvpGoldaForHealth(float healthPercent);
    // Level just won 3 or more: the new win screen, else the small end panel.
    static bool UsesNewWinScreen(int newLevel) { return newLevel >= 4; }

    static GSt_lvlComplete* const inst;
    static constexpr int MIN_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT = 50;
    static constexpr int MAX_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT = 200;
    static constexpr int MIN_GOLDA_FOR_LVL_COMPLETE_DEFAULT = 100;
    static constexpr float lvlComplete_wait_2 = 1.75f;

    int goldaForLvlComplete_default = 0;
    int goldaBefore = 0;
    // The one instance's fields as constructed.
    static void ResetStatics() {
        inst->goldaForLvlComplete_default = 0;
        inst->goldaBefore = 0;
    }

private:
    engine::Routine WinRoutine();
};

}  // namespace game
