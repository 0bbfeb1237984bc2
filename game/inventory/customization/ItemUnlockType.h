#pragma once
// How an outfit is unlocked; the values are authored in the content tables.
namespace game {

enum class ItemUnlockType { COINS = 0, ADS = 1, CORES = 2, SUBSCRIPTION = 3 };

}  // namespace game
