#pragma once
// The fly-in's no-ads card, which flies to the shop tab.
#include "game/services/IncomeVIP_flying.h"

namespace game {

class IncomeVIP_noAds : public IncomeVIP_flying {
protected:
    MM_Btn* TargetTab() const override;
    void PlayShowUpSound() override;
};

}  // namespace game
