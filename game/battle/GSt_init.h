#pragma once
// The start of a run: a first pulse, the music setting and the menu music, then PREPARE.
#include "game/battle/GameState.h"

namespace game {

class GSt_init : public GameState {
public:
    GSt_init() : GameState(GameStateType::INIT) {}
    void Apply() override;

    static GSt_init* const inst;
};

}  // namespace game
