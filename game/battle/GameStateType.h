#pragma once
// The type of a game state; GameManager::GetGameState reports it.
namespace game {

enum class GameStateType {
    INIT = 0,
    PREPARE = 1,
    ACTIVE = 2,
    LEVEL_COMPLETE = 3,
    LEVEL_LOST = 4,
    REVIVE = 5,
    CLEANUP = 6
};

}  // namespace game
