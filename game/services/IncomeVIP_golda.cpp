#include "game/services/IncomeVIP_golda.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/EarnedCoinsEffect.h"

namespace game {

void IncomeVIP_golda::ShowUpComplete() {
    // The coins are in the balance already; the counter counts up to it.
    if (EarnedCoinsEffect* fx = EarnedCoinsEffect::inst.Get())
        fx->Play(nullptr, PlayerPrefsController::golda - quantityAdded, quantityAdded, false);
}

}  // namespace game
