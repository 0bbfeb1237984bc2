#pragma once
// The fly-in's VIP outfit card, which flies to the inventory tab.
#include "game/services/IncomeVIP_flying.h"

namespace game {

class IncomeVIP_skin : public IncomeVIP_flying {
protected:
    MM_Btn* TargetTab() const override;
    void PlayShowUpSound() override;
};

}  // namespace game
