#include "game/services/IncomeVIP_golda.h"

#include "game/core/save/PrefsCurrencies.h"
#include "game/ui/EarnedCoinsEffect.h"

namespace game {

void IncomeVIP_golda::ShowUpComplete() {
    // The coins are in the balance already; the counter counts up to it.
    if (EarnedCoinsEffect* fx = EarnedCoinsEffect::inst.Get())
        fx->Play(nullptr, PrefsCurrencies::golda - quantityAdded, quantityAdded, false);
}

}  // namespace game
