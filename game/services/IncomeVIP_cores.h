#pragma once
// The fly-in card of the cores a VIP reward paid: they fly to their counter as the card settles.
#include "game/services/IncomeVIP_amount.h"

namespace game {

class IncomeVIP_cores : public IncomeVIP_amount {
protected:
    void ShowUpComplete() override;
};

}  // namespace game
