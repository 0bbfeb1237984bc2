#pragma once
// One flying skip-it ticket of the skip-its effect.
#include "game/ui/EarnedFlyingItem.h"

namespace game {

class EarnedSkipit : public EarnedFlyingItem {
public:
    int addPoints = 1;  // its share of the amount
};

}  // namespace game
