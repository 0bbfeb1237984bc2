#pragma once
// After a fight: the load cover hides the arena while everything is reset, then PREPARE
// opens the menu beneath the cover as it fades out.
#include "engine/routine/Routine.h"
#include "game/battle/GameState.h"

namespace game {

class GSt_cleanup : public GameState {
public:
    GSt_cleanup() : GameState(GameStateType::CLEANUP) {}
    void Apply() override;

    static GSt_cleanup* const inst;
    static constexpr float loadScreen_wait = 0.1f;
    static constexpr float coverFadeIn = 0.667f;
    static constexpr float coverFadeOut = 1.0f;

private:
    void OnCoverOpaque();
    engine::Routine ToPrepareRoutine();
};

}  // namespace game
