/*
 * Turns whole hours into coins and pays them out, with the payable amount worked out at each text
 * refresh.
 */
#include "game/meta/PatrolEarning_golda.h"

#include <algorithm>
#include <cstdint>

#include "game/core/save/PrefsCurrencies.h"
#include "game/ui/EarnedCoinsEffect.h"

namespace game {

void PatrolEarning_golda::RefreshText() {
    // The product is taken in 64 bits before the cap: 11 hours give 924, 12 give 1008, cut to
    // 1000.
    goldaAmount = static_cast<int>(std::min<int64_t>(maxGolda, int64_t{earnedQuantity} * addGoldaForStep));
    if (textQuantity) textQuantity->text = "x" + std::to_string(goldaAmount);
}

void PatrolEarning_golda::Claim() {
    if (earnedQuantity <= 0) return;
    const int before = PrefsCurrencies::golda;
    PrefsCurrencies::AddGolda(goldaAmount, false, false);
    if (EarnedCoinsEffect* fx = EarnedCoinsEffect::inst.Get()) fx->Play(nullptr, before, goldaAmount, false);
}

}  // namespace game
