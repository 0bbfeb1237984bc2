#pragma once
// What a granted reward is: upgrade cards or an equipment item.
namespace game {

enum class LootType { UPCARD = 0, EQUIP = 1 };

}  // namespace game
