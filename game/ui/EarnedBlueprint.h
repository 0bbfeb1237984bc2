#pragma once
// One upgrade-card icon of the card fly-effect; the effect keeps the pools and runs its landing.
#include "game/ui/EarnedFlyingItem.h"

namespace game {

class EarnedBlueprint : public EarnedFlyingItem {};

}  // namespace game
