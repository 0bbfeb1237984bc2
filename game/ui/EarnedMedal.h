#pragma once
// One flying medal of the medals effect; it always counts 1.
#include "game/ui/EarnedFlyingItem.h"

namespace game {

class EarnedMedal : public EarnedFlyingItem {};

}  // namespace game
