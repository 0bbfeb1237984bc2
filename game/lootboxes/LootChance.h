#pragma once
// One entry of a drop table: a relative weight and the callback that produces the entry's
// loot when it is picked. The callback may return no list, and the roll then yields nothing.
#include <functional>

#include "game/core/MyList.h"

namespace game {

class Loot;

class LootChance {
public:
    // The returned list belongs to its producer and is valid until that producer's next roll.
    using OnChanceOk = std::function<MyList<Loot*>*()>;

    LootChance(float chancePercent, OnChanceOk onChanceOk);

    float chancePercent = 0.0f;
    OnChanceOk onChanceOk;
};

}  // namespace game
