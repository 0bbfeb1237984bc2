#include "game/meta/DailyMission.h"

#include <algorithm>
#include <cstdint>

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void DailyMission::AddProgress(int amount, bool write) {
    if (state != State::ACTIVE || ignoreNextProgress) {
        ignoreNextProgress = false;
        return;
    }
    amountHas = static_cast<int>(std::min<int64_t>(int64_t{amountHas} + amount, amountNeed));
    if (amountHas >= amountNeed) {
        state = State::CLAIM;
        PlayerPrefsController::DailyMissinID_state_set(dailyMissionID, state, false);
    }
    PlayerPrefsController::DailyMissinID_amountHas_set(dailyMissionID, amountHas, write);
}

}  // namespace game
