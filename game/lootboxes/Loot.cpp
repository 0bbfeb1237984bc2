/*
 * Builds a reward from its two kinds, leaving the quantity at 1.
 */
#include "game/lootboxes/Loot.h"

namespace game {

Loot::Loot(LootType lootType, int secondaryType) : lootType(lootType), secondaryType(secondaryType) {}

}  // namespace game
