#pragma once
// Upgrade cards and loot boxes won on the win screen are granted at once, but their flights to
// the menu tabs are shown later, when the missions or league screen comes up. This keeps the
// pending amounts in memory and in the save store, so rewards won just before the application
// closes still fly on the next start, and plays both flights with fixed delays.
#include <array>

#include "game/core/TweenValue.h"

namespace game {

class RewardsToShow {
public:
    // Once, from the game manager's start-up.
    static void Init();
    // A second call before the rewards are shown replaces the amounts; it does not add.
    static void SetUpCardsToShow(int cardsMeele, int cardsGun, int cardsShield, int cardsArmour);
    static void SetLootBoxesToShow(int lbSimple, int lbAdvanced, int lbUltra);
    // Consumes what is pending, in memory or in the store, and schedules the flights: cards
    // after startDelay, boxes DELAY_BETWEEN_EARNED_FX later when both fly.
    static void CheckRewardsToShow(float startDelay);
    // Nothing to show and not initialised.
    static void ResetStatics();

    static inline std::array<int, 4> upCardsToShow{};  // melee, gun, shield, armour
    static inline bool hasUpCardsToShow = false;
    static inline std::array<int, 3> lootBoxesToShow{};  // simple, advanced, ultra
    static inline bool hasLootBoxesToShow = false;
    static inline TweenValue tween_upCardsDelay;
    static inline TweenValue tween_lootBoxesDelay;
    static constexpr float DELAY_BETWEEN_EARNED_FX = 0.8f;
};

}  // namespace game
