#pragma once
// Loot-box kinds; the values are part of saved keys.
namespace game {

enum class LootBoxType { SIMPLE = 0, ADVANCED = 1, ULTRA = 2 };

}  // namespace game
