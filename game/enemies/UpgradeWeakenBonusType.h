#pragma once
// What raised the weaken bonus of the next enemies: an item upgrade, new loot or a merge.
namespace game {

enum class UpgradeWeakenBonusType { UPGRADE = 0, NEW_LOOT = 1, MERGE = 2 };

}  // namespace game
