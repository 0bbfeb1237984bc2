#pragma once
// One state of the game's state machine. States are single shared objects (each concrete
// class keeps its one inst), so GameManager::SetGameState compares identities. A state's
// Apply runs once on entering it and installs the input listener's handlers it wants.
#include "game/battle/GameStateType.h"

namespace game {

class GameState {
public:
    explicit GameState(GameStateType type) : stateType(type) {}
    virtual ~GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    virtual void Apply() = 0;

    // Centimetres on the screen: one centimetre is dpi / 2.54 pixels.
    static float PixelsToCm(float pixels);
    // Empties all five handler slots of the input listener.
    static void ClearInputHandlers();
    // Stores the fight just ended (the fighters' numbers and its kind) as the last battle's record.
    static void TrackLastBattleResult(bool win, bool pvp);

    // The player level seen by the last PREPARE.
    static inline int lastLevel = 0;
    // This menu follows a lost fight: the robot is damaged, or the level did not advance.
    static inline bool retry = false;
    // True only while REVIVE switches to ACTIVE.
    static inline bool revive = false;
    static void ResetStatics() {
        lastLevel = 0;
        retry = false;
        revive = false;
    }

    const GameStateType stateType;
};

}  // namespace game
