/*
 * Plays the cores effect from the balance before the reward: 150 cores with 50 just added start
 * from 100.
 */
#include "game/services/IncomeVIP_cores.h"

#include "game/core/save/PrefsCurrencies.h"
#include "game/ui/EarnedCoresEffect.h"

namespace game {

void IncomeVIP_cores::ShowUpComplete() {
    if (EarnedCoresEffect* fx = EarnedCoresEffect::inst.Get())
        fx->Play(nullptr, PrefsCurrencies::cores - quantityAdded, quantityAdded, false);
}

}  // namespace game
