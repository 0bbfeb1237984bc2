#pragma once
// The menu between fights, and the timed entrance that the Play button (or a mission or a
// league match) starts: first-person camera, the enemy's arrival, the robot's activation,
// the buttons and the HUD, then ACTIVE.
#include "engine/routine/Routine.h"
#include "game/battle/GameState.h"

namespace game {

class GSt_prepare : public GameState {
public:
    GSt_prepare() : GameState(GameStateType::PREPARE) {}
    void Apply() override;

    // Starts a fight once the enemy and the location are prepared. A press while an
    // entrance is already running is ignored: two entrances would both switch to ACTIVE. With
    // no enemy prepared nothing starts and the menu comes back, so nothing waits for a fight.
    void OnPlayButtonPressed();
    // An enemy has been prepared for the next fight and is not yet beaten.
    static bool EnemyIsPrepared();
    static constexpr const char* kNoEnemyLine = "Play pressed with no enemy prepared; no fight starts";
    // Opens the menu of this state; also 0.8 s after a repair.
    void ShowMainMenu();

    static GSt_prepare* const inst;
    static constexpr float goActive_wait_1 = 1.75f;
    static constexpr float goActive_wait_2 = 0.333f;
    static constexpr float goActive_wait_3 = 0.4f;
    static constexpr float goActive_wait_4 = 0.6f;
    static constexpr float showEnemy_wait = 0.95f;

    bool entranceRunning = false;
    // The one instance's fields as constructed.
    static void ResetStatics() { inst->entranceRunning = false; }

private:
    engine::Routine GoActiveRoutine();
    engine::Routine ShowEnemyRoutine();
};

}  // namespace game
