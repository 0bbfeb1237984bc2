#pragma once
// The league screen; so far only its saved phase and the flag of a league battle.
namespace game {

class PVPscreenMenu {
public:
    enum class PvpCurrState { OFF = 0, ACTIVE = 1, CLAIM = 2 };

    // The fight being fought, or just ended, is a league battle.
    static inline bool pvpBattleStarted = false;
};

}  // namespace game
