#include "game/planets/CoreBoostedLvlController.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void CoreBoostedLvlController::Awake() {
    inst = this;
}

void CoreBoostedLvlController::OnCoresCollectedInBattle() {
    currState = CurrState::COOLDOWN;
    PlayerPrefsController::SetCoreBoostedLvlCurrState(currState, true);
}

}  // namespace game
