#pragma once
// The fly-in card of the cores a VIP reward paid: they fly to their counter as the card settles.
#include "game/services/IncomeVIP_amount.h"

namespace game {

class IncomeVIP_cores : public IncomeVIP_amount {
public:
    // Cores come in smaller amounts than coins, so their pictures step up sooner.
    IncomeVIP_cores() {
        quantiyLimit_var1 = 100;
        quantiyLimit_var2 = 1000;
    }

protected:
    void ShowUpComplete() override;
};

}  // namespace game
