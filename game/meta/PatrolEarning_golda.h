#pragma once
// The patrol's coins: the count is the whole hours patrolled, paid at addGoldaForStep coins an
// hour up to maxGolda; the text shows the coins.
#include "game/meta/PatrolEarning.h"

namespace game {

class PatrolEarning_golda : public PatrolEarning {
public:
    void Claim() override;

    int addGoldaForStep = 84;
    int maxGolda = 1000;
    int goldaAmount = 0;

protected:
    void RefreshText() override;
};

}  // namespace game
