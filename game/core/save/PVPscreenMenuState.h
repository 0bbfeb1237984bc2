#pragma once
// Saved phase of the league (PVPscreenMenu::PvpCurrState); the values are stored.
namespace game {

enum class PVPscreenMenuState { OFF = 0, ACTIVE = 1, CLAIM = 2 };

}  // namespace game
