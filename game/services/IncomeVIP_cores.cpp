/*
 * Starts the earned-cores effect from the balance less the amount: with 120 cores after a gift of
 * 20, it gets 100 and 20.
 */
#include "game/services/IncomeVIP_cores.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/EarnedCoresEffect.h"

namespace game {

void IncomeVIP_cores::ShowUpComplete() {
    if (EarnedCoresEffect* fx = EarnedCoresEffect::inst.Get())
        fx->Play(nullptr, PlayerPrefsController::cores - quantityAdded, quantityAdded, false);
}

}  // namespace game
