#pragma once
// The counters of the four kinds of upgrade cards.
#include "engine/scene/Behaviour.h"

namespace game {

class UpgradeCardsController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // cardID: 0 melee, 1 gun, 2 shield, 3 armour; the new count is saved. Other ids are refused.
    static void AddUpCards(int cardID, int cardsToAdd);

    static inline engine::Ref<UpgradeCardsController> inst;
    bool inited = false;
};

}  // namespace game
